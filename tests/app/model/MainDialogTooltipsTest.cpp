/*
 * Builds dialog input in memory, hands it to the tooltip builders and looks for pieces of the HTML
 * they return, so markup that no check names may change freely. Range tooltips come from one row's
 * text, the known cards and, where present, the row's group records. Random-flop tooltips take a
 * smaller input of their own, which can be drawn from the same dialog input and is checked
 * separately.
 */
#include "app/model/MainDialogTooltips.h"

#include "controls/model/CardBitmapTags.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

namespace {
// The degree sign as two UTF-8 bytes. It stands between the fields of a group record and also
// after the last one, so records can be joined without another separator.
const std::string kDegree = "\xC2\xB0";

MainDialogInput RowInput(int nRow, const std::string& strText)
{
    MainDialogInput input;
    input.rows[nRow].strText = strText;
    input.rows[nRow].bActive = true;
    return input;
}

// Reads two characters per card, so "Ah7c2d" gives three cards. The parser's result is not looked
// at, so pass valid cards only.
std::vector<RangeCard> Cards(const std::string& strCards)
{
    std::vector<RangeCard> aCards;
    // Adding 1 to i instead of subtracting 1 from the size keeps an empty text from wrapping the
    // unsigned size; a single character left at the end is dropped.
    for (size_t i = 0; i + 1 < strCards.size(); i += 2) {
        RangeCard card;
        ParseCardText(std::string_view(strCards).substr(i, 2), card.m_nRank, card.m_nSuit);
        aCards.push_back(card);
    }
    return aCards;
}

// A group record: range, id, parent, colour (RRRGGGBBB), name, depth.
std::string Record(const std::string& strRange, int nId, const std::string& strColour,
                   const std::string& strName)
{
    // The parent is 0 in each record and the depth is 0 for id 0 and 1 otherwise, so the records
    // form one root with its groups directly below.
    return strRange + kDegree + std::to_string(nId) + kDegree + "0" + kDegree + strColour + kDegree +
           strName + kDegree + (nId == 0 ? "0" : "1") + kDegree;
}

size_t CountOf(const std::string& strText, const std::string& strPart)
{
    size_t nCount = 0;
    for (size_t nPos = strText.find(strPart); nPos != std::string::npos;
         nPos = strText.find(strPart, nPos + 1))
        ++nCount;
    return nCount;
}
} // namespace

TEST(MainDialogTooltipsTest, CountsBeforeAndAfterCardRemoval)
{
    struct Case
    {
        const char* pszRange;
        const char* pszKnown;
        const char* pszBase;
        const char* pszBest;
    };
    // Percentages here lose their trailing zeros: 12 / 1326 is 0.905 % and reads "0.9%", while the
    // group blocks further down print the same share as "0.90%". In the second case AA keeps 3
    // combinations and KK all 6, and 9 / 1176 gives 0.77 %.
    const Case aCases[] = {
        // A single hand with nothing known.
        {"AhKd", "", "Base count: <b>1</b>/1326 combinations in vacuum (<b>0.08%</b>)",
         "Best count: <b>1</b>/1326 combinations with card removal (<b>0.08%</b>)"},
        // AA loses the three combinations holding the ace of hearts; 49 cards leave 49 x 48 / 2 = 1176.
        {"AA, KK", "Ah7c2d", "Base count: <b>12</b>/1326 combinations in vacuum (<b>0.9%</b>)",
         "Best count: <b>9</b>/1176 combinations with card removal (<b>0.77%</b>)"},
        // Half weight: 6 x 0.5 = 3 combinations.
        {"50:QQ", "", "Base count: <b>3</b>/1326", "Best count: <b>3</b>/1326"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRange);
        const std::string strTip = BuildRangeTooltip(RowInput(0, c.pszRange), 0, Cards(c.pszKnown), {});
        EXPECT_NE(strTip.find(c.pszBase), std::string::npos) << strTip.substr(0, 400);
        EXPECT_NE(strTip.find(c.pszBest), std::string::npos);
        EXPECT_NE(strTip.find("matrix="), std::string::npos);
    }
}

TEST(MainDialogTooltipsTest, SingleHandShowsBothCardsAndRangesTheirText)
{
    const std::string strHand = BuildRangeTooltip(RowInput(0, "AhKd"), 0, {}, {});
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. The ace of hearts is passed as 0, 1 and the king of diamonds as 1, 0.
    EXPECT_EQ(strHand.rfind("<table align=left valign=middle><tr><td>Hand: " + GetCardBitmapTag(0, 1, 0) +
                                GetCardBitmapTag(1, 0, 0) + "</tr></td></table>",
                            0),
              0u);
    const std::string strRange = BuildRangeTooltip(RowInput(3, "QQ+,AKs"), 3, {}, {});
    EXPECT_EQ(strRange.rfind("Range: QQ+, AKs<br>", 0), 0u);
    // A long range is cut after 1,000 characters.
    std::string strLong;
    while (strLong.size() < 1200)
        strLong += "AA,";
    // The text is 400 copies of "AA,". Even if a blank is added after each of the 333 commas in
    // the first 1,000 characters, the prefix, text and dots take 7 + 1333 + 4 = 1344 characters,
    // below the bound of 1400.
    const std::string strCut = BuildRangeTooltip(RowInput(1, strLong), 1, {}, {});
    EXPECT_NE(strCut.find(" ...<br>"), std::string::npos);
    EXPECT_LT(strCut.find("<br>"), 1400u);
}

TEST(MainDialogTooltipsTest, NoTooltipForEmptyUntickedOrEmptyRanges)
{
    MainDialogInput unticked = RowInput(2, "AA");
    unticked.rows[2].bActive = false;
    // Covers an empty text, an unticked row, a text that yields no hands and a request for row 10
    // when only row 2 is filled.
    const struct
    {
        MainDialogInput input;
        int nRow;
    } aCases[] = {{RowInput(2, ""), 2}, {unticked, 2}, {RowInput(2, "xyz"), 2}, {RowInput(2, "AA"), 10}};
    for (const auto& c : aCases)
        EXPECT_EQ(BuildRangeTooltip(c.input, c.nRow, {}, {}), "");
}

TEST(MainDialogTooltipsTest, OneBlockPerGroupWithARangeNamesEscaped)
{
    // Whole range and two groups.
    const std::string strRecords = Record("AA,KK,AKs", 0, "192192192", "All") +
                                   Record("AA,KK", 1, "255000000", "Value <top>") +
                                   Record("AKs", 2, "000128255", "Bluffs");
    MainDialogInput input = RowInput(0, "AA,KK,AKs");
    input.rows[0].strGroupedRange = strRecords;
    const std::string strTip = BuildRangeTooltip(input, 0, {}, {});
    // Three records give two blocks: the one with id 0 is the whole range and gets none of its
    // own. The total is 6 + 6 + 4 = 16 combinations, of which the first group holds the 12 of AA
    // and KK.
    EXPECT_EQ(CountOf(strTip, "<hr><br><font color="), 2u);
    // Red lowered by 50: #cd0000; the name escaped.
    EXPECT_NE(strTip.find("<font color=#cd0000><b>Value &lt;top&gt;: </b></font>AA, KK<br>"),
              std::string::npos);
    // 12 of 16 combinations; 12 x 100 / 1326 = 0.90.
    EXPECT_NE(strTip.find("<b>12</b>/16 combinations (<b>75.00%</b> of entire range, <b>0.90%</b> of all"),
              std::string::npos);
    // A division by 0 prints 0; a plain text has no groups.
    EXPECT_NE(BuildGroupInfoHtml(strRecords, 0, kNoRankings).find("(<b>0.00%</b> of entire range"),
              std::string::npos);
    EXPECT_EQ(BuildGroupInfoHtml("AA,KK", 16, kNoRankings), "");
}

// A group holding a percentage counts the classes the row's ranking choice reads for it, as the row does.
TEST(MainDialogTooltipsTest, GroupPercentagesCountTheClassesOfTheChoice)
{
    // 1 % of 1326 is 13.26 combinations. AA and KK make only 12, so QQ is needed too and the count
    // is 18. Both records hold the same text, hence 100 % of the entire range.
    const std::string strRecords = Record("1%", 0, "192192192", "All") + Record("1%", 1, "255000000", "Top");
    MainDialogInput input = RowInput(0, "1%");
    input.rows[0].strGroupedRange = strRecords;
    RangeTooltipSettings settings;
    settings.ranking = PairRankingChoice(); // "1%" is QQ+: 18 combinations, 1.36 % of all
    EXPECT_NE(BuildRangeTooltip(input, 0, {}, settings)
                  .find("<b>18</b>/18 combinations (<b>100.00%</b> of entire range, <b>1.36%</b> of all"),
              std::string::npos);
}

TEST(MainDialogTooltipsTest, RandomFlopTooltipCountsTheFlopsLeft)
{
    struct Case
    {
        RandomFlopTooltipInput tip;
        int nKnown;
        const char* pszEnd;
    };
    RandomFlopTooltipInput filtered;
    filtered.bFilterActive = true;
    filtered.nFilterFlops = 120;
    // The values are player cards, dead cards, turn, river, filter flag and filter count. With no
    // card known, C(52, 3) = 22100 flops are left; an active filter puts its own count in front of
    // that number instead of replacing it.
    const Case aCases[] = {
        {{}, 0, "All available 22100 flops used"},
        // 3 known cards: C(49, 3) = 18424.
        {{"AhKd", "2c", "", "", false, 0}, 3, "All available 18424 flops used"},
        // Turn and river as well: C(47, 3) = 16215.
        {{"AhKd", "2c", "3s", "4s", false, 0}, 5, "All available 16215 flops used"},
        {filtered, 0, "<b>120</b> of 22100 available flops used by flop filter"},
    };
    for (const Case& c : aCases) {
        // Starts at -1, which no case expects, so a count that is never written shows up.
        int nKnown = -1;
        const std::string strTip = BuildRandomFlopTooltip(c.tip, nKnown);
        EXPECT_EQ(nKnown, c.nKnown);
        // Compares only the end of the tip. A tip shorter than the expected end would wrap the
        // subtraction, and substr would throw.
        EXPECT_EQ(strTip.substr(strTip.size() - std::string(c.pszEnd).size()), c.pszEnd);
    }
    int nKnown = 0;
    const std::string strEmpty = BuildRandomFlopTooltip({}, nKnown);
    EXPECT_NE(strEmpty.find("<b>Known player cards:</b> &lt;no cards&gt;"), std::string::npos);
    EXPECT_NE(strEmpty.find("<b>Known turn card:</b> &lt;no card&gt;"), std::string::npos);
    // 50 known cards leave two in the deck, too few for a flop.
    EXPECT_EQ(CountAvailableFlops(50), 0);
}

TEST(MainDialogTooltipsTest, RandomFlopInputTakesTickedSingleHandsDeadCardsAndStreets)
{
    // Only row 0 may supply player cards: row 1 is ticked but holds a range, and row 2 holds a
    // single hand but is unticked. The dead cards lose their blank, and a river text that is no
    // card becomes empty.
    MainDialogInput input = RowInput(0, "AhKd");
    input.rows[1].strText = "QQ+";
    input.rows[1].bActive = true;
    input.rows[2].strText = "7c7d";
    input.rows[2].bActive = false;
    input.strDead = "2c 3c";
    input.bDeadUsed = true;
    input.strTurn = "Ts";
    input.strRiver = "x";
    const RandomFlopTooltipInput tip = MakeRandomFlopTooltipInput(input);
    EXPECT_EQ(tip.strPlayerCards, "AhKd");
    EXPECT_EQ(tip.strDeadCards, "2c3c");
    EXPECT_EQ(tip.strTurn, "Ts");
    EXPECT_EQ(tip.strRiver, "");
    // The K has no suit after it, so only the ace gets a picture.
    EXPECT_EQ(CardsToSmallPictureTags("AhK"), GetSmallCardBitmapTag(0, 1));
}
