// How the actions of a node divide the range of the player to act.
#include "ev/model/EVTreeData.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EmptyBoardRanges.h"

#include <algorithm>

namespace {

CHandRangeBase NewRange(const std::string& strKeyword)
{
    return CHandRangeBase(strKeyword);
}

// The hands of an action made at node r: the preflop range text ("all remaining hands" resolved to
// them), later the text of its hand range.
std::string ActionHands(const CEVTreeNode& r, const CEVTreeAction& a, const std::string& strKeyword,
                        int nDecimals)
{
    if (r.m_nStreet == 0) {
        if (a.RangeText() != CEVTreeData::kAllRemainingHands)
            return a.RangeHands();
        for (int i = 0; i < kMaxEVActions && r.m_pActions[i]; ++i)
            if (r.m_pActions[i] == &a)
                return r.GetRemainingHandsText(i, strKeyword, nDecimals);
        return std::string();
    }
    CHandRangeBase range(strKeyword);
    range = a.m_HandRange;
    return range.GetText(0, nDecimals);
}

// Calls f(ancestor, its action toward the path, the node below it on the path), nearest first.
template <class F> void ForEachPathAction(const CEVTreeNode* pNode, F f)
{
    for (const CEVTreeNode* pChild = pNode; pChild && pChild->m_pParent; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        if (nIndex >= 0 && !f(*pChild->m_pParent, *pChild->m_pParent->m_pActions[nIndex], *pChild))
            return;
    }
}

void AddCombo(CHandRangeBase& range, int r1, int s1, int r2, int s2, double dWeight)
{
    range.SetComboFlag(r1, s1, r2, s2, 1);
    range.SetComboWeight(r1, s1, r2, s2, std::clamp(dWeight, 0.0, 100.0));
}

void ClearHands(CHandRangeBase& range)
{
    range.Clear();
    range.ClearComboFlags();
}

// Without the combinations holding a card known at the node that is not the player's own.
void RemoveOtherSeatsCards(CHandRangeBase& range, const CEVTreeNode& node)
{
    for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
        if (node.m_nKnownCardSeat[c] != node.m_nPlayer)
            range.RemoveCardCombos(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]);
}

// Without a board the AND lists take their hands side by side: an action of the remaining hands gets each
// combination's weight less what the actions before it take of it.
void TakeRemainingHands(CEVTreeNode& node, const CHandRangeBase& player)
{
    const int nActions = node.GetActionCount();
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        if (!player.GetComboFlag(r1, s1, r2, s2))
            return;
        double w = player.GetComboWeight(r1, s1, r2, s2);
        for (int i = 0; i < nActions && w > 0.0; ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            if (action.TakesRemainingHands()) {
                AddCombo(action.m_HandRange, r1, s1, r2, s2, w);
                return;
            }
            double dTaken = 0.0;
            for (int k = 0; k < action.m_Conditions.GetCount(); ++k) {
                const CHandRangeBase& list = action.m_Conditions.GetAt(k)->m_Range;
                if (list.GetComboFlag(r1, s1, r2, s2))
                    dTaken = std::max(dTaken, list.GetComboWeight(r1, s1, r2, s2));
            }
            w -= dTaken;
        }
    });
}

// The seats in the hand at the node that have not acted on its path and never act: blinds all in with what
// they posted. The tree passes over such a seat wherever his turn comes (between the player before him and
// the one after) and begins a street after the root's without him having acted; where it does either
// anywhere, he is all in throughout. anSeats[s] = 1 for those seats.
void FindSeatsThatNeverAct(const CEVTreeNode& node, int anSeats[kEVSeats])
{
    int anOpen[kEVSeats];
    std::copy(std::begin(node.m_bUsed), std::end(node.m_bUsed), anOpen);
    if (node.m_nPlayer >= 0 && node.m_nPlayer < kEVSeats)
        anOpen[node.m_nPlayer] = 0;
    ForEachPathAction(&node, [&](const CEVTreeNode& r, const CEVTreeAction&, const CEVTreeNode&) {
        if (r.m_nPlayer >= 0 && r.m_nPlayer < kEVSeats)
            anOpen[r.m_nPlayer] = 0;
        return true;
    });
    std::fill(anSeats, anSeats + kEVSeats, 0);
    int nOpen = int(std::count(std::begin(anOpen), std::end(anOpen), 1));
    if (nOpen == 0)
        return;
    const CEVTreeNode* pRoot = &node;
    while (pRoot->m_pParent)
        pRoot = pRoot->m_pParent;
    // How often each seat acts on the way from the root to the node visited.
    int anActed[kEVSeats] = {};
    auto visit = [&](auto& self, const CEVTreeNode& r) -> void {
        const int q = r.m_nPlayer;
        if (q < 0 || q >= kEVSeats)
            return;
        ++anActed[q];
        for (int i = 0; i < kMaxEVActions && r.m_pActions[i] && nOpen > 0; ++i) {
            const CEVTreeNode* pChild = r.m_pActions[i]->m_pChild;
            if (!pChild || pChild->m_bAutoFold)
                continue;
            const int c = pChild->m_nPlayer;
            const bool bLaterStreet = pChild->m_nStreet > pRoot->m_nStreet;
            bool bUnanswered = false;
            for (int s = 0; s < kEVSeats; ++s) {
                if (!anOpen[s] || anSeats[s] || anActed[s] || !pChild->m_bUsed[s])
                    continue;
                bUnanswered = true;
                const bool bPassedOver = pChild->m_nStreet == r.m_nStreet &&
                                         (s - q + kEVSeats) % kEVSeats < (c - q + kEVSeats) % kEVSeats;
                if (s != c && (bLaterStreet || bPassedOver)) {
                    anSeats[s] = 1;
                    --nOpen;
                }
            }
            // Below a node where each of them has acted or left, the tree tells nothing more of them.
            if (bUnanswered)
                self(self, *pChild);
        }
        --anActed[q];
    };
    visit(visit, *pRoot);
}

// One way the draws of the equity and board-texture conditions can fall for a combination on a known board:
// its chance, the weight the combination still has, whether an AND list took it whole, and the largest
// weight an AND list of the current action took.
struct DrawPath
{
    double dChance;
    double dWeight;
    bool bTaken;
    double dActionWeight;
};

// More ways than this are merged into their average (MergePaths), so that many drawn lists cost no more than
// a few. Parts taken in proportion to what is left keep exact averages through a merge; a hand taken whole
// and an action's largest list part are from then on taken from the averaged ways.
constexpr size_t kMaxDrawPaths = 64;

void AddPath(std::vector<DrawPath>& aPaths, const DrawPath& path)
{
    for (DrawPath& other : aPaths)
        if (other.dWeight == path.dWeight && other.bTaken == path.bTaken &&
            other.dActionWeight == path.dActionWeight) {
            other.dChance += path.dChance;
            return;
        }
    aPaths.push_back(path);
}

// The paths merged into one of each kind (taken or not), with their chance-weighted weights.
void MergePaths(std::vector<DrawPath>& aPaths)
{
    DrawPath merged[2] = {{0.0, 0.0, false, 0.0}, {0.0, 0.0, true, 0.0}};
    for (const DrawPath& path : aPaths) {
        DrawPath& m = merged[path.bTaken ? 1 : 0];
        m.dChance += path.dChance;
        m.dWeight += path.dChance * path.dWeight;
        m.dActionWeight += path.dChance * path.dActionWeight;
    }
    aPaths.clear();
    for (DrawPath& m : merged)
        if (m.dChance > 0.0) {
            m.dWeight /= m.dChance;
            m.dActionWeight /= m.dChance;
            aPaths.push_back(m);
        }
}

// What one combination of weight w leaves to each AND list and action of a node on a known board: the
// actions in order and in each its lists in order; a list that holds takes the whole combination (weight
// 100, percentage 100), else its percentage of what is left. Where a list holds by chance (fnChance: the
// chance, 0-1, and the list's percentage), both ways are followed with their chances, so that each weight is
// the average over the draws. held[i][k] / reached[i]: whether a list took a part, whether an action of the
// remaining hands was reached.
struct ComboDivision
{
    std::vector<std::vector<double>> aadList;
    std::vector<std::vector<char>> aabHeld;
    std::vector<double> adAction; // the largest list weight (or the remaining weight), averaged
    std::vector<char> abReached;
};

template <class ChanceFn>
void DivideCombo(const CEVTreeNode& node, double w, bool bAllSubconditions, ChanceFn fnChance,
                 ComboDivision& out)
{
    const int nActions = node.GetActionCount();
    out.aadList.assign(size_t(nActions), {});
    out.aabHeld.assign(size_t(nActions), {});
    out.adAction.assign(size_t(nActions), 0.0);
    out.abReached.assign(size_t(nActions), 0);
    std::vector<DrawPath> aPaths{{1.0, w, false, 0.0}};
    std::vector<DrawPath> aNext;
    for (int i = 0; i < nActions && !aPaths.empty(); ++i) {
        const CEVTreeAction& action = *node.m_pActions[i];
        if (action.TakesRemainingHands()) {
            out.abReached[size_t(i)] = 1;
            for (const DrawPath& path : aPaths)
                out.adAction[size_t(i)] += path.dChance * path.dWeight;
            return;
        }
        const int nLists = action.m_Conditions.GetCount();
        out.aadList[size_t(i)].assign(size_t(nLists), 0.0);
        out.aabHeld[size_t(i)].assign(size_t(nLists), 0);
        for (DrawPath& path : aPaths) {
            path.bTaken = false;
            path.dActionWeight = 0.0;
        }
        for (int k = 0; k < nLists; ++k) {
            auto open = [bAllSubconditions](const DrawPath& path) {
                return path.dWeight > 0.0 && !(path.bTaken && !bAllSubconditions);
            };
            if (std::none_of(aPaths.begin(), aPaths.end(), open))
                break;
            double p = 100.0;
            const double q = fnChance(i, k, p);
            if (q <= 0.0)
                continue;
            aNext.clear();
            for (const DrawPath& path : aPaths) {
                if (!open(path)) {
                    AddPath(aNext, path);
                    continue;
                }
                if (q < 1.0)
                    AddPath(aNext, {path.dChance * (1.0 - q), path.dWeight, path.bTaken, path.dActionWeight});
                DrawPath held = path;
                held.dChance *= q;
                double dTake = 100.0;
                if (p >= 100.0 && held.dWeight >= 100.0) {
                    held.bTaken = true;
                } else {
                    dTake = p * held.dWeight / 100.0;
                    held.dWeight = std::max(0.0, held.dWeight - dTake);
                }
                out.aadList[size_t(i)][size_t(k)] += held.dChance * dTake;
                out.aabHeld[size_t(i)][size_t(k)] = 1;
                held.dActionWeight = std::max(held.dActionWeight, dTake);
                AddPath(aNext, held);
            }
            aPaths.swap(aNext);
            if (aPaths.size() > kMaxDrawPaths)
                MergePaths(aPaths);
        }
        aNext.clear();
        for (const DrawPath& path : aPaths) {
            out.adAction[size_t(i)] += path.dChance * path.dActionWeight;
            if (!path.bTaken && path.dWeight > 0.0)
                AddPath(aNext, path);
        }
        aPaths.swap(aNext);
    }
}

} // namespace

std::string CEVTreeNode::GetPlayerRangeText(const std::string& strKeyword, int nDecimals) const
{
    std::string strRange = strKeyword;
    ForEachPathAction(this, [&](const CEVTreeNode& r, const CEVTreeAction& a, const CEVTreeNode&) {
        if (r.m_nPlayer != m_nPlayer)
            return true;
        strRange = ActionHands(r, a, strKeyword, nDecimals);
        return false;
    });
    return strRange;
}

std::string CEVTreeNode::GetRemainingHandsText(int nAction, const std::string& strKeyword,
                                               int nDecimals) const
{
    CHandRangeBase remaining = NewRange(strKeyword);
    remaining.SetText(strKeyword, kNoRankings);
    for (int k = std::min(nAction, kMaxEVActions) - 1; k >= 0; --k) {
        if (!m_pActions[k])
            continue;
        const std::string& strRange = m_pActions[k]->RangeHands();
        if (strRange == CEVTreeData::kAllRemainingHands) {
            remaining.Clear();
            continue;
        }
        // Read as a range, so that every notation takes its hands out ("A9+" as "A9s+,A9o+"); taking the
        // text off directly leaves the forms without s or o in.
        CHandRangeBase taken = NewRange(strKeyword);
        taken.SetText(strRange, kNoRankings);
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            if (taken.GetComboFlag(r1, s1, r2, s2) && remaining.GetComboFlag(r1, s1, r2, s2))
                remaining.SubtractComboWeight(r1, r2, s1, s2, taken.GetComboWeight(r1, s1, r2, s2));
        });
        remaining.UpdateClassFlags();
    }
    remaining.IntersectText(GetPlayerRangeText(strKeyword, nDecimals), 1, kNoRankings);
    std::string strText = remaining.GetText(0, nDecimals);
    if (strText.rfind("100:", 0) == 0)
        strText.erase(0, 4);
    return strText;
}

std::string CEVTreeNode::GetTakenHandsText(const std::string& strKeyword, int nDecimals) const
{
    const int nActions = GetActionCount();
    if (m_nStreet == 0) {
        CHandRangeBase taken = NewRange(strKeyword);
        for (int i = 0; i < nActions; ++i)
            taken.AddText(m_pActions[i]->RangeHands(), kNoRankings);
        return taken.GetText(0, nDecimals);
    }
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeAction& a = *m_pActions[i];
        if (a.m_nKind == CEVTreeAction::kNotChosen)
            continue;
        if (a.RangeText() == CEVTreeData::kAllRemainingHands ||
            (a.m_Conditions.IsAllHands() && a.m_Conditions.GetAt(0)->GetPercentage() >= 100.0))
            return strKeyword;
    }
    return std::string();
}

bool CEVTreeNode::LeavesHandsUntaken(const std::string& strKeyword, int nDecimals) const
{
    if (m_nStreet == 0)
        return !GetRemainingHandsText(GetActionCount(), strKeyword, nDecimals).empty();
    return GetTakenHandsText(strKeyword, nDecimals) != strKeyword;
}

void CEVTreeNode::UpdateActionRanges(const std::string& strKeyword, int nDecimals)
{
    const int P = std::clamp(m_nPlayer, 0, kEVSeats - 1);
    const int nActions = GetActionCount();
    // A blind all in who never acts holds all his hands to the showdown, whatever the others do.
    int anNeverAct[kEVSeats];
    FindSeatsThatNeverAct(*this, anNeverAct);
    std::string strUnion;
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *m_pActions[i];
        action.m_Input.Reset();
        action.m_Input.aSeats[P].strRange = ActionHands(*this, action, strKeyword, nDecimals);
        action.m_Input.aSeats[P].nHero = 1;
        if (!action.m_Input.aSeats[P].strRange.empty())
            strUnion += (strUnion.empty() ? "" : ",") + action.m_Input.aSeats[P].strRange;
        int anDecided[kEVSeats] = {};
        anDecided[P] = 1;
        ForEachPathAction(this, [&](const CEVTreeNode& r, const CEVTreeAction& a, const CEVTreeNode&) {
            const int q = r.m_nPlayer;
            if (q < 0 || q >= kEVSeats || anDecided[q])
                return true;
            anDecided[q] = 1;
            if (a.m_nKind != CEVTreeAction::kFold)
                action.m_Input.aSeats[q].strRange = ActionHands(r, a, strKeyword, nDecimals);
            return true;
        });
        // A call that nobody has acted against yet (the small blind's limp) is played against the seats
        // still to act, with the hands they hold so far.
        if (action.m_nKind == CEVTreeAction::kCall) {
            bool bOpponent = false;
            for (int q = 0; q < kEVSeats; ++q)
                bOpponent = bOpponent || (q != P && !action.m_Input.aSeats[q].strRange.empty());
            for (int q = 0; q < kEVSeats && !bOpponent; ++q)
                if (q != P && m_bUsed[q] && !anDecided[q])
                    action.m_Input.aSeats[q].strRange = strKeyword;
        }
        for (int q = 0; q < kEVSeats; ++q)
            if (anNeverAct[q])
                action.m_Input.aSeats[q].strRange = strKeyword;
    }

    for (EVSeatRecord& seat : m_Seats) {
        seat.strRange.clear();
        seat.nHero = 0;
        seat.ClearResults();
    }
    m_nSeatCount = 0;
    m_Seats[P].strRange = GetPlayerRangeText(strKeyword, nDecimals);
    m_Seats[P].nHero = 1;
    if (!strUnion.empty()) {
        CHandRangeBase all = NewRange(strKeyword);
        all.SetText(strUnion, kNoRankings);
        const std::string strText = all.GetText(0, nDecimals);
        if (!strText.empty())
            m_Seats[P].strRange = strText;
    }
    int anDecided[kEVSeats] = {};
    anDecided[P] = 1;
    ForEachPathAction(this, [&](const CEVTreeNode& r, const CEVTreeAction& a, const CEVTreeNode& below) {
        const int q = r.m_nPlayer;
        if (q < 0 || q >= kEVSeats || anDecided[q])
            return true;
        anDecided[q] = 1;
        if (a.m_nKind != CEVTreeAction::kFold || below.m_bFoldEnd || below.m_bShowdown) {
            m_Seats[q].strRange = ActionHands(r, a, strKeyword, nDecimals);
            m_Seats[q].nHero = 0;
            ++m_nSeatCount;
        }
        return true;
    });
    for (int q = 0; q < kEVSeats; ++q) {
        if (!anNeverAct[q])
            continue;
        m_Seats[q].strRange = strKeyword;
        ++m_nSeatCount;
    }
}

void CEVTreeData::ApplyConditions(CEVTreeNode* pNode, const std::string& strBoard) const
{
    if (!pNode || pNode->m_nStreet < 1)
        return;
    const int nActions = pNode->GetActionCount();
    const std::string& strKeyword = Settings().m_strRandom;
    struct ComboWeights
    {
        int r1, s1, r2, s2;
        std::vector<double> adAction;
    };
    std::vector<ComboWeights> aActionWeights;
    CHandRangeBase player = NewRange(strKeyword);
    player.SetText(pNode->GetPlayerRangeText(strKeyword, Settings().m_nDecimals), kNoRankings);
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        for (int k = 0; k < action.m_Conditions.GetCount(); ++k)
            action.m_Conditions.GetAt(k)->m_Range.Clear();
        if (action.TakesRemainingHands())
            ClearHands(action.m_HandRange);
    }

    if (strBoard.empty()) {
        const int nStreet = std::min(pNode->m_nStreet, 3) - 1;
        for (int i = 0; i < nActions; ++i) {
            CConditionsEVORList& conditions = pNode->m_pActions[i]->m_Conditions;
            for (int k = 0; k < conditions.GetCount(); ++k) {
                CConditionsEVANDList& list = *conditions.GetAt(k);
                list.m_Range.m_strKeyword = strKeyword;
                list.m_Range.SetText(m_pEmptyBoardRanges
                                         ? list.GetEmptyBoardRange(nStreet, *m_pEmptyBoardRanges, strKeyword,
                                                                   Settings().m_nDecimals)
                                         : std::string(),
                                     kNoRankings);
                // The list's share scales every weight of its hands.
                const double dShare = list.GetPercentage() / 100.0;
                ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
                    if (!list.m_Range.GetComboFlag(r1, s1, r2, s2))
                        return;
                    const double dWeight = std::min(
                        list.m_Range.GetComboWeight(r1, s1, r2, s2) * dShare,
                        player.GetComboFlag(r1, s1, r2, s2) ? player.GetComboWeight(r1, s1, r2, s2) : 0.0);
                    if (dWeight > 0.0)
                        list.m_Range.SetComboWeight(r1, s1, r2, s2, dWeight);
                    else
                        list.m_Range.SetComboFlag(r1, s1, r2, s2, 0);
                });
            }
        }
        TakeRemainingHands(*pNode, player);
    } else {
        // Equity and board-texture conditions hold in one case of three: each combination is divided as the
        // draws divide it on average, so the weights are the same in every run.
        const bool bAllSubconditions = Settings().m_bEvaluateAllSubconditions != 0;
        ComboDivision division;
        std::vector<std::vector<std::pair<double, double>>> aaChances(static_cast<size_t>(nActions));
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            if (!player.GetComboFlag(r1, s1, r2, s2))
                return;
            const std::string strHand =
                RankIndexToText(r1) + SuitIndexToText(s1) + RankIndexToText(r2) + SuitIndexToText(s2);
            // Each list tested once for the combination, when first reached.
            for (int i = 0; i < nActions; ++i)
                aaChances[size_t(i)].assign(size_t(pNode->m_pActions[i]->m_Conditions.GetCount()),
                                            {-1.0, 100.0});
            auto chance = [&](int i, int k, double& p) {
                std::pair<double, double>& known = aaChances[size_t(i)][size_t(k)];
                if (known.first < 0.0)
                    known.first = pNode->m_pActions[i]->m_Conditions.GetAt(k)->MatchChance(
                        strHand, strBoard, strKeyword, known.second);
                p = known.second;
                return known.first;
            };
            DivideCombo(*pNode, player.GetComboWeight(r1, s1, r2, s2), bAllSubconditions, chance, division);
            for (int i = 0; i < nActions; ++i) {
                CEVTreeAction& action = *pNode->m_pActions[i];
                if (action.TakesRemainingHands()) {
                    if (division.abReached[size_t(i)])
                        AddCombo(action.m_HandRange, r1, s1, r2, s2, division.adAction[size_t(i)]);
                    continue;
                }
                for (size_t k = 0; k < division.aadList[size_t(i)].size(); ++k)
                    if (division.aabHeld[size_t(i)][k])
                        AddCombo(action.m_Conditions.GetAt(int(k))->m_Range, r1, s1, r2, s2,
                                 division.aadList[size_t(i)][k]);
            }
            aActionWeights.push_back({r1, s1, r2, s2, division.adAction});
        });
    }

    CollectActionHandRanges(pNode);
    // An action of several lists takes on average the larger of its lists' parts on each way the draws
    // fall, not the larger of their averages.
    for (const ComboWeights& combo : aActionWeights)
        for (int i = 0; i < nActions; ++i) {
            CEVTreeAction& action = *pNode->m_pActions[i];
            if (!action.TakesRemainingHands() && action.m_Conditions.GetCount() > 1 &&
                action.m_HandRange.GetComboFlag(combo.r1, combo.s1, combo.r2, combo.s2))
                action.m_HandRange.SetComboWeight(combo.r1, combo.s1, combo.r2, combo.s2,
                                                  std::clamp(combo.adAction[size_t(i)], 0.0, 100.0));
        }
}

void CEVTreeData::CollectActionHandRanges(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    const int nActions = pNode->GetActionCount();
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        if (action.TakesRemainingHands()) {
            // Its hands are what the others left, given to it as they were divided.
            RemoveOtherSeatsCards(action.m_HandRange, *pNode);
            action.m_HandRange.UpdateClassFlags();
            continue;
        }
        ClearHands(action.m_HandRange);
        for (int k = 0; k < action.m_Conditions.GetCount(); ++k) {
            CConditionsEVANDList& list = *action.m_Conditions.GetAt(k);
            RemoveOtherSeatsCards(list.m_Range, *pNode);
            list.m_Range.UpdateClassFlags();
            list.m_Range.m_strKeyword = Settings().m_strRandom;
            list.m_strRange = list.m_Range.GetText(0, Settings().m_nDecimals);
            ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
                if (!list.m_Range.GetComboFlag(r1, s1, r2, s2))
                    return;
                const double dWeight = list.m_Range.GetComboWeight(r1, s1, r2, s2);
                const double dHeld = action.m_HandRange.GetComboFlag(r1, s1, r2, s2)
                                         ? action.m_HandRange.GetComboWeight(r1, s1, r2, s2)
                                         : 0.0;
                AddCombo(action.m_HandRange, r1, s1, r2, s2, std::max(dWeight, dHeld));
            });
        }
        action.m_HandRange.UpdateClassFlags();
    }
}

int CEVTreeData::GetPathRanges(const CEVTreeNode* pNode, std::string astrRanges[kEVSeats])
{
    int nCount = 0;
    ForEachPathAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a, const CEVTreeNode&) {
        if (r.m_nPlayer >= 0 && r.m_nPlayer < kEVSeats)
            astrRanges[r.m_nPlayer] = a.RangeHands();
        ++nCount;
        return true;
    });
    return nCount;
}

void CEVTreeData::InsertFoldNodes(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    const int nActions = pNode->GetActionCount();
    bool bHasAutoFold = false;
    int nChildless = -1;
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeNode* pChild = pNode->m_pActions[i]->m_pChild;
        // An action of the remaining hands leaves none; the fold made here before may lead on to the
        // decision of a seat that still owes an answer.
        bHasAutoFold =
            bHasAutoFold || (pChild && pChild->m_bAutoFold) || pNode->m_pActions[i]->TakesRemainingHands();
        if (!pChild && nChildless < 0)
            nChildless = i;
    }
    if (!bHasAutoFold && nActions > 0 && pNode->m_pActions[0]->m_pChild && nChildless >= 0 &&
        pNode->LeavesHandsUntaken(Settings().m_strRandom, Settings().m_nDecimals)) {
        CEVTreeAction& fold = *pNode->m_pActions[nChildless];
        fold.m_nKind = CEVTreeAction::kFold;
        fold.m_dAmount = 0.0;
        fold.RangeText() = kAllRemainingHands;
        auto* pFold = new CEVTreeNode();
        pFold->m_bAutoFold = 1;
        std::copy(std::begin(pNode->m_bUsed), std::end(pNode->m_bUsed), pFold->m_bUsed);
        if (pNode->m_nPlayer >= 0 && pNode->m_nPlayer < kEVSeats)
            pFold->m_bUsed[pNode->m_nPlayer] = 0;
        pFold->m_pParent = pNode;
        pFold->m_nDepth = pNode->m_nDepth + 1;
        pFold->m_nPlayer = pFold->GetNextUsedSeat(pNode->m_nPlayer + 1);
        pFold->m_nStreet = pNode->m_pActions[0]->m_pChild->m_nStreet;
        pFold->m_dPot = pNode->m_dPot;
        pFold->InitRects(GetArrowWidth(pFold->m_nStreet));
        fold.m_pChild = pFold;
    }
    for (int i = 0; i < nActions; ++i)
        InsertFoldNodes(pNode->m_pActions[i]->m_pChild);
}
