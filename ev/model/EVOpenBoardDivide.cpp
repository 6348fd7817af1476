// How the actions of a postflop node divide one hand of its player on one board.
#include "ev/model/EVOpenBoardDivide.h"

#include "core/categories/HandClassifier.h"
#include "ev/model/ConditionCodes.h"
#include "ev/model/EVTreeNode.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The made-hand, flush-draw and straight-draw codes of a hand on a board in one key (each code + 1 in nine
// bits).
std::uint32_t CodeKeyOf(const HandCategoryInfo& info)
{
    return std::uint32_t(info.GetMadeHandCode() + 1) | std::uint32_t(info.GetFlushDrawCode() + 1) << 9 |
           std::uint32_t(info.GetStraightDrawCode() + 1) << 18;
}

int CodeOf(std::uint32_t nKey, int nKind)
{
    return int((nKey >> (9 * nKind)) & 511u) - 1;
}

// One entry of an AND list as the pass tests it.
struct EntryTest
{
    const CConditionsEVEntry* pEntry = nullptr;
    int nKind = 0;
    double dPercentage = 100.0;
    bool bAllHands = false;                          // kind 0 that every hand meets
    EVCodeRecords records;                           // kind 0: the codes it accepts
    CHandRangeBase range;                            // kind 2: the hands the entry names
    std::unordered_map<std::uint32_t, bool> matches; // kind 0: by code key, where decided beforehand
};

struct ListTest
{
    bool bAllHands = false;
    double dAllHandsPercentage = 100.0;
    std::vector<EntryTest> aEntries;
};

// The chance (q) that the list holds for the hand with these codes, and its percentage (p), as
// CConditionsEVANDList::MatchesHand decides it; an equity or board-texture entry holds in one case of three.
void TestList(const ListTest& test, int r1, int s1, int r2, int s2, std::uint32_t nKey, double& q, double& p)
{
    q = 1.0;
    p = 100.0;
    if (test.bAllHands) {
        p = test.dAllHandsPercentage;
        return;
    }
    for (const EntryTest& entry : test.aEntries) {
        if (entry.nKind == 0) {
            p = entry.dPercentage;
            bool bHolds = entry.bAllHands;
            if (!bHolds) {
                const auto it = entry.matches.find(nKey);
                bHolds = it != entry.matches.end()
                             ? it->second
                             : entry.records.Matches(CodeOf(nKey, 0), CodeOf(nKey, 1), CodeOf(nKey, 2));
            }
            if (!bHolds) {
                q = 0.0;
                return;
            }
        } else if (entry.nKind == 1 || entry.nKind == 3) {
            q /= 3.0;
        } else if (entry.nKind == 2) {
            int a = r1, b = s1, c = r2, d = s2;
            CHandRangeBase::NormalizeCombo(a, b, c, d);
            if (!entry.range.GetComboFlag(a, b, c, d)) {
                q = 0.0;
                return;
            }
            p = std::max(0.0, entry.range.GetComboWeight(a, b, c, d));
        }
    }
}

} // namespace

struct COpenBoardDivide::Tests
{
    std::vector<std::vector<ListTest>> aActions;
    std::vector<bool> abRemaining; // the action takes the hands the others left
    bool bAllSubconditions = false;
};

COpenBoardDivide::COpenBoardDivide(const CEVTreeNode& node, bool bAllSubconditions,
                                   const std::string& strKeyword)
    : m_pTests(std::make_unique<Tests>())
{
    m_nActions = node.GetActionCount();
    m_pTests->bAllSubconditions = bAllSubconditions;
    for (int i = 0; i < m_nActions; ++i) {
        const CEVTreeAction& action = *node.m_pActions[i];
        m_pTests->abRemaining.push_back(action.TakesRemainingHands());
        std::vector<ListTest>& aTests = m_pTests->aActions.emplace_back();
        const CConditionsEVORList& conditions = action.m_Conditions;
        for (int k = 0; k < conditions.GetCount(); ++k) {
            const CConditionsEVANDList& andList = *conditions.GetAt(k);
            ListTest test;
            if (andList.GetCount() == 1 && andList.GetAt(0)->IsAllHands()) {
                test.bAllHands = true;
                test.dAllHandsPercentage = andList.GetAt(0)->m_dPercentage;
            }
            for (int e = 0; e < andList.GetCount() && !test.bAllHands; ++e) {
                const CConditionsEVEntry& source = *andList.GetAt(e);
                EntryTest entry{
                    &source, source.m_nKind, source.m_dPercentage, false, {}, CHandRangeBase(strKeyword), {}};
                if (entry.nKind == 0) {
                    entry.bAllHands = source.IsAllHands();
                    entry.records = source.BuildCodeRecords();
                    m_bDependsOnBoard = m_bDependsOnBoard || !entry.bAllHands;
                } else if (entry.nKind == 2) {
                    entry.range.SetText(source.RangeHands(), kNoRankings);
                }
                test.aEntries.push_back(std::move(entry));
            }
            aTests.push_back(std::move(test));
            ++m_nLists;
        }
    }
}

COpenBoardDivide::~COpenBoardDivide() = default;

void COpenBoardDivide::PrepareKeys(const std::vector<std::uint32_t>& anKeys)
{
    for (std::vector<ListTest>& aTests : m_pTests->aActions)
        for (ListTest& test : aTests)
            for (EntryTest& entry : test.aEntries)
                if (entry.nKind == 0 && !entry.bAllHands)
                    for (std::uint32_t nKey : anKeys)
                        entry.matches[nKey] =
                            entry.records.Matches(CodeOf(nKey, 0), CodeOf(nKey, 1), CodeOf(nKey, 2));
}

void COpenBoardDivide::Divide(int r1, int s1, int r2, int s2, std::uint32_t nKey, double w,
                              double* adTake) const
{
    const size_t nSlots = GetSlotCount();
    std::fill(adTake, adTake + nSlots, 0.0);
    double r = w;
    bool bFinished = false;
    int nList = 0;
    for (int i = 0; i < m_nActions && r > 0.0 && !bFinished; ++i) {
        const double dBefore = r;
        if (m_pTests->abRemaining[size_t(i)]) {
            adTake[size_t(m_nLists + i)] = r;
            break;
        }
        const std::vector<ListTest>& aTests = m_pTests->aActions[size_t(i)];
        const int nFirstList = nList;
        nList += int(aTests.size());
        for (size_t k = 0; k < aTests.size() && !bFinished; ++k) {
            double q = 0.0;
            double p = 100.0;
            TestList(aTests[k], r1, s1, r2, s2, nKey, q, p);
            if (q <= 0.0)
                continue;
            double& dList = adTake[size_t(nFirstList) + k];
            if (p >= 100.0 && w >= 100.0) {
                // Later lists of the action see the whole combination too.
                dList = q * (r > 0.0 ? r : w);
                r -= q * r;
                bFinished = q >= 1.0 && !m_pTests->bAllSubconditions;
            } else if (r > 0.0) {
                const double dShare = std::clamp(q * p * w / 100.0, 0.0, 100.0);
                dList = dShare;
                r = std::max(0.0, r - dShare);
            }
        }
        adTake[size_t(m_nLists + i)] = dBefore - r;
    }
}

std::uint32_t COpenBoardDivide::ClassifyKey(int c1, int c2, const int* anBoard, int nCards)
{
    int r[5];
    int s[5];
    for (int i = 0; i < 5; ++i) {
        r[i] = i < nCards ? anBoard[i] / 4 : -1;
        s[i] = i < nCards ? anBoard[i] % 4 : -1;
    }
    HandCategoryInfo info;
    ClassifyHand(c1 / 4, c1 % 4, c2 / 4, c2 % 4, r[0], s[0], r[1], s[1], r[2], s[2], r[3], s[3], r[4], s[4],
                 info);
    return CodeKeyOf(info);
}

std::uint32_t COpenBoardDivide::KeyOf(const HandCategoryInfo& info)
{
    return CodeKeyOf(info);
}
