// The driver of the EV calculation: node lists, the board check, the order and bar shares of the passes.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* s_pszSection = "EV";
constexpr const char* s_pszWarningKey = "EVMessageboxChecked4";

// The engine's callback in the form the engine calls it.
int EngineProgress(void* pContext, EVEquityNode* const*, int nPosition, int bReset)
{
    return CEVCalculator::ReportEVCalculationProgress(pContext, 1, nPosition, bReset);
}

// Runs f on every node of the subtree, the node before its children.
template <class F> void ForEachNode(CEVTreeNode* pNode, F f)
{
    if (!pNode)
        return;
    f(*pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ForEachNode(pNode->m_pActions[i]->m_pChild, f);
}

// One action record of a tree node as a node of its own, for the heads-up entry: that entry needs exactly
// two seats in every record and gives up at the first record it cannot deal, so each such record is
// handed over on its own and a failing one does not keep the others from being computed.
class CRecordNode : public EVEquityNode
{
  public:
    CRecordNode(CEVTreeNode& node, int nRecord) : m_pInput(node.GetEquityInput(nRecord))
    {
        m_nStreet = node.m_nStreet;
        m_strEquityBoard = node.m_strEquityBoard;
    }
    EVEquityInput* GetEquityInput(int nIndex) override { return nIndex == 0 ? m_pInput : nullptr; }

  private:
    EVEquityInput* m_pInput;
};

// A node as the multi-player entry deals it: on the street its equity board reaches, so that the cards given
// for later streets are dealt as given.
class CBoardStreetNode : public EVEquityNode
{
  public:
    explicit CBoardStreetNode(CEVTreeNode& node) : m_node(node)
    {
        const size_t nCards = node.m_strEquityBoard.size() / 2;
        m_nStreet = std::max(node.m_nStreet, nCards >= 5 ? 3 : nCards == 4 ? 2 : nCards == 3 ? 1 : 0);
        m_strEquityBoard = node.m_strEquityBoard;
        m_bInPlay = node.m_bInPlay;
    }
    EVEquityInput* GetEquityInput(int nIndex) override { return m_node.GetEquityInput(nIndex); }

  private:
    CEVTreeNode& m_node;
};

void AddKnownCard(CEVTreeNode& node, int nRank, int nSuit, int nSeat)
{
    if (node.m_nKnownCards >= 52 || nRank < 0 || nSuit < 0)
        return;
    for (int c = 0; c < node.m_nKnownCards; ++c)
        if (node.m_nKnownCardRank[c] == nRank && node.m_nKnownCardSuit[c] == nSuit)
            return;
    node.m_nKnownCardRank[node.m_nKnownCards] = nRank;
    node.m_nKnownCardSuit[node.m_nKnownCards] = nSuit;
    node.m_nKnownCardSeat[node.m_nKnownCards] = nSeat;
    ++node.m_nKnownCards;
}

// The cards of a board text, as the board's (owner -1).
void AddBoardCards(CEVTreeNode& node, const std::string& strBoard)
{
    for (size_t i = 0; i + 1 < strBoard.size(); i += 2) {
        const std::string strCard = strBoard.substr(i, 2);
        if (!IsValidCardText(strCard))
            continue;
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(strCard, nRank, nSuit);
        AddKnownCard(node, nRank, nSuit, -1);
    }
}

} // namespace

CEVCalculator::CEVCalculator(CEVTreeData& tree, CAppSettings& settings, CIniProfile* pProfile)
    : m_tree(tree), m_settings(settings), m_pProfile(pProfile)
{
}

void CEVCalculator::SeedRandom(std::uint32_t nSeed)
{
    m_bOwnSeed = true;
    SetStreams(nSeed);
}

void CEVCalculator::SetStreams(std::uint32_t nSeed)
{
    m_rand.seed(nSeed == 0 ? 1 : nSeed);
    // Any state but all zero keeps xorshift128 going.
    m_random128.an[0] = 123456789u ^ nSeed;
    m_random128.an[1] = 362436069u;
    m_random128.an[2] = 521288629u;
    m_random128.an[3] = 88675123u;
}

std::uint32_t CEVCalculator::NextRandom128()
{
    return m_random128.Next();
}

void CEVCalculator::ComputeAllActionFrequencies(CEVTreeNode* pNode)
{
    const EVRunContext run = Context();
    m_frequencies.ComputeAllActionFrequencies({run, m_conditioned, m_random128}, pNode);
}

double CEVCalculator::EstimateActionShare(CEVTreeNode* pNode, int nAction, int nAndList, double* pVariance)
{
    const EVRunContext run = Context();
    return m_frequencies.EstimateActionShare({run, m_conditioned, m_random128}, pNode, nAction, nAndList,
                                             pVariance);
}

CEVEndWorths::SeatWorths CEVCalculator::GetEndWorths(const CEVTreeNode* pNode, int nFolder)
{
    const EVRunContext run = Context();
    return m_worths.GetEndWorths(WorthParts(run), pNode, nFolder);
}

bool CEVCalculator::RunOpenBoard(const NodeList& list, int nFrom, int nTo)
{
    const bool bAutomatic = AutomaticOn();
    std::uint64_t nSeed = 0;
    const bool bDone = m_openBoard.Run(Context(), IsProgressOpen() ? m_pProgress : nullptr, list, nFrom, nTo,
                                       bAutomatic, m_rand, nSeed);
    // The pass draws its seed whenever it runs; the deals below its decisions follow it.
    if (bAutomatic)
        m_conditioned.MixSeed(nSeed);
    return bDone;
}

bool CEVCalculator::AutomaticOn() const
{
    return m_bForceAutomatic || m_settings.m_nEVAutomaticMW != 0;
}

int CEVCalculator::Iterations() const
{
    return std::clamp(m_settings.m_nEVIterations, 0, 2000000) * 1000;
}

void CEVCalculator::RunEngine(bool bHeadsUp, const NodeList& list, int nFrom, int nTo,
                              const std::string& strBoard)
{
    for (CEVTreeNode* pNode : list)
        pNode->m_bInPlay = 1;
    if (!bHeadsUp) {
        // The records where two seats are left are enumerated exactly, so that their figures are the same in
        // every run: the engine deals none of them; only those of three or more seats keep its sampled
        // figures.
        auto leaveTwoSeats = [&](bool bExact) {
            for (CEVTreeNode* pNode : list)
                for (int r = 0; EVEquityInput* pInput = pNode->GetEquityInput(r); ++r)
                    pInput->bTwoSeatsExact = bExact;
        };
        leaveTwoSeats(true);
        std::vector<std::unique_ptr<CBoardStreetNode>> aStreetNodes;
        std::vector<EVEquityNode*> aNodes;
        for (CEVTreeNode* pNode : list)
            aNodes.push_back(aStreetNodes.emplace_back(std::make_unique<CBoardStreetNode>(*pNode)).get());
        m_pSource->CalculateEVEquities(this, aNodes.data(), int(aNodes.size()), strBoard, Iterations(),
                                       EngineProgress, nFrom, nTo);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->m_bCalculated = aNodes[i]->m_bCalculated;
        leaveTwoSeats(false);
        m_showdowns.PrefetchHeadsUpShowdowns(Context(), list);
        for (CEVTreeNode* pNode : list) {
            if (!m_stop.BeginPiece())
                return;
            for (int r = 0; EVEquityInput* pInput = pNode->GetEquityInput(r); ++r)
                m_showdowns.SetExactHeadsUpFigures(Context(), *pInput, pNode->m_strEquityBoard, *pNode);
        }
        return;
    }
    // Records without two seats (an action that takes no hands) are left out; after a record the engine
    // cannot deal, the rest are handed over again.
    std::vector<std::unique_ptr<CRecordNode>> aRecords;
    for (CEVTreeNode* pNode : list) {
        for (int r = 0; EVEquityInput* pInput = pNode->GetEquityInput(r); ++r) {
            if (pInput->PrepareSeats() == 2)
                aRecords.push_back(std::make_unique<CRecordNode>(*pNode, r));
            else
                pInput->Reset();
        }
        pNode->m_bCalculated = 1;
    }
    std::vector<EVEquityNode*> aNodes;
    for (const auto& pRecord : aRecords)
        aNodes.push_back(pRecord.get());
    const size_t n = aNodes.size();
    for (size_t k = 0; k < n;) {
        const int nStart = nFrom + int((long long)(nTo - nFrom) * (long long)k / (long long)n);
        const int nResult = m_pSource->CalculateEVHeadsUpEquity(this, aNodes.data() + k, int(n - k), strBoard,
                                                                0, EngineProgress, nStart, nTo);
        if (nResult != -9)
            break;
        while (k < n && aNodes[k]->m_bCalculated)
            ++k;
        if (k < n && aNodes[k]->m_strEquityBoard.empty())
            NoteRefusedTable();
        ++k; // the record that could not be dealt keeps cleared results
    }
}

void CEVCalculator::Calculate(bool bForce)
{
    const bool bWasForced = m_bForceAutomatic;
    m_bForceAutomatic = m_bForceAutomatic || bForce;
    m_strRefusedTable.clear();
    if (m_tree.m_pRoot)
        CalculateTree(m_tree.m_pRoot);
    m_bForceAutomatic = bWasForced;
}

void CEVCalculator::CollectNodes(CEVTreeNode* pNode, bool bPreflop, bool bFlop, bool bTurn, bool bRiver,
                                 NodeList& list)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        CollectNodes(pNode->m_pActions[i]->m_pChild, bPreflop, bFlop, bTurn, bRiver, list);
    const int s = pNode->m_nStreet;
    if ((s == 0 && bPreflop) || (s == 1 && bFlop) || (s == 2 && bTurn) || (s == 3 && bRiver))
        list.push_back(pNode);
}

void CEVCalculator::UpdateKnownCards(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    std::fill(std::begin(pNode->m_nKnownCardRank), std::end(pNode->m_nKnownCardRank), -1);
    std::fill(std::begin(pNode->m_nKnownCardSuit), std::end(pNode->m_nKnownCardSuit), -1);
    std::fill(std::begin(pNode->m_nKnownCardSeat), std::end(pNode->m_nKnownCardSeat), -1);
    pNode->m_nKnownCards = 0;
    if (const CEVTreeNode* pParent = pNode->m_pParent) {
        const int nCount = std::clamp(pParent->m_nKnownCards, 0, 52);
        std::copy_n(pParent->m_nKnownCardRank, nCount, pNode->m_nKnownCardRank);
        std::copy_n(pParent->m_nKnownCardSuit, nCount, pNode->m_nKnownCardSuit);
        std::copy_n(pParent->m_nKnownCardSeat, nCount, pNode->m_nKnownCardSeat);
        pNode->m_nKnownCards = nCount;
        const int nIndex = pNode->GetIndexInParent();
        if (pParent->m_nStreet == 0 && nIndex >= 0) {
            const std::string& strHand = pParent->m_pActions[nIndex]->RangeText();
            if (IsValidHandText(strHand)) {
                for (int c = 0; c < 2; ++c) {
                    int nRank = -1;
                    int nSuit = -1;
                    ParseCardText(std::string_view(strHand).substr(size_t(2 * c), 2), nRank, nSuit);
                    AddKnownCard(*pNode, nRank, nSuit, pParent->m_nPlayer);
                }
            }
        }
        if (pParent->m_nStreet < pNode->m_nStreet)
            AddBoardCards(*pNode, m_tree.GetBoardText(pNode->m_nStreet - 1));
    } else {
        // Every board card the tree gives is dealt before any hand is played: no seat holds one, whatever
        // street a node is on.
        AddBoardCards(*pNode, m_tree.GetBoardText(2));
    }
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        UpdateKnownCards(pNode->m_pActions[i]->m_pChild);
}

int CEVCalculator::ReportEVCalculationProgress(void* pContext, int bRunning, int nProgress, int bDone)
{
    if (!pContext || !bRunning)
        return 0;
    auto* pCalculator = static_cast<CEVCalculator*>(pContext);
    if (!pCalculator->IsProgressOpen())
        return 1;
    CEVProgressSink& progress = *pCalculator->m_pProgress;
    if (bDone) {
        progress.SetPos(0);
        return 1;
    }
    progress.Pump();
    progress.SetPos(nProgress + 1);
    progress.SetPos(nProgress);
    return pCalculator->m_stop.Ask(true) ? 0 : 1;
}

void CEVCalculator::CloseProgress()
{
    if (IsProgressOpen())
        m_pProgress->Close();
    m_bProgressOpen = false;
    m_stop.SetQuestion(nullptr);
}

void CEVCalculator::NoteRefusedTable()
{
    if (m_strRefusedTable.empty())
        m_strRefusedTable = m_pSource->DescribeRefusedTable();
}

bool CEVCalculator::TableRefused()
{
    if (m_showdowns.IsTableRefused())
        NoteRefusedTable();
    return !m_strRefusedTable.empty();
}

void CEVCalculator::OpenRunWindows(const std::string& strFlop, int t, bool bFlopMissing, bool bTurnMissing,
                                   bool bRiverMissing, bool bBoardMissing)
{
    m_strProgressText = "calculation ...";
    if (AutomaticOn()) {
        int nAnchor = CEVWarningSink::kAnchorToolBar;
        if (bFlopMissing && t >= 1) {
            nAnchor = CEVWarningSink::kAnchorFlop;
            m_strProgressText = strFlop.empty() ? "calculation with unknown flop ..."
                                                : "calculation with partially unknown flop ...";
        } else if (bTurnMissing && t >= 2) {
            nAnchor = CEVWarningSink::kAnchorTurn;
            m_strProgressText = "calculation with unknown turn ...";
        } else if (bRiverMissing && t == 3) {
            nAnchor = CEVWarningSink::kAnchorRiver;
            m_strProgressText = "calculation with unknown river ...";
        }
        int nX = -1;
        int nY = -1;
        if (m_pWarning)
            m_pWarning->GetAnchor(nAnchor, nX, nY);
        if (bBoardMissing) {
            std::string strWhat;
            if (strFlop.empty())
                strWhat = "The flop is";
            else if (bFlopMissing)
                strWhat = "Parts of the flop are";
            else
                strWhat = bTurnMissing ? "The turn is" : "The river is";
            const bool bTurnedOff = m_pProfile && m_pProfile->GetInt(s_pszSection, s_pszWarningKey, 0) != 0;
            if (m_pWarning && !bTurnedOff &&
                m_pWarning->ShowWarning(strWhat + " unknown.\nThe calculation will take longer than usual.",
                                        nX, nY) &&
                m_pProfile)
                m_pProfile->WriteInt(s_pszSection, s_pszWarningKey, 1);
        }
        if (m_pProgress) {
            m_pProgress->Open(nX, nY, m_strProgressText);
            m_bProgressOpen = true;
            m_stop.SetQuestion([pProgress = m_pProgress] { return pProgress->CheckCancel(); });
        }
    }
}

bool CEVCalculator::CalculateTree(CEVTreeNode* /*pNode*/)
{
    CEVTreeNode* pRoot = m_tree.m_pRoot;
    if (!pRoot)
        return false;
    m_showdowns.Clear();
    m_openBoard.Clear();
    m_conditioned.Clear();
    m_strRefusedTable.clear();
    // The draws of this run come from the engine's streams: repeated under a fixed engine seed, new at
    // every run otherwise.
    if (!m_bOwnSeed) {
        SeedSamplingRun();
        SetStreams(::NextRandom128());
    }
    m_showdowns.SeedDeals((std::uint64_t(NextRandom128()) << 32) | NextRandom128());
    UpdateKnownCards(pRoot);
    NodeList preflop;
    NodeList flop;
    NodeList turn;
    NodeList river;
    NodeList postflop;
    CollectNodes(pRoot, true, false, false, false, preflop);
    CollectNodes(pRoot, false, true, false, false, flop);
    CollectNodes(pRoot, false, false, true, false, turn);
    CollectNodes(pRoot, false, false, false, true, river);
    CollectNodes(pRoot, false, true, true, true, postflop);

    // Up to which street a decision leads into a postflop node: the board cards the tree needs.
    int t = 0;
    for (const CEVTreeNode* p : postflop)
        if (p->m_pParent)
            t = std::max(t, p->m_pParent->m_nStreet);

    const std::string strFlop = m_tree.GetBoardText(0);
    const std::string strTurnBoard = m_tree.GetBoardText(1);
    const std::string strRiverBoard = m_tree.GetBoardText(2);
    const std::string strTurn = strTurnBoard.size() == 8 ? strTurnBoard.substr(6) : std::string();
    const std::string strRiver = strRiverBoard.size() == 10 ? strRiverBoard.substr(8) : std::string();
    const bool bFlopMissing = strFlop.size() != 6;
    const bool bTurnMissing = strTurn.size() != 2;
    const bool bRiverMissing = strRiver.size() != 2;
    bool bBoardMissing = false;
    if (t == 1)
        bBoardMissing = bFlopMissing;
    else if (t == 2)
        bBoardMissing = bFlopMissing || bTurnMissing;
    else if (t == 3)
        bBoardMissing = bFlopMissing || bTurnMissing || bRiverMissing;

    // Stop, Escape, the close box and a signal reach the progress window; every pass and the work it hands
    // to the worker pool asks it between pieces, so that the run ends at once.
    const CEVStop::CRun run(m_stop);
    OpenRunWindows(strFlop, t, bFlopMissing, bTurnMissing, bRiverMissing, bBoardMissing);

    const int n = m_tree.GetPlayerCount();
    const int nPre = int(preflop.size());
    const int nPost = int(postflop.size());
    bool bOk = true;
    if (!bBoardMissing) {
        if (n == 2) {
            bOk = CalculatePreflopNodes(pRoot, preflop, 0, 0) &&
                  CalculatePostflopNodes(pRoot, postflop, 0, 100);
        } else {
            const int s = nPre + nPost > 0 ? 100 * nPre / (nPre + nPost) : 0;
            bOk = CalculatePreflopNodes(pRoot, preflop, 0, s) &&
                  CalculatePostflopNodes(pRoot, postflop, s, 100);
        }
    } else {
        const int f = n == 2 ? 0 : 33;
        auto openBoard = [&](const NodeList& list, int nFrom, int nTo) {
            return RunOpenBoard(list, nFrom, nTo);
        };
        bOk = CalculatePreflopNodes(pRoot, preflop, 0, f);
        if (bOk) {
            if (bFlopMissing) {
                bOk = openBoard(postflop, f, 66);
            } else if (t == 1) {
                bOk = CalculatePostflopNodes(pRoot, flop, f, 66);
            } else if (t == 2 && bTurnMissing) {
                const int m = (f + 66) / 2;
                bOk = CalculatePostflopNodes(pRoot, flop, f, m) && openBoard(turn, m, 66);
            } else if (t == 2) {
                bOk = CalculatePostflopNodes(pRoot, postflop, f, 100);
            } else if (t == 3) {
                const int d = (f + 66) / 3;
                if (bTurnMissing)
                    bOk = CalculatePostflopNodes(pRoot, flop, f, d) && openBoard(turn, d, 2 * d) &&
                          openBoard(river, 2 * d, 66);
                else if (bRiverMissing)
                    bOk = CalculatePostflopNodes(pRoot, flop, f, d) &&
                          CalculatePostflopNodes(pRoot, turn, d, 2 * d) && openBoard(river, 2 * d, 66);
                else
                    bOk = CalculatePostflopNodes(pRoot, postflop, 33, 100);
            }
        }
        if (bOk && !postflop.empty()) {
            RunEngine(false, postflop, 66, 100, std::string());
            if (!m_stop.IsStopped())
                m_conditioned.DealRecords(Context(), postflop);
        }
        bOk = bOk && !m_stop.IsStopped();
    }

    // Figures computed beside a refused table would read as if the hands it values had none: none is kept.
    const bool bRefused = TableRefused();
    bOk = bOk && !bRefused && !m_stop.IsStopped();
    if (bOk) {
        ClearAllActionFrequencies(pRoot);
        ComputeAllActionFrequencies(pRoot);
        // Each pass after a stop would only leave figures that are cleared: none runs.
        if (!m_stop.IsStopped())
            SetFoldedShowdownRecords(pRoot);
        if (!m_stop.IsStopped())
            SetFoldedRecords(pRoot);
        if (!m_stop.IsStopped()) {
            ComputeNodeSeatEquities(pRoot);
            ComputeShowdownSeats(pRoot);
        }
        if (!m_stop.IsStopped()) {
            if (m_tree.m_bCashGame)
                ComputeCashGameEVs(pRoot);
            else
                ComputeTournamentEVs(pRoot);
        }
        // A stop anywhere leaves parts undone, and a refused table leaves figures it could not compute: no
        // figure of the run is shown. A stop pressed during the last piece is asked for here.
        bOk = !m_stop.Ask(true) && !TableRefused();
    }
    if (!bOk) {
        ClearNodeEquities(pRoot);
        ClearNodeResults(pRoot);
        ClearAllActionFrequencies(pRoot);
    }
    TableRefused(); // the sentence of a table the showdowns met, however the run ended
    CloseProgress();
    return bOk;
}

void CEVCalculator::ClearNodeEquities(CEVTreeNode* pNode)
{
    ForEachNode(pNode, [](CEVTreeNode& node) {
        node.m_dEquity = node.m_dWin = node.m_dTie = 0.0;
        node.m_bEquityCalculated = 0;
    });
}

void CEVCalculator::ClearNodeResults(CEVTreeNode* pNode)
{
    ForEachNode(pNode, [](CEVTreeNode& node) {
        node.m_dEV = node.m_dUnrakedEV = node.m_dPaidRake = node.m_dRakeback = node.m_dEVError = 0.0;
        node.m_bEVCalculated = 0;
        for (EVSeatRecord& seat : node.m_Seats)
            seat.dEquity = seat.dWin = seat.dTie = seat.dEquityError = 0.0;
        // The actions' results go too, so that no value of an earlier run stays on screen.
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
            EVActionInput& input = node.m_pActions[i]->m_Input;
            input.m_dEV = input.m_dUnrakedEV = input.m_dPaidRake = input.m_dRakeback = input.m_dEVError = 0.0;
            for (EVSeatRecord& seat : input.aSeats)
                seat.dEquity = seat.dWin = seat.dTie = seat.dEquityError = 0.0;
            input.dHeroEquity = input.dHeroWin = input.dHeroTie = 0.0;
        }
    });
}

void CEVCalculator::ClearAllActionFrequencies(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ClearAllActionFrequencies(pNode->m_pActions[i]->m_pChild);
    ClearActionFrequencies(pNode);
}

void CEVCalculator::ClearActionFrequencies(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        CEVTreeNodeTextInfo& info = action.m_TextInfo;
        // Every line's holders, so that a list removed since the last run leaves no share behind.
        for (int k = 0; k < CEVTreeNodeTextInfo::kMaxLines; ++k) {
            info.m_AndFrequency[k].Reset();
            info.m_AndRangeShare[k].Reset();
            info.m_AndAllHandsShare[k].Reset();
        }
        action.m_Frequency.Reset();
        action.m_LineFrequency.Reset();
        action.m_RangeShare.Reset();
        action.m_AllHandsShare.Reset();
    }
}
