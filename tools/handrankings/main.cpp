// brantel-handrankings: computes the 29 predefined hand rankings and writes them as HandRankings.ini.
//
//     brantel-handrankings <output file> [--quick]
//
// The rankings come in the fixed order of the ranking codes of range texts (1 ... 9, KS, PPT, HS, SMG,
// SMGA, SMGO, BC, BJ, DD, DN, DO, HG, HC, NF, RPS, SG, SCG, TG, TGO, OM). Each is preceded by a comment
// line saying how it was made. --quick uses a hundredth of the deals (for trying the tool out; the
// rankings it writes are rough).

#include "tools/handrankings/EquitySampler.h"
#include "tools/handrankings/RankingFormulas.h"
#include "tools/handrankings/StartingHands.h"

#include "core/cards/HandEvaluator.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {
// One ranking of the output file. The how text goes into the comment line, the name into the
// bracketed line, and the ranking holds class indices, best first.
struct RankingEntry
{
    std::string m_strCode;
    std::string m_strName;
    std::string m_strHow;
    std::vector<int> m_ranking;
};

// Calls f for each class in index order on the calling thread, so the result can go straight to
// RankByScore.
std::vector<double> ByClass(const std::function<double(int)>& f)
{
    const int nClasses = int(GetStartingHands().size());
    std::vector<double> values(size_t(nClasses), 0.0);
    for (int n = 0; n < nClasses; ++n)
        values[size_t(n)] = f(n);
    return values;
}

// Holds the two run settings, the divisor for the deals and the thread limit, so that sampling and
// the descriptions in the output use the same deal count.
class CRankingBuilder
{
  public:
    CRankingBuilder(int nScale, int nThreads) : m_nScale(nScale), m_nThreads(nThreads) {}

    // Monte Carlo equity of every class; the seed depends on the question and the class only.
    std::vector<double> SampledEquities(EquityTask task, std::uint64_t nQuestion)
    {
        // The task is passed by value, so dividing here leaves the caller's full deal count alone;
        // a task copied or reused later is not scaled twice.
        task.m_nTrials /= m_nScale;
        const std::vector<StartingHand>& hands = GetStartingHands();
        std::vector<double> equities(hands.size(), 0.0);
        // Each call works on its own copy of the task and writes only its own element of a vector
        // already at full size, so the threads need no lock.
        RunParallel(int(hands.size()), m_nThreads, [&](int n) {
            EquityTask mine = task;
            // Class indices stay far below the multiplier, so seeds of different questions do not
            // meet: question 1 starts at 1000004 and question 2 at 2000007. Two sampling runs that
            // share a question number would share their seeds.
            mine.m_nSeed = nQuestion * 1000003u + std::uint64_t(n) + 1;
            equities[size_t(n)] = SampleEquity(hands[size_t(n)], mine);
        });
        return equities;
    }

    // Uses the same integer division as the sampling, so the text states the deals really made:
    // 1000000 becomes 10000 with a scale of 100.
    std::string Deals(int nTrials) const { return std::to_string(nTrials / m_nScale); }

    int m_nScale;
    int m_nThreads;
};

// Joins the class names with commas, best first, with no comma at either end.
std::string RankingLine(const std::vector<int>& ranking)
{
    const std::vector<StartingHand>& hands = GetStartingHands();
    std::string strLine;
    for (int nClass : ranking)
        strLine += (strLine.empty() ? "" : ",") + hands[size_t(nClass)].m_strName;
    return strLine;
}

// The %g format drops trailing zeros, so 5.0 gives "5%".
std::string TopName(double dPercent)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%g%%", dPercent);
    return szText;
}
} // namespace

// Samples the equities against random hands first, because their results break ties and define the
// ranges of later rankings, then appends the entries in output order and writes the file at the
// end. Returns 2 for a missing argument, 1 when no file could be written and 0 on success.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: brantel-handrankings <output file> [--quick]\n");
        return 2;
    }
    const bool bQuick = argc > 2 && std::strcmp(argv[2], "--quick") == 0;
    InitHandEvaluator();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // caps the threads at 4.
    const int nThreads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    CRankingBuilder builder(bQuick ? 100 : 1, nThreads);
    const std::vector<StartingHand>& hands = GetStartingHands();
    std::vector<RankingEntry> entries;

    // Codes 1 to 9: all-in equity against n random hands.
    constexpr int nMultiwayDeals = 1000000;
    // Ten slots let the number of opponents serve as the index; slot 0 stays empty.
    std::vector<std::vector<double>> randomEquity(10);
    for (int n = 1; n <= 9; ++n) {
        std::fprintf(stderr, "equity against %d random hand(s)\n", n);
        EquityTask task;
        task.m_nOpponents = n;
        task.m_nTrials = nMultiwayDeals;
        randomEquity[size_t(n)] = builder.SampledEquities(task, std::uint64_t(n));
    }
    // This reference stays valid because randomEquity is not resized again. It is the second sort
    // key of all rankings, including the first, where ties therefore fall through to class order.
    const std::vector<double>& equity1 = randomEquity[1];
    for (int n = 1; n <= 9; ++n) {
        const std::string strHands = std::to_string(n) + (n == 1 ? " random hand" : " random hands");
        entries.push_back({std::to_string(n), "Equity vs " + strHands,
                           "all-in equity (ties share the pot) against " + strHands +
                               " dealt to the river, Monte Carlo with " + builder.Deals(nMultiwayDeals) +
                               " deals per class, fixed seeds",
                           RankByScore(randomEquity[size_t(n)], equity1)});
    }
    // A copy, since the later push_back calls can move the entries and would leave a reference
    // dangling.
    const std::vector<int> ranking1 = entries[0].m_ranking;
    const std::string strTieNote = "; ties by the equity against 1 random hand";

    std::fprintf(stderr, "heads-up matchups\n");
    constexpr int nPairDeals = 40000;
    CMatchupTable table;
    // The table does not go through the builder, so the deals are scaled here: 40000, or 400 in a
    // quick run. It must be filled before the entries below read it.
    table.Compute(nPairDeals / builder.m_nScale, 777, nThreads);
    const std::string strMatchups =
        "heads-up equities of every class against every class, Monte Carlo with " +
        builder.Deals(nPairDeals) + " deals per pair of classes, fixed seeds";

    entries.push_back(
        {"KS", "Sklansky-Chubukov numbers",
         "the largest stack (big blinds, blinds 0.5/1) at which moving all-in face up from the small "
         "blind loses nothing against folding when the big blind calls with every hand that profits "
         "from calling (stacks up to " +
             std::to_string(int(kUnbounded)) + "), from the " + strMatchups + strTieNote,
         RankByScore(ByClass([&](int n) { return SklanskyChubukovNumber(table, n); }), equity1)});

    // Weight 1 for the 13 pairs and 0 for the rest. RangeEquity also weighs by possible
    // combinations, so a hero holding AA meets AA in one combination and each other pair in six.
    std::vector<double> pairs = ByClass([&](int n) { return hands[size_t(n)].IsPair() ? 1.0 : 0.0; });
    entries.push_back({"PPT", "Equity vs a pocket pair",
                       "all-in equity against a random pocket pair, from the " + strMatchups,
                       RankByScore(ByClass([&](int n) { return table.RangeEquity(n, pairs); }), equity1)});

    std::fprintf(stderr, "flop and turn equities\n");
    // The opponent count and the empty weights keep their defaults: one opponent with any hand.
    EquityTask flop;
    flop.m_nBoardCards = 3;
    flop.m_nTrials = nMultiwayDeals;
    entries.push_back({"HS", "Flop hand strength",
                       "share of flops after which the hand is ahead of 1 random hand (ties count half), "
                       "Monte Carlo with " +
                           builder.Deals(nMultiwayDeals) + " deals per class, fixed seeds",
                       RankByScore(builder.SampledEquities(flop, 11), equity1)});

    // Appends one entry computed from the matchup table, without new sampling. The range comes
    // from the ranking against one random hand, so the sampled equities of that ranking also
    // decide which classes are in it.
    auto versusTop = [&](const std::string& strCode, double dPercent) {
        const std::vector<double> top = TopPercentWeights(ranking1, dPercent);
        entries.push_back(
            {strCode, "Equity vs the top " + TopName(dPercent),
             "all-in equity against one hand from the top " + TopName(dPercent) +
                 " of the ranking \"Equity vs 1 random hand\" (every combination alike), from the " +
                 strMatchups,
             RankByScore(ByClass([&](int n) { return table.RangeEquity(n, top); }), equity1)});
    };
    versusTop("SMG", 5.0);
    versusTop("SMGA", 15.0);
    versusTop("SMGO", 30.0);

    // The points are whole numbers and many classes share a score, so the equity tie-break settles
    // much of this order.
    entries.push_back(
        {"BC", "Chen formula",
         "Bill Chen's point count (high card A 10, K 8, Q 7, J 6, else half its value; pairs double, "
         "at least 5; suited +2; gaps -1/-2/-4/-5; +1 for gaps of 0 or 1 below a queen; halves "
         "rounded up)" +
             strTieNote,
         RankByScore(ByClass([&](int n) { return ChenPoints(hands[size_t(n)]); }), equity1)});

    versusTop("BJ", 50.0);

    // Copies the flop task with its unscaled deal count and changes only the number of board
    // cards.
    EquityTask turn = flop;
    turn.m_nBoardCards = 4;
    entries.push_back(
        {"DD", "Turn equity vs 1 random hand",
         "share of turns (four board cards) at which the hand is ahead of 1 random hand (ties count "
         "half), Monte Carlo with " +
             builder.Deals(nMultiwayDeals) + " deals per class, fixed seeds",
         RankByScore(builder.SampledEquities(turn, 12), equity1)});

    entries.push_back(
        {"DN", "Favourite against most hands",
         "share of the opponent's possible hands against which the hand is the heads-up favourite, "
         "from the " +
             strMatchups + strTieNote,
         RankByScore(ByClass([&](int n) { return FavouriteShare(table, n); }), equity1)});
    entries.push_back({"DO", "Best worst case",
                       "the smallest heads-up equity against any class, from the " + strMatchups + strTieNote,
                       RankByScore(ByClass([&](int n) { return WorstMatchup(table, n); }), equity1)});

    std::fprintf(stderr, "multiway equities against ranges\n");
    // Unlike the heads-up entries, this samples anew, because the matchup table holds results
    // against a single opponent only.
    auto versusRangeMultiway = [&](const std::string& strCode, int nOpponents, double dPercent) {
        EquityTask task;
        task.m_nOpponents = nOpponents;
        task.m_opponentWeights = TopPercentWeights(ranking1, dPercent);
        task.m_nTrials = nMultiwayDeals;
        // The question number is 100 plus the entries present before this push_back: 120 for HG,
        // 126 for TG and 127 for TGO. Adding or removing an entry ahead of one of these changes
        // its seeds, and so possibly its ranking.
        entries.push_back(
            {strCode, "Equity vs " + std::to_string(nOpponents) + " hands from the top " + TopName(dPercent),
             "all-in equity against " + std::to_string(nOpponents) + " hands from the top " +
                 TopName(dPercent) +
                 " of the ranking \"Equity vs 1 random hand\" (every combination alike), Monte "
                 "Carlo with " +
                 builder.Deals(nMultiwayDeals) + " deals per class, fixed seeds",
             RankByScore(builder.SampledEquities(task, 100 + std::uint64_t(entries.size())), equity1)});
    };
    versusRangeMultiway("HG", 2, 20.0);

    entries.push_back(
        {"HC", "High cards", "by the higher card, then the lower card, suited before offsuit",
         RankByScore(ByClass([&](int n) { return HighCardScore(hands[size_t(n)]); }), equity1)});

    std::fprintf(stderr, "made-hand odds\n");
    std::vector<std::array<std::uint64_t, 9>> boards(hands.size());
    // Each class fills its own array, so the calls can run in parallel; the counting uses no
    // random numbers and no scale, so a quick run gets the same counts.
    RunParallel(int(hands.size()), nThreads,
                [&](int n) { boards[size_t(n)] = RiverCategoryCounts(hands[size_t(n)]); });
    // Sums the boards of the given categories. A board belongs to exactly one category, so the sum
    // counts none twice as long as the list has no repeats.
    auto byOdds = [&](const std::string& strCode, const std::string& strName, const std::string& strWhat,
                      std::initializer_list<int> categories) {
        const std::vector<double> counts = ByClass([&](int n) {
            std::uint64_t nBoards = 0;
            for (int c : categories)
                nBoards += boards[size_t(n)][size_t(c)];
            // At most 2,118,760 boards, which a double holds exactly, so equal counts remain equal
            // and reach the tie-break.
            return double(nBoards);
        });
        entries.push_back({strCode, strName,
                           "chance that the hand's best five cards after the river are " + strWhat +
                               ", exact over all boards" + strTieNote,
                           RankByScore(counts, equity1)});
    };
    // A straight flush is counted in its own category and not under flush or straight, so both
    // this entry and the next must list it.
    byOdds("NF", "Flush chance", "a flush or a straight flush", {kHandFlush, kHandStraightFlush});
    byOdds("RPS", "Straight chance", "a straight or a straight flush", {kHandStraight, kHandStraightFlush});
    byOdds("SG", "Two pair or better chance", "two pair or better",
           {kHandTwoPair, kHandThreeOfAKind, kHandStraight, kHandFlush, kHandFullHouse, kHandFourOfAKind,
            kHandStraightFlush});
    // Boards are counted with their category as weight: the sum is the mean category times the boards.
    entries.push_back({"SCG", "Mean made hand by the river",
                       "mean category of the hand's best five cards after the river (0 high card, 1 pair ... "
                       "8 straight flush), exact over all boards" +
                           strTieNote,
                       RankByScore(ByClass([&](int n) {
                                       // Summing in integers keeps ties exact, and dividing by the
                                       // number of boards is unnecessary because it is the same
                                       // for each class.
                                       std::uint64_t nSum = 0;
                                       for (size_t c = 0; c < 9; ++c)
                                           nSum += c * boards[size_t(n)][c];
                                       return double(nSum);
                                   }),
                                   equity1)});

    versusRangeMultiway("TG", 3, 30.0);
    versusRangeMultiway("TGO", 5, 50.0);

    // Places are subtracted because RankByScore puts the largest value first. A class first in all
    // nine rankings scores 0; one that is first in eight and tenth in the other scores about -1.
    // The loop relies on the first nine entries being the rankings against 1 to 9 random hands.
    std::vector<double> meanPlace(hands.size(), 0.0);
    for (int n = 0; n < 9; ++n)
        for (size_t nPlace = 0; nPlace < entries[size_t(n)].m_ranking.size(); ++nPlace)
            meanPlace[size_t(entries[size_t(n)].m_ranking[nPlace])] -= double(nPlace) / 9.0;
    entries.push_back(
        {"OM", "Mean place vs 1 to 9 random hands",
         "the mean place of the class in the nine rankings \"Equity vs 1 random hand\" to \"Equity "
         "vs 9 random hands\"" +
             strTieNote,
         RankByScore(meanPlace, equity1)});

    std::string strFile =
        "; Brantel hand rankings, written by brantel-handrankings (tools/handrankings). Each "
        "ranking lists the 169 classes best first.\n"
        "; The program reads the line after each [name] line; it ignores every other line.\n\n";
    // Each entry becomes a comment line, its name in brackets and the ranking directly below, then
    // a blank line. The ranking must stay right after the name, since that is the line the program
    // reads.
    for (const RankingEntry& entry : entries)
        strFile += "; Code \"" + entry.m_strCode + "\": " + entry.m_strHow + ".\n[" + entry.m_strName +
                   "]\n" + RankingLine(entry.m_ranking) + "\n\n";
    // The count is tested first, so nothing is written unless all 29 rankings are present.
    if (entries.size() != 29 || !WriteTextFile(argv[1], strFile)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
