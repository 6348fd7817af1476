/*
 * Follows a high score list from its text file to the place a new score would take. Lines are
 * parsed into records whose points remain text, sorting and ranking read those points as numbers,
 * and the last tests build the ordinals and the encoded addresses. FindScoreRank needs a list that
 * is already sorted from high to low.
 */
#include "trainers/model/SnakeScores.h"

#include <gtest/gtest.h>

namespace {

// Records p0, p1 and so on in the order given; nothing is sorted here, so callers that rank must
// pass falling points.
std::vector<SnakeScoreRecord> Scores(std::initializer_list<int> points)
{
    std::vector<SnakeScoreRecord> records;
    int n = 0;
    for (int nPoints : points)
        records.push_back({"p" + std::to_string(n++), std::to_string(nPoints), ""});
    return records;
}

TEST(SnakeScoresTest, ParsingSkipsLinesWithoutTwoCommasAndKeepsTheThirdField)
{
    // CR LF, a lone LF and a lone CR all end a line. Only the first two commas split, so the third
    // field keeps its own, and blanks at both ends of the line are dropped. An empty name is
    // accepted as long as both commas are there.
    const std::vector<SnakeScoreRecord> records =
        ParseSnakeScores("  Anna,42,abc,def \r\nbroken line\r\nBob,7\r\nC\xe9line,99,x\n\r\n,5,\r");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].strName, "Anna");
    EXPECT_EQ(records[0].strPoints, "42");
    EXPECT_EQ(records[0].strThird, "abc,def");
    EXPECT_EQ(records[1].strName, "C\xc3\xa9line"); // Windows-1252 read as UTF-8
    EXPECT_EQ(records[2].strName, "");
    EXPECT_EQ(records[2].strPoints, "5");
}

TEST(SnakeScoresTest, ParsingStopsAtAThousandRecords)
{
    // More lines than the limit, each ended by a lone CR: the surplus is dropped and the records
    // before it are kept.
    std::string strText;
    for (int i = 0; i < 1500; ++i)
        strText += "n,1,x\r";
    EXPECT_EQ(ParseSnakeScores(strText).size(), kMaxSnakeScores);
}

TEST(SnakeScoresTest, SortingByPointsThenName)
{
    // As text "9" would come before "100" and "10"; as numbers it comes after them. The tie at 10
    // is settled by name, and empty points go last.
    std::vector<SnakeScoreRecord> records = {
        {"zed", "10", ""}, {"amy", "9", ""}, {"bob", "10", ""}, {"empty", "", ""}, {"ann", "100", ""}};
    SortHighScores(records);
    std::vector<std::string> names;
    for (const SnakeScoreRecord& record : records)
        names.push_back(record.strName);
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob", "zed", "amy", "empty"}));
}

TEST(SnakeScoresTest, RankIsTheFirstPlaceAtMostTheScore)
{
    const std::vector<SnakeScoreRecord> ten = Scores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    EXPECT_EQ(FindScoreRank(ten, 10), 10); // equal to the 10th: ahead of it
    EXPECT_EQ(FindScoreRank(ten, 9), 11);
    EXPECT_EQ(FindScoreRank(ten, 500), 1);
    EXPECT_EQ(FindScoreRank({}, 3), 1);
    // In a full list a score below every entry gets 0, which means no place, whereas the ten-entry
    // list still offers place 11. A tie goes ahead of all its equals, hence place 1 for 50.
    std::vector<SnakeScoreRecord> full(kMaxSnakeScores, SnakeScoreRecord{"x", "50", ""});
    EXPECT_EQ(FindScoreRank(full, 49), 0);
    EXPECT_EQ(FindScoreRank(full, 50), 1);
}

TEST(SnakeScoresTest, Ordinals)
{
    // The last two digits decide first: 11, 12, 13 and 111 take "th" although they end in 1, 2 or
    // 3.
    const std::pair<int, const char*> aCases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                  {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                  {22, "22nd"}, {23, "23rd"}, {51, "51st"}, {111, "111th"}};
    for (const auto& [n, pszText] : aCases)
        EXPECT_EQ(FormatOrdinal(n), pszText);
}

TEST(SnakeScoresTest, AddressesEncodeEveryQueryValue)
{
    // A raw & or # in a name would end the value or the whole query, and a space becomes %20, not
    // a plus sign. Characters beyond ASCII are encoded byte by byte from their UTF-8 form.
    EXPECT_EQ(BuildScoreFileUrl("http://h:1", "20x10.score"), "http://h:1/snake/20x10.score");
    EXPECT_EQ(BuildAppendScoreUrl("http://h:1", "30x20.score", "Tom & Jerry #1", 42, "00ff"),
              "http://h:1/snake/appendscore.php?fn=30x20.score&na=Tom%20%26%20Jerry%20%231&pt=42&mc=00ff");
    EXPECT_EQ(PercentEncode("\xc3\xa9=?"), "%C3%A9%3D%3F");
}

} // namespace
