// The seats of the showdowns: who shows down there, on which board, with what share of the pot.
#include "ev/model/EVCalculator.h"

#include "core/cards/EngineCards.h"

#include <algorithm>

namespace {

// One record as an engine node of its own.
class CShowdownRecord : public EVEquityNode
{
  public:
    CShowdownRecord(EVEquityInput& input, const std::string& strBoard) : m_pInput(&input)
    {
        m_nStreet = strBoard.size() >= 10 ? 3 : strBoard.size() >= 8 ? 2 : strBoard.size() >= 6 ? 1 : 0;
        m_strEquityBoard = strBoard;
        m_bInPlay = 1;
    }
    EVEquityInput* GetEquityInput(int nIndex) override { return nIndex == 0 ? m_pInput : nullptr; }

  private:
    EVEquityInput* m_pInput;
};

} // namespace

void CEVCalculator::CollectShowdownSeats(const CEVTreeNode* pNode, EVEquityInput& input,
                                         std::vector<int>& anSeats,
                                         std::vector<std::string>& astrFolded) const
{
    const EVHandEnd end = m_ranges.GetHandEnd(pNode);
    const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
    for (int s = 0; s < kEVSeats; ++s) {
        const std::string strRange = end.abInHand[s] ? m_ranges.GetSeatRangeText(pNode, s) : std::string();
        if (strRange.empty())
            continue;
        input.aSeats[size_t(s)].strRange = strRange;
        input.aSeats[size_t(s)].nHero = s == P ? 1 : 0;
        anSeats.push_back(s);
    }
    // Two seats or more: the hands of the seats that folded on the way count, as in the EVs.
    for (int s = 0; s < kEVSeats && anSeats.size() >= 2; ++s)
        if (end.abInGame[s] && !end.abInHand[s])
            astrFolded.push_back(m_ranges.GetSeatRangeText(pNode, s));
}

bool CEVCalculator::SetFoldedHeadsUpFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                            const std::vector<std::string>& astrFolded,
                                            const std::string& strBoard, const CEVTreeNode* pNode)
{
    if (anSeats.size() != 2 || astrFolded.empty())
        return false;
    EVSeatResult& a = input.aSeats[size_t(anSeats[0])];
    EVSeatResult& b = input.aSeats[size_t(anSeats[1])];
    CardMask board{};
    CardsTextToMask(strBoard, board);
    // The same deal as the EVs of the end, where it serves the folded seat's other actions too.
    size_t nVaried = size_t(-1);
    std::vector<std::string> astrVariants;
    m_worths.GetFoldedVariantRanges(Context(), pNode, -1, m_ranges.GetHandEnd(pNode), nVaried, astrVariants);
    CEVFoldedShowdowns::FoldedShowdown showdown;
    if (!m_showdowns.GetFoldedShowdown(Context(), a.strRange, b.strRange, astrFolded, board, showdown, true,
                                       nVaried, astrVariants))
        return false;
    a.dWin = showdown.dWin * 100.0;
    a.dTie = b.dTie = showdown.dTie * 100.0;
    a.dEquity = a.dWin + a.dTie / 2.0;
    b.dWin = std::max(0.0, 100.0 - a.dWin - a.dTie);
    b.dEquity = 100.0 - a.dEquity;
    a.dEquityError = b.dEquityError = showdown.EquityError();
    const EVSeatResult& hero = b.nHero ? b : a;
    input.dHeroEquity = hero.dEquity;
    input.dHeroWin = hero.dWin;
    input.dHeroTie = hero.dTie;
    return true;
}

bool CEVCalculator::SetFoldedSeveralFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                            const std::vector<std::string>& astrFolded,
                                            const std::string& strBoard, const CEVTreeNode* pNode,
                                            bool bShowdown)
{
    if (anSeats.size() < 3 || astrFolded.empty())
        return false;
    std::vector<std::string> astrRanges;
    for (int s : anSeats)
        astrRanges.push_back(input.aSeats[size_t(s)].strRange);
    CardMask board{};
    CardsTextToMask(strBoard, board);
    // At a showdown the same deal as the EVs of the end, where it serves the folded seat's other actions too.
    size_t nVaried = size_t(-1);
    std::vector<std::string> astrVariants;
    if (bShowdown)
        m_worths.GetFoldedVariantRanges(Context(), pNode, -1, m_ranges.GetHandEnd(pNode), nVaried,
                                        astrVariants);
    CEVFoldedShowdowns::FoldedOrders dealt;
    return m_showdowns.GetFoldedOrders(Context(), astrRanges, astrFolded, board, dealt, nVaried,
                                       astrVariants) &&
           CEVFoldedShowdowns::SetOrderFigures(input, anSeats, dealt);
}

void CEVCalculator::SetFoldedRecords(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        SetFoldedRecords(pNode->m_pActions[i]->m_pChild);
    // Only where three or more seats play on while a seat of the game is out of the hand.
    const int nGame = m_tree.GetPlayerCount();
    bool bSeveral = false;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i] && !bSeveral; ++i) {
        int nSeats = 0;
        for (const EVSeatResult& seat : pNode->m_pActions[i]->m_Input.aSeats)
            nSeats += seat.strRange.empty() ? 0 : 1;
        bSeveral = nSeats >= 3 && nSeats < nGame;
    }
    if (!bSeveral || !m_stop.BeginPiece())
        return;
    const EVHandEnd end = m_ranges.GetHandEnd(pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        EVActionInput& record = action.m_Input;
        // The action into a showdown shows the showdown's figures (SetFoldedShowdownRecords); a record dealt
        // with the hands and boards of a board-dividing decision above keeps its figures.
        if (action.m_nKind == CEVTreeAction::kFold || (action.m_pChild && action.m_pChild->m_bShowdown) ||
            m_conditioned.IsRecordDealt(record))
            continue;
        std::vector<int> anSeats;
        double dDealt = 0.0;
        for (int s = 0; s < kEVSeats; ++s)
            if (!record.aSeats[size_t(s)].strRange.empty()) {
                anSeats.push_back(s);
                dDealt += record.aSeats[size_t(s)].dEquity;
            }
        if (anSeats.size() < 3 || !(dDealt > 0.0))
            continue;
        std::vector<std::string> astrFolded;
        for (int s = 0; s < kEVSeats; ++s)
            if (end.abInGame[s] && !end.abInHand[s] && record.aSeats[size_t(s)].strRange.empty())
                astrFolded.push_back(m_ranges.GetSeatRangeText(pNode, s));
        SetFoldedSeveralFigures(record, anSeats, astrFolded, pNode->m_strEquityBoard, pNode, false);
    }
}

void CEVCalculator::SetFoldedShowdownRecords(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        SetFoldedShowdownRecords(pNode->m_pActions[i]->m_pChild);
    const int nIndex = pNode->GetIndexInParent();
    if (!pNode->m_bShowdown || nIndex < 0 || !m_stop.BeginPiece())
        return;
    // The action that leads to the showdown shows its figures when it holds the same two ranges.
    EVEquityInput input;
    std::vector<int> anSeats;
    std::vector<std::string> astrFolded;
    CollectShowdownSeats(pNode, input, anSeats, astrFolded);
    EVActionInput& record = pNode->m_pParent->m_pActions[nIndex]->m_Input;
    // A record dealt with the hands and boards of a board-dividing decision above keeps its figures.
    if (m_conditioned.IsRecordDealt(record))
        return;
    for (int s = 0; s < kEVSeats; ++s)
        if (record.aSeats[size_t(s)].strRange != input.aSeats[size_t(s)].strRange)
            return;
    for (int s : anSeats)
        input.aSeats[size_t(s)].nHero = record.aSeats[size_t(s)].nHero;
    const std::string strBoard = m_ranges.GetShowdownBoard();
    if (!(anSeats.size() == 2 ? SetFoldedHeadsUpFigures(input, anSeats, astrFolded, strBoard, pNode)
                              : SetFoldedSeveralFigures(input, anSeats, astrFolded, strBoard, pNode, true)))
        return;
    for (int s : anSeats)
        record.aSeats[size_t(s)] = input.aSeats[size_t(s)];
    record.dHeroEquity = input.dHeroEquity;
    record.dHeroWin = input.dHeroWin;
    record.dHeroTie = input.dHeroTie;
}

void CEVCalculator::ComputeShowdownSeats(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ComputeShowdownSeats(pNode->m_pActions[i]->m_pChild);
    const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
    // A decision without actions yet of a player who has not acted: the action that leads to it was not
    // played against him, so his figures are those of the seats in the hand there, on the node's street.
    const int nIndex = pNode->GetIndexInParent();
    const bool bWaiting = pNode->m_bEquityCalculated && !pNode->m_bFoldEnd && !pNode->m_bShowdown &&
                          !pNode->m_bAutoFold && pNode->GetActionCount() == 0 && nIndex >= 0 &&
                          pNode->m_pParent->m_pActions[nIndex]->m_Input.aSeats[size_t(P)].strRange.empty();
    if (!pNode->m_bShowdown && !bWaiting)
        return;
    if (!m_stop.BeginPiece())
        return;
    // The action that led here may be a fold: its record holds the folder, not the seats that show down.
    std::string strBoard = m_ranges.GetShowdownBoard();
    if (bWaiting)
        strBoard.resize(std::min(strBoard.size(), pNode->m_nStreet <= 0
                                                      ? size_t(0)
                                                      : 2 * size_t(std::min(pNode->m_nStreet, 3) + 2)));
    EVEquityInput input;
    std::vector<int> anSeats;
    std::vector<std::string> astrFolded;
    CollectShowdownSeats(pNode, input, anSeats, astrFolded);
    // The record copied from the action that led here serves when it holds these seats with these ranges
    // on this board.
    bool bRecordServes = !bWaiting && pNode->m_pParent && pNode->m_pParent->m_strEquityBoard == strBoard;
    for (int s = 0; s < kEVSeats; ++s)
        bRecordServes = bRecordServes && pNode->m_Seats[s].strRange == input.aSeats[size_t(s)].strRange;
    if (bWaiting && anSeats.size() < 2)
        return;
    // A waiting decision keeps the plain equity of the seats in the hand.
    if (bWaiting)
        astrFolded.clear();
    // Below a decision on an open board that divides by the board: the hands and boards the path holds on.
    const bool bConditioned = anSeats.size() >= 2 && m_conditioned.DealRecord(Context(), *pNode, -1, input);
    // Three or more seats with folded hands that count: the deal of the EVs of the end.
    const bool bSeveral =
        !bConditioned && SetFoldedSeveralFigures(input, anSeats, astrFolded, strBoard, pNode, !bWaiting);
    if (bRecordServes && !bConditioned && !bSeveral && (anSeats.size() > 2 || astrFolded.empty())) {
        pNode->m_strEquityBoard = strBoard;
        return;
    }
    if (!bConditioned && anSeats.size() == 2 &&
        !SetFoldedHeadsUpFigures(input, anSeats, astrFolded, strBoard, pNode)) {
        EVSeatResult& a = input.aSeats[size_t(anSeats[0])];
        EVSeatResult& b = input.aSeats[size_t(anSeats[1])];
        double dWin = 0.0;
        double dTie = 0.0;
        if (m_showdowns.GetHeadsUpShowdown(Context(), a.strRange, b.strRange, strBoard, dWin, dTie)) {
            a.dWin = dWin;
            a.dTie = b.dTie = dTie;
            a.dEquity = dWin + dTie / 2.0;
            b.dWin = std::max(0.0, 100.0 - dWin - dTie);
            b.dEquity = 100.0 - a.dEquity;
        }
    } else if (!bConditioned && !bSeveral && anSeats.size() > 2) {
        input.PrepareSeats();
        CShowdownRecord record(input, strBoard);
        EVEquityNode* pRecord = &record;
        m_pSource->CalculateEVEquities(this, &pRecord, 1, strBoard, Iterations(), nullptr, 0, 0);
    }
    for (int s = 0; s < kEVSeats; ++s)
        CopySeatValues(pNode->m_Seats[s], input.aSeats[size_t(s)]);
    if (!bWaiting)
        pNode->m_strEquityBoard = strBoard;
    pNode->m_dEquity = pNode->m_Seats[P].dEquity;
    pNode->m_dWin = pNode->m_Seats[P].dWin;
    pNode->m_dTie = pNode->m_Seats[P].dTie;
    pNode->m_bEquityCalculated = 1;
}
