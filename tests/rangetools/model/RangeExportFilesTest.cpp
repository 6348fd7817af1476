/*
 * Pins the exact text of the range exports: a CSV table with one line per combination, and a range
 * tree file with one leading dot per level. The CSV tests split the result of BuildMatrixCsv with
 * Lines and compare lines by index; the round trip sends a table through IsCsvRangeText,
 * ConvertCsvRangeText and SetText into a second range. The tree text from BuildRangeFileText goes
 * on to EncodeRangeFile, which turns UTF-8 into UTF-16 with the low byte first. The last test
 * covers joining and splitting export paths.
 */
#include "rangetools/model/RangeExportFiles.h"

#include "core/range/HandRangeBase.h"
#include "rangetools/model/PastedRangeFormats.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& strText)
{
    std::vector<std::string> aLines;
    size_t nStart = 0;
    // The condition stores where the break starts, and the step jumps over both its characters.
    // When no break is left, nStart lies just past the last one.
    for (size_t nEnd; (nEnd = strText.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        aLines.push_back(strText.substr(nStart, nEnd - nStart));
    EXPECT_EQ(nStart, strText.size()); // every line ends with CR LF
    return aLines;
}

TEST(MatrixCsvTest, OrderOfTheUnfilteredTable)
{
    CHandRangeBase range;
    const std::vector<std::string> aLines = Lines(BuildMatrixCsv(range, {false, false, false, 0}));
    // No combination is marked, yet with the third option false each of the 52 x 51 / 2 = 1326
    // combinations gets a line after the header.
    ASSERT_EQ(aLines.size(), 1U + 1326U);
    EXPECT_EQ(aLines[0], "Combo");
    EXPECT_EQ(aLines[1], "AhAd");
    const char* const apszAces[] = {"AhAd", "AsAd", "AsAh", "AcAd", "AcAh", "AcAs", "AdKh"};
    for (size_t i = 0; i < std::size(apszAces); ++i)
        EXPECT_EQ(aLines[1 + i], apszAces[i]);
    // 1 header + 6 lines of AA + 12 of offsuit AK put the first offsuit AQ line at index 19.
    EXPECT_EQ(aLines[19], "AdQh");
    // The ace's 6 + 12 x 12 = 150 lines end with the offsuit A2 ones; the suited AK ones follow.
    EXPECT_EQ(aLines[139], "Ad2h");
    EXPECT_EQ(aLines[150], "Ac2s");
    const char* const apszSuited[] = {"KdAd", "KhAh", "KsAs", "KcAc"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(aLines[151 + i], apszSuited[i]);
    EXPECT_EQ(aLines.back(), "2c2s");
}

TEST(MatrixCsvTest, ColumnsFollowTheBoxesAndTheRangesValues)
{
    CHandRangeBase range;
    range.SetText("AA,50:KK", kNoRankings);
    struct Case
    {
        bool bWeights, bEV, bOnlyMarked, bHasValues;
        const char* pszHeader;
        size_t nLines;
        const char* pszFirst;
    };
    const Case aCases[] = {
        // The EV with Decimals 0: 2.5 rounds half to even.
        {true, true, true, true, "Combo,Weight,EV", 12, "AhAd,1,2"},
        {false, true, true, true, "Combo,EV", 12, "AhAd,2"},
        {true, true, true, false, "Combo,Weight", 12, "AhAd,1"}, // no values: no EV column
        {false, false, true, false, "Combo", 12, "AhAd"},
        {true, false, false, false, "Combo,Weight", 1326, "AhAd,1"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHeader);
        // The cases share one range, so the flag is set anew for each. The EV column needs both
        // its box and this flag.
        range.m_bHasValues = c.bHasValues ? 1 : 0;
        // Rank 0 with suit 1 and rank 0 with suit 0 is AhAd, the first line of the table, so
        // pszFirst shows this value.
        range.SetComboValue(0, 1, 0, 0, 2.5);
        const std::vector<std::string> aLines =
            Lines(BuildMatrixCsv(range, {c.bWeights, c.bEV, c.bOnlyMarked, 0}));
        EXPECT_EQ(aLines[0], c.pszHeader);
        EXPECT_EQ(aLines.size() - 1, c.nLines);
        EXPECT_EQ(aLines[1], c.pszFirst);
    }
    // KK at 50 %: 0.5 even with Decimals 0 (two more decimals than the setting).
    range.m_bHasValues = 0;
    const std::vector<std::string> aLines = Lines(BuildMatrixCsv(range, {true, false, true, 0}));
    // Six AA lines come before the first KK one. The expected text has 8 characters but 9 are
    // taken, so a longer number such as 0.50 would fail.
    EXPECT_EQ(aLines[7].substr(0, 9), "KhKd,0.5");
    CHandRangeBase empty;
    EXPECT_EQ(BuildMatrixCsv(empty, {false, false, true, 0}), "Combo\r\n");
}

TEST(MatrixCsvTest, AFullWeightedTableReadsBackToTheSameWeights)
{
    CHandRangeBase range;
    range.SetText("random", kNoRankings);
    int n = 0;
    // Of the 52 x 52 = 2704 ordered pairs IsValidCombo lets 1326 through, the number of two-card
    // hands, which the assertion on n confirms.
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2)) {
                        range.SetComboWeight(r1, s1, r2, s2, 25.0 * (n % 4 + 1)); // 25, 50, 75, 100
                        // Values from -3 to 3 fill the EV column, so the way back must not mistake
                        // a zero or negative EV for a weight.
                        range.SetComboValue(r1, s1, r2, s2, n % 7 - 3.0);
                        ++n;
                    }
    range.m_bHasValues = 1;
    ASSERT_EQ(n, 1326);
    const std::string strCsv = BuildMatrixCsv(range, {true, true, false, 0});
    ASSERT_TRUE(IsCsvRangeText(strCsv, FormatOptions{}, {}));
    CHandRangeBase readBack;
    readBack.SetText(ConvertCsvRangeText(strCsv), kNoRankings);
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2)) {
                        ASSERT_TRUE(readBack.GetComboFlag(r1, s1, r2, s2));
                        ASSERT_DOUBLE_EQ(readBack.GetComboWeight(r1, s1, r2, s2),
                                         range.GetComboWeight(r1, s1, r2, s2))
                            << r1 << s1 << r2 << s2;
                    }
}

TEST(RangeFileTest, FolderWithARangeAndATwoLineNoteAsUtf16Bytes)
{
    // The first number is the depth, written as that many dots; the second tells a folder (2) from
    // a range (3) and an entry under a range (4). The fourth field is the tail cut from the name,
    // so "Small (16 combos)" is written as "Small".
    const std::vector<RangeFileItem> aItems = {
        {1, 2, "Limp", "", "", ""},
        {2, 3, "Small (16 combos)", " (16 combos)", "22-55", "first\r\nsecond"},
        {2, 3, "Empty", "", "", ""},   // no range text: not written
        {2, 4, "entry", "", "AA", ""}, // listed under a range: not written
    };
    int nRanges = -1;
    const std::string strText = BuildRangeFileText(aItems, nRanges);
    EXPECT_EQ(strText, "[Userdefined]\n.Limp\n..Small {22-55}{first~second}\n");
    EXPECT_EQ(nRanges, 1);
    const std::string strBytes = EncodeRangeFile(strText);
    ASSERT_EQ(strBytes.size(), 2 * strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        EXPECT_EQ(strBytes[2 * i], strText[i]);
        EXPECT_EQ(strBytes[2 * i + 1], '\0');
    }
    // The length 4 is passed because the literal holds NUL bytes; without it the string would end
    // at the first one.
    EXPECT_EQ(strBytes.substr(0, 4), std::string("[\0U\0", 4)); // no byte-order mark

    // A bare line break in a note would end the line: it becomes "~" too; "°" is one UTF-16 unit.
    const std::string strNote = BuildRangeFileText({{1, 3, "N", "", "AA\xC2\xB0", "a\nb"}}, nRanges);
    EXPECT_EQ(strNote, "[Userdefined]\n.N {AA\xC2\xB0}{a~b}\n");
    EXPECT_EQ(EncodeRangeFile("\xC2\xB0"), std::string("\xB0\0", 2));
    EXPECT_EQ(BuildRangeFileText({}, nRanges), "[Userdefined]\n");
    EXPECT_EQ(nRanges, 0);
}

TEST(RangeFileTest, ExportPaths)
{
    // The arguments are folder, file name, documents folder and default name; an empty folder or
    // name falls back to its default. If both folders are empty, the bare name results, without a
    // leading slash.
    EXPECT_EQ(GetExportPath("", "", "/home/u/Documents", "x.hr"), "/home/u/Documents/x.hr");
    EXPECT_EQ(GetExportPath("/tmp", "", "/home/u/Documents", "x.hr"), "/tmp/x.hr");
    EXPECT_EQ(GetExportPath("", "mine.hr", "", "x.hr"), "mine.hr");
    std::string strFolder, strName;
    EXPECT_TRUE(SplitExportPath("/a/b/c.csv", strFolder, strName));
    EXPECT_EQ(strFolder, "/a/b");
    EXPECT_EQ(strName, "c.csv");
    EXPECT_TRUE(SplitExportPath("C:\\x\\y.hr", strFolder, strName));
    EXPECT_EQ(strName, "y.hr");
    EXPECT_FALSE(SplitExportPath("plain.hr", strFolder, strName));
}

} // namespace
