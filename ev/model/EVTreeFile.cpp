// The decision-tree file text: header line and one line per node.
#include "ev/model/EVTreeData.h"

#include "common/CardText.h"
#include "common/StringTokenizer.h"
#include "common/Formatting.h"
#include "ev/model/ConditionTexts.h"
#include "ev/model/EVTreeBetting.h"
#include "common/AppSettings.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/TreeFileValues.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Both directions use this cap: GetNodeTreeText writes at most this many condition lines for an
// action, and ReadActionLine ignores lines past it. Lowering it would drop lines from files
// already saved.
constexpr int kMaxLinesPerAction = CEVTreeNodeTextInfo::kMaxLines;
constexpr int kMaxDepth = 250; // deeper nodes are dropped (no real tree comes near)
constexpr int kOldVersionSlots = 20;
// After a node's actions, where readers of the record before it stop: the margins of its sampled figures.
constexpr const char* kMarginsField = "margins";
// After the header's note, where readers of the header before it stop: the antes per seat, where they
// differ.
constexpr const char* kAntesField = "antes";

// Every floating-point figure of the header and the node records is written through here, so a
// change to this format changes the whole file.
std::string Number(double d)
{
    return FormatDoubleOrExponent(d, 10);
}

// The fields of one record, read in order; a field past the last reads as "".
class CFields
{
  public:
    // Splits the whole record at once. The loop stops at the first empty token, so nothing after
    // an empty field would be read.
    explicit CFields(const std::string& strLine)
    {
        CStringTokenizer tokenizer('|');
        tokenizer.SetText(strLine);
        for (std::string strField = tokenizer.NextToken(); !strField.empty();
             strField = tokenizer.NextToken())
            m_astrFields.push_back(std::move(strField));
    }

    // The cursor moves on by one field per call, so callers must read fields in the writer's order
    // and read even those they have no use for. Past the end the cursor stays put and the short
    // flag is set for good.
    std::string Text()
    {
        if (m_nNext < m_astrFields.size())
            return m_astrFields[m_nNext++];
        m_bShort = true;
        return std::string();
    }
    // A field was asked for past the last one: the record was cut short.
    bool Short() const { return m_bShort; }
    int Int() { return LeadingIntC(Text()); }
    // For fields whose faults nobody reports: the fault text is thrown away and only the value is
    // returned.
    double Double()
    {
        std::string strFault;
        return ReadNumberField(Text(), strFault);
    }
    // A number field named for the faults: one there that holds no number reads as 0 and adds a line to
    // astrFaults ("the pot (\"nan\") is not a number"). A field past the last is no fault of the number.
    double Double(const std::string& strName, std::vector<std::string>& astrFaults)
    {
        std::string strFault;
        const double d = ReadNumberField(Text(), strFault);
        if (!strFault.empty() && !m_bShort)
            astrFaults.push_back(strName + " " + strFault);
        return d;
    }
    size_t Remaining() const { return m_astrFields.size() - std::min(m_nNext, m_astrFields.size()); }
    size_t Count() const { return m_astrFields.size(); }

  private:
    std::vector<std::string> m_astrFields;
    size_t m_nNext = 0;
    bool m_bShort = false;
};

// The line of one action's range (preflop) or conditions (later streets) as read.
void ReadActionLine(CEVTreeAction* pAction, int nStreet, int nLine, const std::string& strField, bool bLong,
                    int nDecimals, const PlayabilityNameFn& fnName)
{
    // A null action means its slot was refused. The caller has already taken the field from the
    // record, so the cursor is right for the next one even though the text is dropped here.
    if (!pAction || nLine >= kMaxLinesPerAction)
        return;
    const std::string strText = UnescapeTreeField(strField, true);
    if (nStreet == 0) {
        pAction->m_TextInfo.m_strLine[nLine] = strText;
        return;
    }
    auto pList = CConditionsEVANDList::ParseSaveText(strText);
    if (!pList)
        return;
    const int nIndex = pAction->m_Conditions.GetCount();
    if (nIndex >= kMaxLinesPerAction)
        return;
    // The display text must be taken before the list is moved into the conditions, because pList
    // is empty afterwards.
    pAction->m_TextInfo.m_strLine[nIndex] = pList->GetDisplayText(bLong, nDecimals, fnName);
    pAction->m_Conditions.Add(std::move(pList));
}

// A new action in the slot when the kind is a real one and no earlier slot was left empty.
CEVTreeAction* CreateAction(CEVTreeNode* pNode, int nSlot, int nKind, bool& bListEnded)
{
    // bListEnded stays set for the rest of the node, so the actions fill the slots from 0 without
    // a hole. With a valid kind in slot 0, an invalid one in slot 1 and a valid one in slot 2,
    // only slot 0 gets an action. Loops over m_pActions rely on this, since they stop at the first
    // null slot.
    if (nKind < CEVTreeAction::kFold || nKind >= CEVTreeAction::kNotChosen || bListEnded ||
        nSlot >= kMaxEVActions) {
        bListEnded = true;
        return nullptr;
    }
    CEVTreeAction* pAction = new CEVTreeAction();
    pAction->m_nKind = nKind;
    pNode->m_pActions[nSlot] = pAction;
    return pAction;
}

} // namespace

// Unlike the add lambdas, this returns the group with its own leading bar: 1, 2, 3, 4 gives
// "|1|2|3|4". Callers append it as it is.
std::string CEVTreeData::FormatIntGroup(int a, int b, int c, int d)
{
    return "|" + std::to_string(a) + "|" + std::to_string(b) + "|" + std::to_string(c) + "|" +
           std::to_string(d);
}

// Writes the header, then the node records. ParseTreeText reads the header by position alone, so a
// field added, removed or moved here needs the same change there, under a new version number if
// older files are still to be read.
std::string CEVTreeData::GetTreeText()
{
    // The reader takes the version from what follows the last blank of this first field, so the
    // number has to stay at its end.
    std::string strText = "BrantelEV: Version " + std::to_string(kTreeFileVersion);
    auto add = [&strText](const std::string& strField) { strText += "|" + strField; };
    add(std::to_string(m_nTableSize));
    add(std::to_string(m_nStartTree));
    add(std::to_string(m_bCashGame));
    add(std::to_string(m_nZoom));
    for (double d : {m_dSB, m_dBB, m_dRake, m_dCap, m_dRakeback, m_dPot})
        add(Number(d));
    for (int s = 0; s < kEVSeats; ++s) {
        add(EscapeTreeField(m_strSeatName[s], true));
        add(Number(m_dStack[s]));
        add(std::to_string(m_bUsed[s]));
    }
    for (const auto& anCard : m_nBoard) {
        add(std::to_string(anCard[0]));
        add(std::to_string(anCard[1]));
    }
    for (const EVRect* pRect : {&m_rcFlop, &m_rcTurn, &m_rcRiver})
        strText += FormatIntGroup(pRect->left, pRect->top, pRect->right, pRect->bottom);
    add(EscapeTreeField(m_strNote, true));
    // Antes alike leave the header as it always was.
    if (std::any_of(std::begin(m_dAnte), std::end(m_dAnte), [](double d) { return d != 0.0; })) {
        // The marker is followed by one ante for each seat, zeros included. The reader looks for
        // it only when more than kEVSeats fields remain, that is, the marker and a full set of
        // values.
        add(kAntesField);
        for (double d : m_dAnte)
            add(Number(d));
    }
    strText += "\n";
    int nCounter = 0;
    // Numbering has to come before the records are written: each record carries its own number and
    // its parent's, and the reader rebuilds the links from these alone.
    NumberNodes(m_pRoot, nCounter);
    return strText + GetNodeTreeText(m_pRoot, GetEVMarginLimit());
}

// The largest standard error accepted for an EV, used alike when writing and when reading. In a
// cash game it is the starting pot plus the stacks of the seats in use: a pot of 1.5 with stacks
// of 100 and 98.5 gives 200. For a tournament the sum of the payouts counts instead when it is
// larger. Negative and non-finite amounts count as 0.
double CEVTreeData::GetEVMarginLimit() const
{
    double dChips = std::isfinite(m_dPot) ? std::max(0.0, m_dPot) : 0.0;
    double dPrizes = 0.0;
    for (int s = 0; s < kEVSeats; ++s) {
        dChips += m_bUsed[s] && std::isfinite(m_dStack[s]) ? std::max(0.0, m_dStack[s]) : 0.0;
        dPrizes += std::isfinite(m_dPayout[s]) ? std::max(0.0, m_dPayout[s]) : 0.0;
    }
    // A tournament's EVs are shares of its prizes.
    return m_bCashGame ? dChips : std::max(dChips, dPrizes);
}

// Writes the node's record and then, depth first, those of its children in action order. A
// parent's line thus always comes before its children's, which ParseTreeText needs because it
// looks parents up among the nodes already read. A null node gives no text, so an action without a
// child adds no line.
std::string CEVTreeData::GetNodeTreeText(const CEVTreeNode* pNode, double dEVMarginLimit)
{
    if (!pNode)
        return std::string();
    const CEVTreeNode& n = *pNode;
    std::string strLine = std::to_string(n.m_nDepth);
    auto add = [&strLine](const std::string& strField) { strLine += "|" + strField; };
    add(std::to_string(n.GetIndexInParent()));
    add(std::to_string(n.m_nNumber));
    // The root has no parent and writes -1. The reader ignores this field for the first record,
    // which it takes as the root.
    add(std::to_string(n.m_pParent ? n.m_pParent->m_nNumber : -1));
    add(std::to_string(n.m_nStreet));
    add(std::to_string(n.m_nPlayer));
    for (double d : {n.m_dPot, n.m_dToCall, n.m_dOdds, n.m_dStack, n.m_dEquity, n.m_dWin, n.m_dTie})
        add(Number(d));
    add(std::to_string(n.m_bEquityCalculated));
    add(Number(n.m_dEV));
    add(std::to_string(n.m_bEVCalculated));
    add(EscapeTreeField(n.m_strNote, true));
    for (double d : n.m_dInvested)
        add(Number(d));
    add(std::to_string(n.m_bFoldEnd));
    add(std::to_string(n.m_bShowdown));
    add(Number(n.m_dLastRaise));
    add(std::to_string(n.m_nLastRaiseChoice));
    for (int b : n.m_bUsed)
        add(std::to_string(b));
    const int nActions = n.GetActionCount();
    add(std::to_string(nActions));
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeAction& a = *n.m_pActions[i];
        add(std::to_string(a.m_nKind));
        add(EscapeTreeField(a.m_TextInfo.m_strAvailable, true));
        add(Number(a.m_dAmount));
        // Preflop an action has exactly one line, its range text, so the count is the fixed "1".
        // On later streets the lines are the saved conditions. ReadActionLine chooses between the
        // two readings by the node's street, so the street must stand earlier in the record.
        if (n.m_nStreet == 0) {
            add("1");
            add(EscapeTreeField(a.RangeText(), true));
        } else {
            // The count written must be the capped one. The reader takes exactly that many fields
            // as lines, and a larger count would make it swallow the note and the next action.
            const int nLines = std::min(a.m_Conditions.GetCount(), kMaxLinesPerAction);
            add(std::to_string(nLines));
            for (int k = 0; k < nLines; ++k)
                add(EscapeTreeField(a.m_Conditions.GetAt(k)->GetSaveText(), true));
        }
        add(EscapeTreeField(a.m_strNote, true));
    }
    // Standard errors of the equity and the EV where they were dealt at random; none for exact figures.
    const double dEquityError =
        n.m_bEquityCalculated
            ? BoundMargin(n.m_Seats[std::clamp(n.m_nPlayer, 0, kEVSeats - 1)].dEquityError, kMaxEquityMargin)
            : 0.0;
    // A figure that is not calculated gets the error 0. When either error is above 0 both are
    // written, so the reader can take two fields after the marker: an equity error of 0.002 with
    // an exact EV writes the marker, 0.002 and 0.
    const double dEVError = n.m_bEVCalculated ? BoundMargin(n.m_dEVError, dEVMarginLimit) : 0.0;
    if (dEquityError > 0.0 || dEVError > 0.0) {
        add(kMarginsField);
        add(Number(dEquityError));
        add(Number(dEVError));
    }
    strLine += "\n";
    for (int i = 0; i < nActions; ++i)
        strLine += GetNodeTreeText(n.m_pActions[i]->m_pChild, dEVMarginLimit);
    return strLine;
}

// Builds one unlinked node from its record and never returns null; damage shows in *pbWhole and in
// the faults. The caller owns the node until it hangs it into the tree, and does the linking with
// the parent number and index handed back. The header must have been read before, since the margin
// check uses the game's pot and stacks.
CEVTreeNode* CEVTreeData::ParseNodeRecord(int nVersion, const std::string& strLine, int* pnParentNumber,
                                          int* pnIndexInParent, bool* pbWhole, EVTreeReadFaults* pFaults,
                                          int nLine) const
{
    CFields f(strLine);
    // Marks cuts that Short() misses: the loops over actions and lines stop when no field remains,
    // so they never ask for the missing one.
    bool bCut = false;
    // Whether every field the record names was there, once it is read.
    const auto whole = [&] {
        if (pbWhole)
            *pbWhole = !bCut && !f.Short();
    };
    auto* pNode = new CEVTreeNode();
    CEVTreeNode& n = *pNode;
    n.m_nDepth = std::max(0, f.Int());
    const int nIndexInParent = f.Int();
    n.m_nNumber = f.Int();
    const int nParentNumber = f.Int();
    if (pnIndexInParent)
        *pnIndexInParent = nIndexInParent;
    if (pnParentNumber)
        *pnParentNumber = nParentNumber;
    const int nStreet = f.Int();
    const int nPlayer = f.Int();
    // Street and player serve as indexes later, so they are forced into range even when the value
    // is reported. A street of 7 becomes 4 and also adds a refusal.
    n.m_nStreet = std::clamp(nStreet, 0, 4);
    n.m_nPlayer = std::clamp(nPlayer, 0, kEVSeats - 1);
    if (pFaults && nStreet != n.m_nStreet)
        pFaults->astrRefused.push_back("line " + std::to_string(nLine) + ": street " +
                                       std::to_string(nStreet) +
                                       " is no street (0 preflop to 3 river, 4 showdown)");
    if (pFaults && nPlayer != n.m_nPlayer)
        pFaults->astrRefused.push_back("line " + std::to_string(nLine) + ": player " +
                                       std::to_string(nPlayer) + " is no seat (0 to 9)");
    // The node's amounts that are no number leave the file refused; its computed figures are computed
    // again.
    std::vector<std::string> astrAmounts;
    // Equity and EV faults are kept apart from the amounts because each leads to clearing its own
    // calculated flag, while a faulty amount cannot be worked out again.
    std::vector<std::string> astrEquities;
    std::vector<std::string> astrEV;
    const std::pair<double*, const char*> aAmounts[] = {{&n.m_dPot, "the pot"},
                                                        {&n.m_dToCall, "the amount to call"},
                                                        {&n.m_dOdds, "the pot odds"},
                                                        {&n.m_dStack, "the stack"}};
    for (const auto& [pd, pszName] : aAmounts)
        *pd = f.Double(pszName, astrAmounts);
    const std::pair<double*, const char*> aEquities[] = {
        {&n.m_dEquity, "the equity"}, {&n.m_dWin, "the share won"}, {&n.m_dTie, "the share tied"}};
    for (const auto& [pd, pszName] : aEquities)
        *pd = f.Double(pszName, astrEquities);
    // A stack below 0 (written by an older build) is no stack at all.
    n.m_dStack = std::max(0.0, n.m_dStack);
    n.m_bEquityCalculated = f.Int();
    n.m_dEV = f.Double("the EV", astrEV);
    n.m_bEVCalculated = f.Int();
    // Version 1 records have no note here. Reading one anyway would take the first invested amount
    // as the note and shift every field after it.
    if (nVersion >= 2)
        n.m_strNote = UnescapeTreeField(f.Text(), true);
    const char* const apszStreets[] = {"preflop", "on the flop", "on the turn", "on the river"};
    for (int s = 0; s < 4; ++s)
        n.m_dInvested[s] = f.Double(std::string("the chips put in ") + apszStreets[s], astrAmounts);
    n.m_bFoldEnd = f.Int();
    n.m_bShowdown = f.Int();
    n.m_dLastRaise = f.Double("the last raise", astrAmounts);
    // Equity, share won and share tied stand under one flag, so a fault in any of the three
    // discards them together.
    if (!astrEquities.empty())
        n.m_bEquityCalculated = 0;
    if (!astrEV.empty())
        n.m_bEVCalculated = 0;
    if (pFaults) {
        for (const std::string& strFault : astrAmounts)
            pFaults->astrRefused.push_back("line " + std::to_string(nLine) + ": " + strFault);
        const std::string strNode = DescribeNode(n);
        for (const std::string& strFault : astrEquities)
            pFaults->astrRepaired.push_back(strNode + ": " + strFault + "; the equity is computed again");
        for (const std::string& strFault : astrEV)
            pFaults->astrRepaired.push_back(strNode + ": " + strFault + "; the EV is computed again");
    }
    n.m_nLastRaiseChoice = f.Int();
    for (int& b : n.m_bUsed)
        b = f.Int() != 0 ? 1 : 0;
    n.InitRects(GetArrowWidth(n.m_nStreet));

    const bool bLong = Settings().m_nEVPostflopLongNames != 0;
    const int nDecimals = Settings().m_nDecimalsPercentages;
    bool bListEnded = false;
    if (nVersion >= 4) {
        // The amount faults found so far have already been reported. Remembering their count lets
        // the loop after the actions report only the new ones: with two earlier faults, reporting
        // starts at index 2.
        const size_t nAmountFaults = astrAmounts.size();
        const int nActions = f.Int();
        // The check for remaining fields bounds the loop by the record's real length, so a
        // damaged, huge action count ends when the fields do. Each pass reads kind, available
        // hands, amount, line count, lines and note, in the writer's order, whether or not the
        // action was created.
        for (int i = 0; i < nActions && f.Remaining() > 0; ++i) {
            CEVTreeAction* pAction = CreateAction(pNode, i, f.Int(), bListEnded);
            const std::string strAvailable = f.Text();
            // A slot left empty drops its amount with it.
            const double dAmount =
                pAction ? f.Double("the amount of action " + std::to_string(i + 1), astrAmounts) : f.Double();
            if (pAction) {
                pAction->m_TextInfo.m_strAvailable = strAvailable;
                pAction->m_dAmount = dAmount;
            }
            const int nLines = f.Int();
            int k = 0;
            for (; k < nLines && f.Remaining() > 0; ++k)
                ReadActionLine(pAction, n.m_nStreet, k, f.Text(), bLong, nDecimals, m_fnPlayabilityName);
            // Fewer lines than the count promised means the record ended inside this action.
            bCut = bCut || k < nLines;
            const std::string strNote = UnescapeTreeField(f.Text(), true);
            if (pAction)
                pAction->m_strNote = strNote;
            bCut = bCut || (i + 1 < nActions && f.Remaining() == 0);
        }
        if (pFaults)
            for (size_t k = nAmountFaults; k < astrAmounts.size(); ++k)
                pFaults->astrRefused.push_back("line " + std::to_string(nLine) + ": " + astrAmounts[k]);
        // The remaining-fields test comes first so that a record without margins, which is normal
        // for exact figures, does not set the short flag and pass for a cut one.
        if (f.Remaining() > 0 && f.Text() == kMarginsField) {
            const std::string strEquityError = f.Text();
            const std::string strEVError = f.Text();
            ReadMargins(n, strEquityError, strEVError, pFaults);
        }
        whole();
        return pNode;
    }
    // Versions 1-3: twenty slot groups, then twenty line groups, then (from version 2) twenty notes. A
    // record without its slot groups reads as a node without actions.
    if (f.Remaining() < size_t(3 * kOldVersionSlots)) {
        whole();
        return pNode;
    }
    const size_t nAmountFaults = astrAmounts.size();
    // All twenty groups are read even after the list has ended, because empty slots have their
    // fields in the record too and the line groups start only after the last of them.
    for (int i = 0; i < kOldVersionSlots; ++i) {
        CEVTreeAction* pAction = CreateAction(pNode, i, f.Int(), bListEnded);
        const std::string strAvailable = f.Text();
        // An empty slot's amount is dropped with it.
        const double dAmount =
            pAction ? f.Double("the amount of action " + std::to_string(i + 1), astrAmounts) : f.Double();
        if (pAction) {
            pAction->m_TextInfo.m_strAvailable = strAvailable;
            pAction->m_dAmount = dAmount;
        }
    }
    // The line groups follow in slot order, separate from the slots. For an empty slot the pointer
    // passed is null, and ReadActionLine drops the text while the cursor still moves on.
    for (int i = 0; i < kOldVersionSlots; ++i) {
        const int nLines = f.Int();
        for (int k = 0; k < nLines && f.Remaining() > 0; ++k)
            ReadActionLine(n.m_pActions[i], n.m_nStreet, k, f.Text(), bLong, nDecimals, m_fnPlayabilityName);
    }
    if (nVersion >= 2) {
        for (int i = 0; i < kOldVersionSlots; ++i) {
            const std::string strNote = UnescapeTreeField(f.Text(), true);
            if (n.m_pActions[i])
                n.m_pActions[i]->m_strNote = strNote;
        }
    }
    if (pFaults)
        for (size_t k = nAmountFaults; k < astrAmounts.size(); ++k)
            pFaults->astrRefused.push_back("line " + std::to_string(nLine) + ": " + astrAmounts[k]);
    whole();
    return pNode;
}

// Takes each error only for a figure marked as calculated; otherwise its text is ignored. A bad
// error clears that figure's flag, so a figure is never kept with an error that does not belong to
// it. The equity and the EV are judged separately, so one can fail while the other stays.
// m_nPlayer must already be clamped, as it indexes the seats here.
void CEVTreeData::ReadMargins(CEVTreeNode& node, const std::string& strEquityError,
                              const std::string& strEVError, EVTreeReadFaults* pFaults) const
{
    // A margin that is no margin of its figure leaves the figure to be computed again.
    std::string strFault;
    double dMargin = 0.0;
    if (node.m_bEquityCalculated) {
        if (ReadMargin(strEquityError, kMaxEquityMargin, "the equity", dMargin, strFault)) {
            node.m_Seats[node.m_nPlayer].dEquityError = dMargin;
        } else {
            node.m_bEquityCalculated = 0;
            if (pFaults)
                pFaults->astrRepaired.push_back(DescribeNode(node) + ": " + strFault +
                                                "; the equity is computed again");
        }
    }
    strFault.clear();
    if (node.m_bEVCalculated) {
        // The limit comes from the game figures of the header, the same function the writer bounds
        // the error with.
        if (ReadMargin(strEVError, GetEVMarginLimit(), "the EV", dMargin, strFault)) {
            node.m_dEVError = dMargin;
        } else {
            node.m_bEVCalculated = 0;
            if (pFaults)
                pFaults->astrRepaired.push_back(DescribeNode(node) + ": " + strFault +
                                                "; the EV is computed again");
        }
    }
}

// Replaces the tree by the one in the text. False is returned only for empty text or a version
// above kTreeFileVersion, both before the old tree is deleted, so that tree survives. Any other
// damage still returns true: the caller has to look at m_readFaults for refused and repaired
// figures and at m_bReadWhole for missing parts.
bool CEVTreeData::ParseTreeText(const std::string& strText,
                                const std::function<void(const std::string&)>& fnMessage,
                                bool bRepairConditions)
{
    m_astrRepairedConditions.clear();
    CStringTokenizer lines("\r\n");
    lines.SetText(strText);
    std::string strHeader = lines.NextToken();
    if (strHeader.empty())
        return false;
    CFields header(strHeader);
    const std::string strFirst = header.Text();
    // "Version 3" at the end of the first field gives 3. A first field without a blank counts as
    // version 1, and a number below 1 is raised to 1 further down.
    const size_t nBlank = strFirst.rfind(' ');
    int nVersion =
        nBlank == std::string::npos ? 1 : LeadingIntC(std::string_view(strFirst).substr(nBlank + 1));
    if (nVersion > kTreeFileVersion) {
        if (fnMessage) {
            std::string strURL = EscapeHtml(m_strDownloadURL);
            // The address goes into an unquoted href, where a blank would end it.
            ReplaceAllText(strURL, " ", "%20");
            fnMessage("The file has the version " + std::to_string(nVersion) +
                      ". This version of the Brantel can handle versions up to " +
                      std::to_string(kTreeFileVersion) +
                      ".\n\nPlease download the newest version of the Brantel from <a href=" + strURL +
                      ">here</a>.");
        }
        return false;
    }
    nVersion = std::max(nVersion, 1);

    // From here on the old tree is gone and pointers into it are invalid. The root is set to null
    // at once because a header without records returns early and must leave an empty tree.
    DeleteTree(m_pRoot);
    m_pRoot = nullptr;
    m_readFaults = EVTreeReadFaults();
    const int nTableSize = header.Int();
    const int nStartTree = header.Int();
    // The stored value is the number of seats less 2, so 0 to 8 stand for tables of 2 to 10 seats.
    m_nTableSize = std::clamp(nTableSize, 0, 8);
    m_nStartTree = std::clamp(nStartTree, 0, 3);
    if (nTableSize != m_nTableSize)
        m_readFaults.astrRefused.push_back("line 1: the table of " + std::to_string(nTableSize) +
                                           " + 2 seats is no table (2 to 10 seats)");
    if (nStartTree != m_nStartTree)
        m_readFaults.astrRefused.push_back("line 1: the tree starts on street " + std::to_string(nStartTree) +
                                           ", no street (0 preflop to 3 river)");
    // The game type is a field only from version 3 on. Reading it from an older header would take
    // the zoom for it and shift all that follows.
    if (nVersion >= 3)
        m_bCashGame = header.Int() != 0 ? 1 : 0;
    m_nZoom = std::clamp(header.Int(), 10, 250);
    // A game figure that is no number is not known: the file is refused rather than read as 0.
    std::vector<std::string> astrNotNumbers;
    const std::pair<double*, const char*> aGame[] = {
        {&m_dSB, "the small blind"},    {&m_dBB, "the big blind"},
        {&m_dRake, "the rake"},         {&m_dCap, "the rake cap"},
        {&m_dRakeback, "the rakeback"}, {&m_dPot, "the pot before the first action"}};
    for (const auto& [pd, pszName] : aGame)
        *pd = header.Double(pszName, astrNotNumbers);
    for (int s = 0; s < kEVSeats; ++s) {
        m_strSeatName[s] = UnescapeTreeField(header.Text(), false);
        m_dStack[s] = std::max(
            0.0, header.Double("the stack of " + GetSeatName(m_nTableSize + 2, 9 - s), astrNotNumbers));
        m_bUsed[s] = header.Int() != 0 ? 1 : 0;
    }
    for (const std::string& strFault : astrNotNumbers)
        m_readFaults.astrRefused.push_back("line 1: " + strFault);
    // The cards are read first and judged afterwards. If the header ended before the last of them,
    // the whole board is set to -1, so no missing field is taken for card 0.
    for (auto& anCard : m_nBoard) {
        anCard[0] = header.Int();
        anCard[1] = header.Int();
    }
    // A field the header lacks reads as 0, which is a card: only a whole header's board is checked.
    if (!header.Short())
        m_readFaults.astrRepaired = RepairBoardCards(m_nBoard);
    else
        for (auto& anCard : m_nBoard)
            anCard[0] = anCard[1] = -1;
    for (EVRect* pRect : {&m_rcFlop, &m_rcTurn, &m_rcRiver}) {
        pRect->left = header.Int();
        pRect->top = header.Int();
        pRect->right = header.Int();
        pRect->bottom = header.Int();
    }
    m_strNote = nVersion >= 2 ? UnescapeTreeField(header.Text(), true) : std::string();
    std::fill(std::begin(m_dAnte), std::end(m_dAnte), 0.0);
    if (header.Remaining() > kEVSeats && header.Text() == kAntesField) {
        for (double& dAnte : m_dAnte)
            dAnte = header.Double();
        double adFit[kEVSeats];
        // The antes are accepted only if GetSeatAntes, working on the values just read, returns
        // exactly the same ones. That is why the pot and the seats in use have to be read before.
        GetSeatAntes(adFit);
        if (!std::equal(std::begin(adFit), std::end(adFit), std::begin(m_dAnte))) {
            std::fill(std::begin(m_dAnte), std::end(m_dAnte), 0.0);
            m_readFaults.astrRepaired.push_back(
                "The antes of the seats do not fit the pot before the first action and the seats in use; the "
                "pot is now every seat's");
        }
    }
    // The writer ends every line; a text that stops inside one was cut off.
    m_bReadWhole = !header.Short() && (strText.back() == '\n' || strText.back() == '\r');

    bool bRecordWhole = true;
    const std::string strRoot = lines.NextToken();
    // A tree without a root (no tree started yet) is written as the header alone.
    if (strRoot.empty())
        return true;
    int nLine = 2;
    m_pRoot = ParseNodeRecord(nVersion, strRoot, nullptr, nullptr, &bRecordWhole, &m_readFaults, nLine);
    m_bReadWhole = m_bReadWhole && bRecordWhole;
    m_pRoot->m_nDepth = 0;
    // Holds only nodes that were linked into the tree, so when a record is dropped, the records of
    // its descendants find no parent and are dropped as well. If a number occurs twice, the first
    // node keeps it and later children go to that one.
    std::unordered_map<int, CEVTreeNode*> nodes{{m_pRoot->m_nNumber, m_pRoot}};
    for (std::string strLine = lines.NextToken(); !strLine.empty(); strLine = lines.NextToken()) {
        int nParentNumber = -1;
        int nIndex = -1;
        CEVTreeNode* pNode = ParseNodeRecord(nVersion, strLine, &nParentNumber, &nIndex, &bRecordWhole,
                                             &m_readFaults, ++nLine);
        m_bReadWhole = m_bReadWhole && bRecordWhole;
        const auto it = nodes.find(nParentNumber);
        CEVTreeNode* pParent = it == nodes.end() ? nullptr : it->second;
        // A record is linked only when its parent is known and has an action at the index without
        // a child yet. This keeps each node to one parent and the structure free of cycles.
        if (!pParent || nIndex < 0 || nIndex >= kMaxEVActions || !pParent->m_pActions[nIndex] ||
            pParent->m_pActions[nIndex]->m_pChild || pParent->m_nDepth >= kMaxDepth) {
            delete pNode; // names no free action of an earlier node
            m_bReadWhole = false;
            continue;
        }
        // The depth is counted from the parent and the one in the record ignored, so the limit of
        // kMaxDepth holds for the real nesting: a parent at depth 250 takes no child. The
        // recursive passes below rely on that bound.
        pNode->m_nDepth = pParent->m_nDepth + 1;
        pNode->m_pParent = pParent;
        pParent->m_pActions[nIndex]->m_pChild = pNode;
        nodes.emplace(pNode->m_nNumber, pNode);
    }
    // These passes walk from the root through the child links, so they run only after the last
    // record has been linked.
    RebuildFoldNodeFlags(m_pRoot);
    CEVTreeBetting(*this).ReopenUnansweredBets(m_pRoot);
    if (bRepairConditions)
        RepairStoredConditions(m_pRoot);
    // ReadActionLine built the display lines from the conditions as stored, so after a repair they
    // have to be built again to match.
    if (!m_astrRepairedConditions.empty())
        UpdateConditionTexts();
    return true;
}

// Puts the tree through its own file text, so that it holds what a saved and reopened file would.
// Parsing resets the faults, the repaired conditions and the whole flag, which is why those of the
// original reading are set aside and put back. All nodes are new afterwards, and pointers to the
// old ones must not be used.
void CEVTreeData::ReadAgainAsSaved()
{
    const EVTreeReadFaults faults = m_readFaults;
    const std::vector<std::string> astrConditions = m_astrRepairedConditions;
    const bool bWhole = m_bReadWhole;
    (void)ParseTreeText(GetTreeText(), {});
    m_readFaults = faults;
    m_astrRepairedConditions = astrConditions;
    m_bReadWhole = bWhole;
}

// Repairs the conditions of each action in the subtree, parents before children, and notes node
// and action label for each one that RepairUnsetOptions reports as changed. The entries add to the
// list, which ParseTreeText empties at its start.
void CEVTreeData::RepairStoredConditions(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        if (pNode->m_pActions[i]->m_Conditions.RepairUnsetOptions())
            m_astrRepairedConditions.push_back(DescribeNode(*pNode) + ": " + pNode->GetActionLabel(i));
        RepairStoredConditions(pNode->m_pActions[i]->m_pChild);
    }
}

// Restores what the records do not store: the "all remaining hands" text of a postflop fold and
// the m_bAutoFold flag of its end node. It needs the actions' kinds, conditions and child links in
// place.
void CEVTreeData::RebuildFoldNodeFlags(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        // After the flop the file keeps an action's conditions, not its range text: a fold without any is
        // the fold of the hands no other action takes (a fold of none would never be taken).
        if (pNode->m_nStreet > 0 && action.m_nKind == CEVTreeAction::kFold &&
            action.m_Conditions.GetCount() == 0 && action.RangeText().empty())
            action.RangeText() = kAllRemainingHands;
        // The range text has to be filled in before this point, because the test below compares
        // it. A river fold read without conditions thus gets its text and, if its child is a bare
        // end node, the flag in the same pass.
        CEVTreeNode* pChild = action.m_pChild;
        if (!pChild)
            continue;
        // The inserted fold of the hands no other action takes: it ends the tree without a flag of its own.
        if (action.m_nKind == CEVTreeAction::kFold && action.RangeText() == kAllRemainingHands &&
            pChild->GetActionCount() == 0 && !pChild->m_bFoldEnd && !pChild->m_bShowdown)
            pChild->m_bAutoFold = 1;
        RebuildFoldNodeFlags(pChild);
    }
}
