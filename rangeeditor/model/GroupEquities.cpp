/*
 * Gathers the other players' ranges, describes them as styled text pieces, and computes the equity
 * of each non-empty group of the edited range against them. EvaluateGroupEquities writes its
 * figures straight into the model's range, so a run that ends early leaves what it has reached.
 * With several opponents the engine reports through GroupEquityCallback, which stores the figures
 * and passes on the user's wish to stop; with one opponent the groups are computed in a plain
 * loop.
 */
#include "rangeeditor/model/GroupEquities.h"

#include "core/engine/AnalysisEquity.h"
#include "core/engine/EquityCalculation.h"
#include "rangeeditor/model/HandRangeEditModel.h"

#include <algorithm>

const char* const kNoOpponentsMessage = "No ranges are given in the main window.\nIn order to calculated "
                                        "equity based subranges, you have to enter at "
                                        "least one range in the main window.";

namespace {
// strFrom must not be empty: an empty text is found at every position and the loop would not end.
std::string Replace(std::string str, const std::string& strFrom, const std::string& strTo)
{
    for (size_t n = str.find(strFrom); n != std::string::npos; n = str.find(strFrom, n + strTo.size()))
        str.replace(n, strFrom.size(), strTo);
    return str;
}

// The context handed through the engine to GroupEquityCallback. It owns nothing; it lives on the
// caller's stack for the length of the engine call.
struct MonteCarloRun
{
    CRangeWithGroups* pRange;
    ISelectionProgress* pProgress;
    int nGroups;
};

// Answers 0 to stop the engine and 1 to go on. A non-zero nFlag reports one group's figures, zero
// marks the end of a pass.
int GroupEquityCallback(void* pContext, int nFlag, int nGroup, double dEquity, double dWin, double dTie)
{
    auto* pRun = static_cast<MonteCarloRun*>(pContext);
    if (!pRun)
        return 1;
    if (nFlag != 0) {
        // The figures are stored before progress is asked, so a stop does not lose the group just
        // reported.
        pRun->pRange->SetGroupPercents(dEquity, dWin, dTie, nGroup);
        return pRun->pProgress && pRun->pProgress->Step(nGroup, pRun->nGroups) ? 0 : 1;
    }
    // Without a progress object nobody could end the passes, so the first one is also the last.
    return !pRun->pProgress || pRun->pProgress->Refresh() ? 0 : 1;
}
} // namespace

std::vector<std::string> CollectOpponentRanges(const std::array<std::string, 10>& others, int nPlayer,
                                               bool bWithBlank)
{
    std::vector<std::string> ranges;
    for (int i = 0; i < int(others.size()); ++i) {
        if (i == nPlayer || others[size_t(i)].empty())
            continue;
        // Blanks are removed first and then added back, so mixed texts come out alike: "AA, KK,QQ"
        // becomes "AA,KK,QQ" and then "AA, KK, QQ". Widening the commas directly would double the
        // existing blank.
        const std::string strText = Replace(others[size_t(i)], ", ", ",");
        ranges.push_back(bWithBlank ? Replace(strText, ",", ", ") : strText);
    }
    return ranges;
}

OpponentsDescription DescribeOpponents(const std::array<std::string, 10>& others, int nPlayer,
                                       const std::string& strBoard, const std::string& strDead)
{
    OpponentsDescription description;
    const std::vector<std::string> ranges = CollectOpponentRanges(others, nPlayer, true);
    description.m_nCount = int(ranges.size());
    // Adds a piece and its text together, which keeps m_strAgainstText equal to the joined pieces.
    auto add = [&](OpponentsPiece::Kind nKind, const std::string& strText) {
        description.m_pieces.push_back({nKind, strText});
        description.m_strAgainstText += strText;
    };
    if (ranges.empty()) {
        // Bypasses add on purpose of the text: m_strAgainstText stays empty when there is only the
        // message.
        description.m_pieces.push_back({OpponentsPiece::MESSAGE, kNoOpponentsMessage});
        return description;
    }
    // The first range stands without braces, giving for example "AA vs. { KK } on board AhKd2c".
    add(OpponentsPiece::RANGE, ranges[0]);
    for (size_t k = 1; k < ranges.size(); ++k) {
        add(OpponentsPiece::SEPARATOR, " vs. ");
        add(OpponentsPiece::PLAIN, "{ ");
        add(OpponentsPiece::RANGE, ranges[k]);
        add(OpponentsPiece::PLAIN, " }");
    }
    if (!strBoard.empty()) {
        add(OpponentsPiece::SEPARATOR, " on board ");
        add(OpponentsPiece::CARDS, strBoard);
    }
    if (!strDead.empty()) {
        add(OpponentsPiece::SEPARATOR, " with dead ");
        add(OpponentsPiece::CARDS, strDead);
    }
    return description;
}

std::string EvaluateGroupEquities(CHandRangeEditModel& model, const std::vector<std::string>& opponents,
                                  const std::string& strBoard, const std::string& strDead, int nStreet,
                                  ISelectionProgress* pProgress)
{
    CRangeWithGroups& range = model.m_range;
    const int nGroups = range.GetGroupArraySize();
    // Resetting every group first keeps figures of an earlier run from standing beside new ones
    // when a group is skipped, rejected or not reached.
    for (int g = 0; g < nGroups; ++g)
        range.SetGroupPercents(-1.0, -1.0, -1.0, g);
    model.m_bRangeChanged2 = false;
    nStreet = std::clamp(nStreet, 0, 2);
    const int n = int(opponents.size());
    if (n >= 2) {
        std::vector<std::string> groupTexts;
        std::vector<int> groupIds;
        // Empty groups are left out of the engine's list, so groupIds carries the real index
        // along: with groups 0 and 2 filled it holds 0 and 2, and the callback can store by that
        // index.
        for (int g = 0; g < nGroups; ++g)
            if (!range.GetGroupText(g).empty()) {
                groupTexts.push_back(range.ResolvePercentages(range.GetGroupText(g)));
                groupIds.push_back(g);
            }
        EquityRanges players{};
        // Slot 0 stays free for the group being valued. Opponents beyond the engine's player limit
        // are left out, and the count passed below is limited in the same way.
        for (int i = 0; i < n && i + 1 < kMaxEquityPlayers; ++i)
            players[size_t(i + 1)] = opponents[size_t(i)];
        MonteCarloRun run{&range, pProgress, nGroups};
        MonteCarloGroupEquities(players, std::min(n, kMaxEquityPlayers - 1), groupTexts, groupIds, strBoard,
                                strDead, &run, GroupEquityCallback, nStreet);
        return std::string();
    }
    if (n == 1) {
        // Dead cards follow the board after a bar; without dead cards no bar is written.
        const std::string strBoardAndDead = strDead.empty() ? strBoard : strBoard + "|" + strDead;
        // Every group meets the opponent on one route (any range stands for the group here): a table the
        // program refused leaves all of them uncomputed.
        const std::string strRefused =
            DescribeRefusedEquityTable({"random", opponents[0]}, strBoardAndDead, 0, nStreet);
        if (!strRefused.empty())
            return strRefused;
        for (int g = 0; g < nGroups; ++g) {
            const std::string strText = range.GetGroupText(g);
            if (strText.empty())
                continue;
            // The engine reads no rankings.
            EquityRanges ranges{range.ResolvePercentages(strText), opponents[0]};
            double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
            // A rejected input leaves the group at "not computed" rather than a false 0 %.
            if (CalculateEquity(ranges, strBoardAndDead, 0, adEquity, adWin, adTie, nullptr, nullptr, nStreet,
                                nullptr) == 0)
                range.SetGroupPercents(adEquity[0], adWin[0], adTie[0], g);
            // Reports the group's index, so skipped empty groups make the position jump ahead.
            if (pProgress)
                pProgress->Step(g + 1, nGroups);
        }
    }
    return std::string();
}
