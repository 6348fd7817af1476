/*
 * Holds the starting figures of a decision tree and the operations that run over the whole tree.
 * The figures come from the profile when the object is built and go back to it when it is
 * destroyed; without a profile the defaults stand and nothing is saved. CreateRoot turns the
 * seats, blinds and stacks into a first node with the help of CEVTreeBetting, so these must be set
 * before it is called. Deleting, numbering, searching and refreshing the texts are recursive walks
 * through each action's child, and they rely on a node's actions standing without gaps from index
 * 0.
 */
#include "ev/model/EVTreeData.h"

#include "ev/model/EVTreeBetting.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/AppSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr const char* kSection = "EV";

const char* const s_apszStreets[] = {"preflop", "flop", "turn", "river"};

// A stored amount: the leading number of a non-empty text replaces the default. The exponent form that
// FormatDoubleOrExponent writes for small amounts is read back with its exponent.
double ReadAmount(const CIniProfile& profile, const std::string& strKey, double dDefault)
{
    const std::string strStored = profile.GetString(kSection, strKey, "");
    std::string_view strValue = strStored;
    if (strValue.empty())
        return dDefault;
    // std::from_chars accepts neither leading blanks nor a plus sign, so they are removed first.
    while (!strValue.empty() && (strValue.front() == ' ' || strValue.front() == '+'))
        strValue.remove_prefix(1);
    double d = 0.0;
    const auto result = std::from_chars(strValue.data(), strValue.data() + strValue.size(), d);
    // Only a missing or empty entry keeps the default. Text without a leading number, a value out
    // of range and an infinite one all become 0, while "12abc" reads as 12.
    return result.ec == std::errc() && std::isfinite(d) ? d : 0.0;
}

void WriteAmount(CIniProfile& profile, const std::string& strKey, double dValue)
{
    profile.WriteString(kSection, strKey, FormatDoubleOrExponent(dValue, 1));
}

std::string SeatKey(const char* pszName, int nSeat)
{
    return pszName + std::to_string(nSeat);
}

// Ties a profile key to the member it fills, so reading and writing run over the same table and a
// new amount needs just one more row.
struct AmountKey
{
    const char* pszKey;
    double CEVTreeData::*pMember;
};

const AmountKey s_aAmountKeys[] = {{"SB", &CEVTreeData::m_dSB},
                                   {"BB", &CEVTreeData::m_dBB},
                                   {"Rake", &CEVTreeData::m_dRake},
                                   {"Cap", &CEVTreeData::m_dCap},
                                   {"Rakeback", &CEVTreeData::m_dRakeback},
                                   {"Pot", &CEVTreeData::m_dPot}};

} // namespace

namespace {
// Built on first use and kept until the program ends, so the constructor can hand out its address.
const CAppSettings& DeclaredDefaults()
{
    static const CAppSettings s_defaults;
    return s_defaults;
}
} // namespace

// The defaults have to be in place before ReadSettings, which falls back on the members' current
// values. A rank and suit of -1 mark a board card that is not set.
CEVTreeData::CEVTreeData(CIniProfile* pProfile)
    : m_strCurrency("\xE2\x82\xAC"), m_pProfile(pProfile), m_pSettings(&DeclaredDefaults())
{
    for (int s = 0; s < kEVSeats; ++s) {
        m_dStack[s] = 100.0;
        m_dPayout[s] = 100.0;
    }
    for (auto& anCard : m_nBoard)
        anCard[0] = anCard[1] = -1;
    ReadSettings();
}

CEVTreeData::~CEVTreeData()
{
    WriteSettings();
}

void CEVTreeData::ReadSettings()
{
    // Stored as the number of seats less two, so 0 to 8 stands for two to ten players.
    if (m_pProfile)
        m_nTableSize = std::clamp(m_pProfile->GetInt(kSection, "Tablesize", m_nTableSize), 0, 8);
    // Seat names count the other way round from the seat index: seat 9 asks for name 0 and seat 0
    // for name 9. They are set even without a profile.
    for (int s = 0; s < kEVSeats; ++s)
        m_strSeatName[s] = GetSeatName(10, 9 - s);
    if (!m_pProfile)
        return;
    const CIniProfile& profile = *m_pProfile;
    // A value edited by hand is forced into range here: a zoom of 900 becomes 250.
    m_nStartTree = std::clamp(profile.GetInt(kSection, "StartTree", 0), 0, 3);
    m_nZoom = std::clamp(profile.GetInt(kSection, "Zoom", 100), 10, 250);
    for (int s = 0; s < kEVSeats; ++s) {
        m_dStack[s] = ReadAmount(profile, SeatKey("Stacksize", s), m_dStack[s]);
        m_bUsed[s] = profile.GetInt(kSection, SeatKey("Used", s), 0);
        m_dPayout[s] = ReadAmount(profile, SeatKey("Payout", s), m_dPayout[s]);
    }
    for (const AmountKey& key : s_aAmountKeys)
        this->*key.pMember = ReadAmount(profile, key.pszKey, this->*key.pMember);
}

// The seat antes and the board are not among the stored values, so they do not survive the object.
void CEVTreeData::WriteSettings() const
{
    if (!m_pProfile)
        return;
    CIniProfile& profile = *m_pProfile;
    profile.WriteInt(kSection, "Tablesize", m_nTableSize);
    profile.WriteInt(kSection, "StartTree", m_nStartTree);
    profile.WriteInt(kSection, "Zoom", m_nZoom);
    for (int s = 0; s < kEVSeats; ++s) {
        WriteAmount(profile, SeatKey("Stacksize", s), m_dStack[s]);
        profile.WriteInt(kSection, SeatKey("Used", s), m_bUsed[s]);
        WriteAmount(profile, SeatKey("Payout", s), m_dPayout[s]);
    }
    for (const AmountKey& key : s_aAmountKeys)
        WriteAmount(profile, key.pszKey, this->*key.pMember);
}

int CEVTreeData::GetPlayerCount() const
{
    return int(std::count_if(std::begin(m_bUsed), std::end(m_bUsed), [](int b) { return b != 0; }));
}

double CEVTreeData::GetLargestStack() const
{
    double dLargest = 0.0;
    // The stack of a seat not in use is ignored, however large; with no seat in use the result is
    // 0.
    for (int s = 0; s < kEVSeats; ++s)
        if (m_bUsed[s])
            dLargest = std::max(dLargest, m_dStack[s]);
    return dLargest;
}

std::string CEVTreeData::GetBoardText(int nStreet) const
{
    if (nStreet < 0)
        return std::string();
    // Streets count from the flop here, 0 for three cards, 1 for four and above that five, unlike
    // a node's m_nStreet, where 0 is before the flop.
    const int nCards = nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5;
    std::string strText;
    for (int i = 0; i < nCards; ++i) {
        const int nRank = m_nBoard[i][0];
        const int nSuit = m_nBoard[i][1];
        // A card not set yet is left out, so a partly filled board gives a shorter text.
        if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
            continue;
        strText += RankIndexToText(nRank) + SuitIndexToText(nSuit);
    }
    return strText;
}

CEVTreeNode* CEVTreeData::CreateRoot()
{
    auto* pRoot = new CEVTreeNode();
    // The seats go in first because SeatRootPlayer searches them, and the player must be known
    // before FillRootNode works out his figures.
    std::copy(std::begin(m_bUsed), std::end(m_bUsed), pRoot->m_bUsed);
    const CEVTreeBetting betting(*this);
    betting.SeatRootPlayer(*pRoot);
    m_pRoot = pRoot;
    betting.FillRootNode(*pRoot);
    return pRoot;
}

// Frees the subtrees before the node itself. The pointer by which the caller reached pNode, be it
// an action's m_pChild or m_pRoot, is not reset here, so the caller has to clear it.
void CEVTreeData::DeleteTree(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        pNode->m_pActions[i]->m_Conditions.RemoveAll();
        DeleteTree(pNode->m_pActions[i]->m_pChild);
        // Cleared at once so that the action does not keep the address of a freed node while pNode
        // is being destroyed.
        pNode->m_pActions[i]->m_pChild = nullptr;
    }
    delete pNode;
}

namespace {

void UpdateNodeConditionTexts(CEVTreeNode* pNode, bool bLong, int nDecimals, const PlayabilityNameFn& fnName)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        UpdateNodeConditionTexts(action.m_pChild, bLong, nDecimals, fnName);
        // Conditions beyond kMaxLines get no text, as the action has no line to hold them.
        const int nLines = std::min(action.m_Conditions.GetCount(), CEVTreeNodeTextInfo::kMaxLines);
        for (int n = 0; n < nLines; ++n)
            action.m_TextInfo.m_strLine[n] =
                action.m_Conditions.GetAt(n)->GetDisplayText(bLong, nDecimals, fnName);
    }
}

} // namespace

void CEVTreeData::UpdateConditionTexts()
{
    UpdateNodeConditionTexts(m_pRoot, Settings().m_nEVPostflopLongNames != 0,
                             Settings().m_nDecimalsPercentages, m_fnPlayabilityName);
}

// Numbers a node before its children and finishes one branch before the next. Starting from 0, a
// root with two children, the first of which has a child of its own, gives 0 for the root, 1 and 2
// down the first branch and 3 for the second child. On return nCounter holds the next free number.
void CEVTreeData::NumberNodes(CEVTreeNode* pNode, int& nCounter)
{
    if (!pNode)
        return;
    pNode->m_nNumber = nCounter++;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        NumberNodes(pNode->m_pActions[i]->m_pChild, nCounter);
}

// Searches depth first and returns the first match, so the result is unique only after NumberNodes
// has run over the tree.
CEVTreeNode* CEVTreeData::FindNode(CEVTreeNode* pNode, int nNumber)
{
    if (!pNode)
        return nullptr;
    if (pNode->m_nNumber == nNumber)
        return pNode;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        if (CEVTreeNode* pFound = FindNode(pNode->m_pActions[i]->m_pChild, nNumber))
            return pFound;
    return nullptr;
}

bool CEVTreeData::HasNodeOf(const CEVTreeNode* pNode, int nStreet, int nSeat)
{
    if (!pNode)
        return false;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        if (HasNodeOf(pNode->m_pActions[i]->m_pChild, nStreet, nSeat))
            return true;
    return pNode->m_nStreet == nStreet && pNode->m_nPlayer == nSeat;
}

int CEVTreeData::GetArrowWidth(int nStreet) const
{
    // Any street outside 1 to 3 shares entry 0. The larger of the set width and the needed width
    // wins, so a narrow setting cannot go below what is needed.
    const int nNeeded = m_anArrowWidthNeeded[nStreet >= 1 && nStreet <= 3 ? nStreet : 0];
    return std::max(Settings().GetEVArrowWidth(nStreet), nNeeded);
}

EVGameFigures CEVTreeData::GetGameFigures() const
{
    EVGameFigures figures;
    figures.nTableSize = m_nTableSize;
    figures.dSB = m_dSB;
    figures.dBB = m_dBB;
    figures.dRake = m_dRake;
    figures.dCap = m_dCap;
    figures.dRakeback = m_dRakeback;
    figures.dPot = m_dPot;
    std::copy(std::begin(m_dStack), std::end(m_dStack), figures.adStack);
    std::copy(std::begin(m_bUsed), std::end(m_bUsed), figures.abUsed);
    std::copy(std::begin(m_dPayout), std::end(m_dPayout), figures.adPayout);
    std::copy(std::begin(m_dAnte), std::end(m_dAnte), figures.adAnte);
    return figures;
}

// The counterpart of GetGameFigures; a figure added to one must be added to the other or it is
// lost on the way. Nodes that already exist are not recalculated here.
void CEVTreeData::SetGameFigures(const EVGameFigures& figures)
{
    m_nTableSize = figures.nTableSize;
    m_dSB = figures.dSB;
    m_dBB = figures.dBB;
    m_dRake = figures.dRake;
    m_dCap = figures.dCap;
    m_dRakeback = figures.dRakeback;
    m_dPot = figures.dPot;
    std::copy(std::begin(figures.adStack), std::end(figures.adStack), m_dStack);
    std::copy(std::begin(figures.abUsed), std::end(figures.abUsed), m_bUsed);
    std::copy(std::begin(figures.adPayout), std::end(figures.adPayout), m_dPayout);
    std::copy(std::begin(figures.adAnte), std::end(figures.adAnte), m_dAnte);
}

// Keeps the antes only if the seats in use paid different amounts: 1 and 1 are stored as 0 and 0,
// while 1 and 0.5 are stored as they are. It reads m_bUsed, so the seats have to be set first.
void CEVTreeData::SetSeatAntes(const double adAnte[kEVSeats])
{
    std::fill(std::begin(m_dAnte), std::end(m_dAnte), 0.0);
    int nFirst = -1;
    bool bDiffer = false;
    for (int s = 0; s < kEVSeats; ++s) {
        if (!m_bUsed[s])
            continue;
        if (nFirst < 0)
            nFirst = s;
        bDiffer = bDiffer || adAnte[s] != adAnte[nFirst];
    }
    for (int s = 0; s < kEVSeats && bDiffer; ++s)
        m_dAnte[s] = m_bUsed[s] ? adAnte[s] : 0.0;
}

// Hands out either all stored antes or none. They must be finite, not negative, zero for unused
// seats, and together no more than the starting pot that contains them: 1 and 0.5 fit a pot of
// 1.5, but with a pot of 1 every seat gets 0.
void CEVTreeData::GetSeatAntes(double adAnte[kEVSeats]) const
{
    double dSum = 0.0;
    bool bFit = true;
    for (int s = 0; s < kEVSeats; ++s) {
        bFit = bFit && std::isfinite(m_dAnte[s]) && m_dAnte[s] >= 0.0 && (m_bUsed[s] || m_dAnte[s] == 0.0);
        dSum += m_dAnte[s];
    }
    // The small margin keeps antes that add up to exactly the pot from failing through rounding.
    bFit = bFit && dSum <= m_dPot + 1e-9 * std::max(1.0, m_dPot);
    for (int s = 0; s < kEVSeats; ++s)
        adAnte[s] = bFit ? m_dAnte[s] : 0.0;
}

std::string CEVTreeData::DescribeNode(const CEVTreeNode& node) const
{
    const int nSeat = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
    // The clamp lets a node past the river, with street 4, be described as river instead of
    // reading beyond the names.
    return GetSeatName(m_nTableSize + 2, 9 - nSeat) + " " + s_apszStreets[std::clamp(node.m_nStreet, 0, 3)];
}
