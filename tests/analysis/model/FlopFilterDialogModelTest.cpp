/*
 * Compares the numbers of the flop filter's model with a slow flop-by-flop count and with totals
 * worked out by hand. A definition text goes in through Open together with the known cards; later
 * switches, checks and button presses change the definition or its table, and the getters must
 * then show the new counts. The reference count walks the model's own table, so position n means
 * the same flop in both selections. The stored filter test adds a pool, whose current index in the
 * model has to follow saving and deleting.
 */
#include "analysis/model/FlopFilterDialogModel.h"

#include "analysis/model/FlopFilterPool.h"
#include "common/AppSettings.h"
#include "common/Formatting.h"
#include "tests/analysis/model/FlopReference.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using flopref::Card;

// These values index Counts::anKind directly, so they have to stay 0, 1 and 2 in this order.
constexpr FlopFilterBlock kBlocks[] = {FLOP_BLOCK_UNPAIRED, FLOP_BLOCK_PAIRED, FLOP_BLOCK_TRIPS};

// Settings with the distinct switch as given.
CAppSettings DistinctSettings(int bDistinct)
{
    CAppSettings settings;
    settings.m_nFlopFilterDistinct = bDistinct;
    return settings;
}

// The flops of the model's table, as the reference sees them.
std::vector<std::array<Card, 3>> TableFlops(const FlopTable& table)
{
    std::vector<std::array<Card, 3>> flops;
    for (int n = 0; n < GetFlopTableSize(table); ++n)
        flops.push_back(flopref::TableCards(table, n));
    return flops;
}

// The numbers the window shows for a definition, counted flop by flop: every box's value (options 0-37),
// the three kind boxes, and the selection.
struct Counts
{
    int anOption[38] = {};
    int anKind[3] = {};
    FlopMask selection;
};

// Recounts a definition without the model's counting. The text is still read by
// CFlopFilterPoolEntry and the flops come from the table passed in, so agreement says something
// about the counting, not about the reading.
Counts BruteForceCounts(const std::string& strDefinition, const FlopTable& table, const std::set<int>& known)
{
    CFlopFilterPoolEntry d;
    d.ReadDefinitionText(strDefinition);
    flopref::Ranks ranks{};
    for (int r = 0; r < 13; ++r) {
        for (int i = 0; i < 3; ++i)
            ranks.unpaired[r][i] = d.m_bUnpairedRanks[r][i];
        for (int i = 0; i < 2; ++i)
            ranks.paired[r][i] = d.m_bPairedRanks[r][i];
        ranks.trips[r] = d.m_bTripsRanks[r];
    }
    const flopref::Options options{table.m_bWheels != 0, table.m_bDistinct != 0};
    Counts counts;
    // Full length for either table: the distinct one has 1755 flops, and the places after them
    // stay 0 for the comparison of whole masks.
    counts.selection.assign(kFlopCount, 0);
    const auto flops = TableFlops(table);
    for (size_t n = 0; n < flops.size(); ++n) {
        const auto& cards = flops[n];
        // Cards are numbered rank * 4 + suit, with the ace as rank 0 and the suits in the order d,
        // h, s, c: Ah is 1, Kd is 4 and 2c is 51. A flop of the distinct table stands for a suit
        // pattern rather than certain cards, so known cards remove nothing there.
        if (!table.m_bDistinct && (known.count(cards[0].nRank * 4 + cards[0].nSuit) ||
                                   known.count(cards[1].nRank * 4 + cards[1].nSuit) ||
                                   known.count(cards[2].nRank * 4 + cards[2].nSuit)))
            continue;
        bool abPass[38];
        for (int o = 0; o < 38; ++o)
            abPass[o] = flopref::Passes(o, cards, ranks, options);
        // Within a group one set box that fits is enough, while between groups all must agree. A
        // group with no box set lets nothing through and so empties its whole block.
        const auto group = [&](int nFirst, int nLast) {
            for (int o = nFirst; o <= nLast; ++o)
                if (d.IsOptionSet(o) && abPass[o])
                    return true;
            return false;
        };
        const bool bU = group(0, 2), bG = group(3, 27), bPS = group(28, 29), bPT = group(30, 31),
                   bPG = group(32, 36);
        // A box counts the flops of its option that the other groups of its block let through.
        for (int o = 0; o <= 2; ++o)
            counts.anOption[o] += abPass[o] && bG;
        // Only the other group is asked, not whether box o itself is set, so a cleared box still
        // shows how many flops it stands for.
        for (int o = 3; o <= 27; ++o)
            counts.anOption[o] += abPass[o] && bU;
        for (int o = 28; o <= 29; ++o)
            counts.anOption[o] += abPass[o] && bPT && bPG;
        for (int o = 30; o <= 31; ++o)
            counts.anOption[o] += abPass[o] && bPS && bPG;
        for (int o = 32; o <= 36; ++o)
            counts.anOption[o] += abPass[o] && bPS && bPT;
        // Trips have a single option and no second group, so this box and its kind get the same
        // number.
        counts.anOption[37] += abPass[37];
        counts.anKind[0] += bU && bG;
        counts.anKind[1] += bPS && bPT && bPG;
        counts.anKind[2] += abPass[37];
        // Only the selection looks at the kind switches, which is why an unchecked kind keeps its
        // value in anKind while its flops drop out.
        counts.selection[n] =
            (d.m_bUnpaired && bU && bG) || (d.m_bPaired && bPS && bPT && bPG) || (d.m_bTrips && abPass[37]);
    }
    return counts;
}

std::string RandomDefinition(std::mt19937& random)
{
    std::string str;
    for (int i = 0; i < 148; ++i)
        str += random() % 3 == 0 ? '0' : '1';
    return str;
}

TEST(FlopFilterDialogModelTest, OpenedStatesShowTheBruteForceCounts)
{
    // The fixed seed gives the same definitions on each run. The cases draw from it in list order,
    // so a random case inserted between them changes those after it.
    std::mt19937 random(45);
    struct Case
    {
        const char* pszName;
        std::string strDefinition;
        const char *pszDead, *pszPlayer;
        std::set<int> known;
        int bDistinct;
    };
    // The numbers in known must name the same cards as the two texts, since the model gets only
    // the texts and the reference only the numbers.
    const Case cases[] = {
        {"nothing stored", "", "", "", {}, 0},
        {"nothing stored, distinct", "", "", "", {}, 1},
        {"random, known cards", RandomDefinition(random), "2c", "AhKd", {51, 1, 4}, 0},
        {"random, known cards, distinct", RandomDefinition(random), "2c", "AhKd", {51, 1, 4}, 1},
        {"random", RandomDefinition(random), "", "Qs", {10}, 0},
        {"only trips", std::string(124, '0') + "1", "", "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CAppSettings settings = DistinctSettings(c.bDistinct);
        CFlopFilterDialogModel model;
        model.Open(settings, c.strDefinition, c.pszDead, c.pszPlayer, "", "");
        const Counts counts = BruteForceCounts(c.strDefinition, model.GetTable(), c.known);
        for (int o = 0; o < 38; ++o)
            EXPECT_EQ(model.GetOptionValue(o), counts.anOption[o]) << "option " << o;
        for (FlopFilterBlock nBlock : kBlocks)
            EXPECT_EQ(model.GetKindValue(nBlock), counts.anKind[nBlock]) << "kind " << nBlock;
        EXPECT_EQ(model.GetSelection(), counts.selection);
        EXPECT_EQ(model.GetSelectedCount(), CountMarkedFlops(counts.selection));
        // Outside the distinct table the base is what the known cards leave: with three known, 49
        // x 48 x 47 / 6 = 18,424 flops.
        EXPECT_EQ(model.GetPercentageBase(),
                  c.bDistinct ? 1755 : GetAvailableFlopCount(static_cast<int>(c.known.size())));
        // The stored text comes back as the current definition (normalised: fillers, "0" and "1").
        CFlopFilterPoolEntry entry;
        entry.ReadDefinitionText(c.strDefinition);
        EXPECT_EQ(model.GetDefinitionText(), entry.GetDefinitionText());
        EXPECT_TRUE(model.m_bModified);

        // The flop list: the first selected flops in table order, as plain card texts.
        std::string strExpected;
        int nExpected = 0;
        const auto flops = TableFlops(model.GetTable());
        for (size_t n = 0; n < flops.size() && nExpected < 50; ++n)
            if (counts.selection[n]) {
                // The count before the increment decides on the separator, so the first flop gets
                // none.
                strExpected += nExpected++ ? ", " : "";
                for (const Card& card : flops[n])
                    strExpected += std::string(1, "AKQJT98765432"[card.nRank]) + "dhsc"[card.nSuit];
            }
        // Starting at -1 shows that the model sets the count, even where no flop is listed.
        int nListed = -1;
        EXPECT_EQ(model.BuildFlopList(FLOP_TEXT_PLAIN, 50, nListed), strExpected);
        EXPECT_EQ(nListed, nExpected);
        EXPECT_EQ(model.GetExportText(50), strExpected);
    }
}

TEST(FlopFilterDialogModelTest, DefaultCountsAndTotalsLine)
{
    CFlopFilterDialogModel model;
    // An empty definition selects everything, so the three kinds add up to 52 x 51 x 50 / 6 =
    // 22,100.
    model.Open(CAppSettings{}, "", "", "", "", "");
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_UNPAIRED), 18304); // 52 x 48 x 44 / 6
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_PAIRED), 3744);    // 13 ranks x 6 pairs x 48 kickers
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_TRIPS), 52);
    EXPECT_EQ(model.GetSelectedCount(), 22100);
    // 18,304 / 22,100 = 82.82 %, 3,744 / 22,100 = 16.94 %, 52 / 22,100 = 0.24 %.
    EXPECT_EQ(model.GetTotalsText(true), "\x1b"
                                         "E100%\x1b"
                                         "F (22100) flops total, \x1b"
                                         "E82.82%\x1b"
                                         "F (18304) unpaired + \x1b"
                                         "E16.94%\x1b"
                                         "F paired (3744) + \x1b"
                                         "E0.24%\x1b"
                                         "F (52) trip");
    // The argument picks which number leads, percentage or count; the other goes in brackets. The
    // literals are broken after the escape because E and F are hex digits and would otherwise be
    // read as part of it.
    EXPECT_EQ(model.GetTotalsText(false), "\x1b"
                                          "E22100\x1b"
                                          "F (100%) flops total, \x1b"
                                          "E18304\x1b"
                                          "F (82.82%) unpaired + \x1b"
                                          "E3744\x1b"
                                          "F paired (16.94%) + \x1b"
                                          "E52\x1b"
                                          "F (0.24%) trip");
    // An unchecked kind counts 0 in the totals but its box keeps its value.
    model.SetKindChecked(FLOP_BLOCK_PAIRED, false);
    EXPECT_EQ(model.GetTotal(FLOP_BLOCK_PAIRED), 0);
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_PAIRED), 3744);
    // 18,304 + 52 = 18,356, and 18,356 / 22,100 = 83.06 %: the base stays the full table when a
    // kind is off.
    EXPECT_EQ(model.GetTotalsText(false), "\x1b"
                                          "E18356\x1b"
                                          "F (83.06%) flops total, \x1b"
                                          "E18304\x1b"
                                          "F (82.82%) unpaired + \x1b"
                                          "E0\x1b"
                                          "F paired (0%) + \x1b"
                                          "E52\x1b"
                                          "F (0.24%) trip");
}

TEST(FlopFilterDialogModelTest, SwitchesRecountAgainstTheirTables)
{
    CFlopFilterDialogModel model;
    // Two known cards leave 50 x 49 x 48 / 6 = 19,600 flops.
    model.Open(CAppSettings{}, "", "", "AhKd", "", "");
    EXPECT_EQ(model.GetSelectedCount(), 19600);
    model.SetDistinct(true);
    EXPECT_EQ(model.GetSelectedCount(), 1755); // the distinct table ignores known cards
    // 286 sets of three ranks times 5 suit patterns (one rainbow, three two-tone, one monotone)
    // make 1,430.
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_UNPAIRED), 1430);
    EXPECT_EQ(model.GetPercentageBase(), 1755);
    model.SetDistinct(false);
    // Only "no gaps, no gaps": A-3-2 counts with wheels.
    for (int o = FLOP_OPTION_FIRST_GAP; o <= FLOP_OPTION_LAST_GAP; ++o)
        model.SetOptionChecked(o, o == GetGapOption(0, 0));
    // Taken before the switch, so the check below sees just what wheels add.
    const int nWithoutWheels = model.GetKindValue(FLOP_BLOCK_UNPAIRED);
    model.SetWheels(true);
    // A-3-2 without Ah: 3 x 4 x 4 flops, all suit patterns checked.
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_UNPAIRED) - nWithoutWheels, 3 * 4 * 4);
}

TEST(FlopFilterDialogModelTest, RowRuleAndDragPainting)
{
    CFlopFilterDialogModel model;
    model.Open(CAppSettings{}, "", "", "", "", "");
    // Deselect the top row's A and paint Q to 2 off in one drag: only K stays on the top row.
    model.PressRankButton(FLOP_BLOCK_UNPAIRED, 0, 0);
    // The press turned the ace off, and the drag goes on painting that same state.
    // DragOverRankButton tells whether the button changed, hence false for one that is already
    // off.
    EXPECT_TRUE(model.IsDragging());
    EXPECT_FALSE(model.DragOverRankButton(FLOP_BLOCK_UNPAIRED, 0, 0)); // already off
    EXPECT_FALSE(model.DragOverRankButton(FLOP_BLOCK_PAIRED, 0, 5));   // another block is not painted
    for (int r = 2; r < 13; ++r)
        EXPECT_TRUE(model.DragOverRankButton(FLOP_BLOCK_UNPAIRED, 0, r));
    model.EndDrag();
    EXPECT_FALSE(model.IsDragging());
    EXPECT_FALSE(model.DragOverRankButton(FLOP_BLOCK_UNPAIRED, 0, 1));
    // Ranks run from 0 for the ace to 12 for the two. With only K (1) on top, the middle row opens
    // from Q (2); Q is then its highest, so the bottom row opens from J (3).
    for (int r = 0; r < 13; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(model.GetRankButton(FLOP_BLOCK_UNPAIRED, 0, r).m_bSelected, r == 1);
        EXPECT_EQ(model.GetRankButton(FLOP_BLOCK_UNPAIRED, 1, r).m_bEnabled, r >= 2); // below K
        EXPECT_EQ(model.GetRankButton(FLOP_BLOCK_UNPAIRED, 2, r).m_bEnabled,
                  r >= 3); // below Q, the middle's highest
        EXPECT_TRUE(model.GetRankButton(FLOP_BLOCK_PAIRED, 0, r).m_bSelected);
    }
    // King-high unpaired flops: C(11, 2) x 4^3 rank-suit combinations.
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_UNPAIRED), 55 * 64);

    // Paired block: with no allowed higher rank the lower row keeps its state.
    for (int r = 0; r < 13; ++r)
        model.PressRankButton(FLOP_BLOCK_PAIRED, 0, r);
    // Each of the 13 presses toggled its own button, although no drag was ended in between.
    model.EndDrag();
    // Starts at the king, as no rank lies above the ace.
    for (int r = 1; r < 13; ++r)
        EXPECT_TRUE(model.GetRankButton(FLOP_BLOCK_PAIRED, 1, r).m_bEnabled) << r;
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_PAIRED), 0);

    // An unchecked kind disables its whole block.
    model.SetKindChecked(FLOP_BLOCK_UNPAIRED, false);
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int r = 0; r < 13; ++r)
            EXPECT_FALSE(model.GetRankButton(FLOP_BLOCK_UNPAIRED, nRow, r).m_bEnabled);
}

TEST(FlopFilterDialogModelTest, GapGridRefreshButtonsAndEnabling)
{
    CFlopFilterDialogModel model;
    model.Open(CAppSettings{}, "", "", "", "", "");
    // Nothing differs from the defaults yet, so there is nothing for these buttons to restore.
    for (int nButton = 5; nButton <= 12; ++nButton)
        EXPECT_FALSE(model.IsRefreshEnabled(nButton)) << nButton;
    // The label left of the first grid row: the five boxes with no gaps between middle and bottom card.
    model.ToggleGapRow(0);
    for (int g1 = 0; g1 < 5; ++g1)
        for (int g2 = 0; g2 < 5; ++g2)
            EXPECT_EQ(model.IsOptionChecked(GetGapOption(g1, g2)), g2 != 0);
    // Button 6 answers to the gap grid and 5 to the block around it, while 7 stays off because its
    // part was not touched.
    EXPECT_TRUE(model.IsRefreshEnabled(6));
    EXPECT_TRUE(model.IsRefreshEnabled(5));
    EXPECT_FALSE(model.IsRefreshEnabled(7));
    // The row toggle cleared box (0, 0), so four of these five are on. A toggle clears a line only
    // when it is fully on, as row 0 was above.
    model.ToggleGapColumn(0); // not all checked: all five checked
    for (int g2 = 0; g2 < 5; ++g2)
        EXPECT_TRUE(model.IsOptionChecked(GetGapOption(0, g2)));
    // Every gap box off: the unpaired box and the suit boxes count nothing.
    for (int o = FLOP_OPTION_FIRST_GAP; o <= FLOP_OPTION_LAST_GAP; ++o)
        model.SetOptionChecked(o, false);
    // An empty gap group passes no flop, and a suit box counts only flops the gap group passes, so
    // all of these fall to 0 although the suit boxes are still checked.
    EXPECT_EQ(model.GetKindValue(FLOP_BLOCK_UNPAIRED), 0);
    for (int o = 0; o < 3; ++o)
        EXPECT_EQ(model.GetOptionValue(o), 0);
    model.PressRankButton(FLOP_BLOCK_TRIPS, 0, 4);
    model.EndDrag();
    EXPECT_TRUE(model.IsRefreshEnabled(11));
    EXPECT_TRUE(model.IsRefreshEnabled(12));
    model.SetOptionChecked(FLOP_OPTION_PAIRED_WIDE_GAP, false);
    EXPECT_TRUE(model.IsRefreshEnabled(9));
    EXPECT_TRUE(model.IsRefreshEnabled(8));
    // Cleared by hand, so that the check after the loop shows Refresh setting it again.
    model.m_bModified = false;
    // 5, 8 and 11 restore one block each, which also turns off the narrower buttons numbered after
    // them.
    for (int nButton : {5, 8, 11})
        model.Refresh(nButton);
    EXPECT_TRUE(model.m_bModified);
    for (int nButton = 5; nButton <= 12; ++nButton)
        EXPECT_FALSE(model.IsRefreshEnabled(nButton)) << nButton;
    EXPECT_EQ(model.GetSelectedCount(), 22100);
    EXPECT_EQ(model.GetDefinitionText(), CFlopFilterPoolEntry().GetDefinitionText());
    // No flop selected: nothing to take.
    for (FlopFilterBlock nBlock : kBlocks)
        model.SetKindChecked(nBlock, false);
    EXPECT_EQ(model.GetSelectedCount(), 0);
    // A find result of 0 means that the text starts with this part; the rest of the line is not
    // compared.
    EXPECT_EQ(model.GetTotalsText(false).find("\x1b"
                                              "E0\x1b"
                                              "F (0%) flops total"),
              0u);
}

TEST(FlopFilterDialogModelTest, ResultHoldsTheSelectedFlopsOfTheShownTable)
{
    for (int bDistinct = 0; bDistinct < 2; ++bDistinct) {
        SCOPED_TRACE(bDistinct);
        const CAppSettings settings = DistinctSettings(bDistinct);
        CFlopFilterDialogModel model;
        std::string strMonotone(148, '1');
        strMonotone[1] = strMonotone[2] = '0';    // rainbow and two-tone off
        strMonotone[78] = strMonotone[124] = '0'; // no paired flops, no trips
        model.Open(settings, strMonotone, "", "Ah", "", "");
        FlopFilterResult result;
        model.FillResult(result);
        // Monotone flops: 4 x C(13, 3) in the full table (less those with Ah: C(12, 2)); 286 distinct.
        EXPECT_EQ(result.m_nResultCount, bDistinct ? 286 : 4 * 286 - 66);
        // The lists hold rank and suit in turn for the three cards, so equal odd lists mean one
        // suit. Ranks rise because the ace is 0 and the highest card comes first. Places after the
        // result count must hold -1, so no leftover cards can be taken for flops.
        for (int n = 0; n < kFlopCount; ++n) {
            const size_t i = static_cast<size_t>(n);
            if (n < result.m_nResultCount) {
                ASSERT_EQ(result.m_nResultCards[1][i], result.m_nResultCards[3][i]) << n;
                ASSERT_EQ(result.m_nResultCards[3][i], result.m_nResultCards[5][i]) << n;
                ASSERT_LT(result.m_nResultCards[0][i], result.m_nResultCards[2][i]) << n;
            } else {
                for (const auto& cards : result.m_nResultCards)
                    ASSERT_EQ(cards[i], -1) << n;
            }
        }
    }
}

TEST(FlopFilterDialogModelTest, StoredFiltersSaveDeleteAndChoose)
{
    CFlopFilterPool pool(0);
    pool.AddOrUpdate(std::string(148, '0'), "None");
    pool.AddOrUpdate("", "Everything ");
    // A filter that is not user-defined proposes "copy of" and its name, here without the trailing
    // blank; a user's own filter proposes its name as it is, so saving again overwrites it.
    pool.GetAt(0)->m_bUserDefined = 0;
    pool.GetAt(1)->m_bUserDefined = 0;
    CFlopFilterDialogModel model;
    model.Open(CAppSettings{}, "", "", "", "", "");
    model.SetFilterIndex(pool, 1);
    EXPECT_EQ(model.GetSaveProposal(pool), "copy of Everything");

    model.SetKindChecked(FLOP_BLOCK_TRIPS, false);
    // A new name goes to the end, so with two filters in the pool its place is 2. Saving also
    // makes it the current filter and clears the modified flag.
    const int nMine = model.SaveFilter(pool, "Mine");
    EXPECT_EQ(nMine, 2);
    EXPECT_FALSE(model.m_bModified);
    EXPECT_EQ(model.m_nFilterIndex, 2);
    EXPECT_EQ(pool.GetAt(2)->GetDefinitionText(), model.GetDefinitionText());
    EXPECT_EQ(model.GetSaveProposal(pool), "Mine");

    // Choosing a filter loads its text, here all "0", and marks the definition as modified again.
    model.ChooseFilter(*pool.GetAt(0));
    EXPECT_EQ(model.GetSelectedCount(), 0);
    EXPECT_TRUE(model.m_bModified);
    // Overwriting keeps the place.
    model.SetKindChecked(FLOP_BLOCK_TRIPS, true);
    EXPECT_EQ(model.SaveFilter(pool, "Mine"), 2);
    EXPECT_EQ(pool.GetCount(), 3);

    // Deleting the last filter shows and applies the first.
    EXPECT_FALSE(model.DeleteFilter(pool, 5));
    // The deleted filter was the current one, so the index falls back to 0 and the definition of
    // "None" is loaded with it, which selects no flop.
    EXPECT_TRUE(model.DeleteFilter(pool, 2));
    EXPECT_EQ(model.m_nFilterIndex, 0);
    EXPECT_EQ(model.GetSelectedCount(), 0);
    EXPECT_EQ(model.GetDefinitionText(), pool.GetAt(0)->GetDefinitionText());

    CFlopFilterPool empty(0);
    // An index outside the pool is accepted here and leads to an empty proposal.
    model.SetFilterIndex(empty, 3);
    EXPECT_EQ(model.GetSaveProposal(empty), "");
}

TEST(FlopFilterDialogModelTest, FlopListPagesAndProgress)
{
    CFlopFilterDialogModel model;
    model.Open(CAppSettings{}, "", "", "", "", "");
    int nListed = 0;
    std::vector<int> reports;
    // The callback runs once for each listed flop with the running count, and false stops the list
    // after that flop. At n = 120 it returns false, so flop 120 is still included.
    const std::string strList = model.BuildFlopList(FLOP_TEXT_PLAIN, 22100, nListed, [&](int n) {
        reports.push_back(n);
        return n < 120; // cancelled after 120
    });
    EXPECT_EQ(nListed, 120);
    EXPECT_EQ(reports.size(), 120u);
    // The table starts with the trip aces, suits in the order d, h, s, c. The 14 characters are
    // two flops of 6 and a separator of 2.
    EXPECT_EQ(strList.substr(0, 14), "AdAhAs, AdAhAc");
    EXPECT_EQ(
        CFlopFilterDialogModel::BuildFlopListPage("<style>x</style>", "AdAhAs"),
        "<HTML><BODY leftmargin=2 topmargin=2 rightmargin=2 bottommargin=2>\n<style>x</style>AdAhAs</font>\n"
        "</BODY></HTML>\n");
    // The last choice equals the size of the full table and so amounts to no limit.
    const int anLimits[] = {50, 100, 200, 500, 1000, 22100};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CFlopFilterDialogModel::GetShowOnlyLimit(i), anLimits[i]);
    // With "Show only" at 50 and more flops selected, the export holds the first 50.
    const std::string strExport = model.GetExportText(50);
    // 50 flops have 49 separators, and the export puts no line break between or after them.
    EXPECT_EQ(std::count(strExport.begin(), strExport.end(), ','), 49);
    EXPECT_EQ(strExport.find('\n'), std::string::npos);
}

} // namespace
