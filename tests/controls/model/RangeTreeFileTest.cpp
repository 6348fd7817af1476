/*
 * Checks the text format of the range trees, from single lines up to whole files. A line carries
 * its depth as leading dots, then a label, a range in braces and a note in a second pair of
 * braces. User lines are parsed, formatted, encoded to bytes and split again, and these directions
 * must undo each other, while lines in the older form must still give the same fields. Predefined
 * lines add an image mark and are read from one section of an ini file. Only that last test
 * touches the disk, in a scratch folder.
 */
#include "controls/model/RangeTreeFile.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

TEST(RangeTreeFileTest, LineBodiesSplitIntoLabelRangeAndComment)
{
    struct Case
    {
        const char* pszBody;
        const char* pszLabel;
        const char* pszRange;
        const char* pszComment;
    };
    // The range runs from the first "{" to the next "}", or to the end of the text when it is not
    // closed. A note counts only if its own "{" follows; other text after the range is dropped. In
    // the note "~" stands for CR LF. The literals with \xB0 are cut into pieces because a hex
    // escape takes in every hex digit after it, so "\xB0" followed by "0" in one literal would be
    // a single escape.
    const Case cases[] = {
        {"AA {AA}", "AA", "AA", ""},
        {"Open UTG {77+,AJs+,KQs,AQo+}{tight~second line}", "Open UTG", "77+,AJs+,KQs,AQo+",
         "tight\r\nsecond line"},
        {"Folder", "Folder", "", ""},
        {"  Padded folder  ", "Padded folder", "", ""},
        {"Unclosed {AA,KK", "Unclosed", "AA,KK", ""},
        {"{KK}", "", "KK", ""},
        // The character before "{" is taken for the writer's blank.
        {"Tight{QQ+}", "Tigh", "QQ+", ""},
        {"Note {AA}{unclosed note", "Note", "AA", "unclosed note"},
        {"Text {AA} tail without note", "Text", "AA", ""},
        {"Grouped {AA,KK\xC2\xB0"
         "0\xC2\xB0"
         "0\xC2\xB0  0  0  0\xC2\xB0"
         "All\xC2\xB0"
         "0\xC2\xB0}",
         "Grouped",
         "AA,KK\xC2\xB0"
         "0\xC2\xB0"
         "0\xC2\xB0  0  0  0\xC2\xB0"
         "All\xC2\xB0"
         "0\xC2\xB0",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszBody);
        std::string strLabel, strRange, strComment;
        ParseRangeTreeLineBody(c.pszBody, strLabel, strRange, strComment);
        EXPECT_EQ(strLabel, c.pszLabel);
        EXPECT_EQ(strRange, c.pszRange);
        EXPECT_EQ(strComment, c.pszComment);
    }
}

TEST(RangeTreeFileTest, PredefinedLinesTakeDepthAndImageMark)
{
    struct Case
    {
        const char* pszLine;
        bool bItem;
        int nDepth;
        const char* pszLabel;
        const char* pszRange;
        int nImage;
    };
    // The dots give the depth, and "!" ends the text that is parsed: it is cut off with everything
    // after it. So "{AA}!2 {KK}" gives range AA and image 2, and the second range is lost. Without
    // a digit behind the mark the image stays -1, yet the mark is still removed. A line of blanks
    // is no item, while "none" is a label like any other.
    const Case cases[] = {
        {"....Deep folder!3", true, 4, "Deep folder", "", 3},
        {"..UTG {77+,AJs+}   ", true, 2, "UTG", "77+,AJs+", -1},
        {".Mark without digit {AA}!x", true, 1, "Mark without digit", "AA", -1},
        {"Everything after the mark goes {AA}!2 {KK}", true, 0, "Everything after the mark goes", "AA", 2},
        {"none", true, 0, "none", "", -1},
        {"   ", false, 0, "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        RangeTreeLine line;
        ASSERT_EQ(ParsePredefinedLine(c.pszLine, line), c.bItem);
        // For a line that is no item only the return value is checked, not what the record holds
        // afterwards.
        if (!c.bItem)
            continue;
        EXPECT_EQ(line.nDepth, c.nDepth);
        EXPECT_EQ(line.strLabel, c.pszLabel);
        EXPECT_EQ(line.strRange, c.pszRange);
        EXPECT_EQ(line.nImage, c.nImage);
    }
}

TEST(RangeTreeFileTest, UserLinesSkipHeaderAndRenameTheOldRootLine)
{
    RangeTreeLine line;
    // The section header and blank lines give no item, so a caller has to test the result before
    // using the record.
    EXPECT_FALSE(ParseUserLine("[Userdefined]\n", "User-defined ranges", line));
    EXPECT_FALSE(ParseUserLine(" \t\n", "User-defined ranges", line));
    // The second argument is the label for the user root. It replaces the lower-case text, so this
    // line comes back with the capital U.
    ASSERT_TRUE(ParseUserLine("user-defined ranges\n", "User-defined ranges", line));
    EXPECT_EQ(line.strLabel, "User-defined ranges");
    EXPECT_EQ(line.nDepth, 0);
    // Only the exact text is renamed.
    ASSERT_TRUE(ParseUserLine("User-Defined Ranges\n", "User-defined ranges", line));
    EXPECT_EQ(line.strLabel, "User-Defined Ranges");
    // Blanks before the dots do not hide the depth, and the CR LF at the end does not get into the
    // note.
    ASSERT_TRUE(ParseUserLine("  ..AA {AA}{my note}\r\n", "x", line));
    EXPECT_EQ(line.nDepth, 2);
    EXPECT_EQ(line.strLabel, "AA");
    EXPECT_EQ(line.strRange, "AA");
    EXPECT_EQ(line.strComment, "my note");
}

TEST(RangeTreeFileTest, UserLinesAreWrittenWithDotsBracesAndTildes)
{
    struct Case
    {
        RangeTreeLine line;
        const char* pszExpected;
    };
    // Characters that the reader would take as syntax are written as the escape character 0x1B and
    // two hex digits: "a\nb\rc" becomes a, 1B 0A, b, 1B 0D, c. A CR LF pair in a note is written
    // as "~", so a real "~" has to be escaped as 7E. Of the dots in a label only a leading one
    // needs this, as it would add to the depth. A note without a range is preceded by an empty
    // "{}", or it would be read back as the range.
    const Case cases[] = {
        {{0, "User-defined ranges", "", "", -1}, "User-defined ranges"},
        {{2, "AA", "AA", "", -1}, "..AA {AA}"},
        {{1, "Steal", "A2s+,K9s+", "first\r\nsecond", -1}, ".Steal {A2s+,K9s+}{first~second}"},
        // A lone line break would cut the line in two: escaped, as is what the reader takes as syntax.
        {{1, "Odd", "KK", "a\nb\rc", -1},
         ".Odd {KK}{a\x1B"
         "0Ab\x1B"
         "0Dc}"},
        {{1, "Folder", "", "note", -1}, ".Folder {}{note}"},
        // Alone on its line this would read as the root of older files.
        {{0, "user-defined ranges", "", "", -1}, "user-defined ranges {}"},
        {{1, ".hidden {x} ~", "", "", -1},
         ".\x1B"
         "2Ehidden \x1B"
         "7Bx\x1B"
         "7D \x1B"
         "7E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(FormatUserLine(c.line), c.pszExpected);
    }
}

TEST(RangeTreeFileTest, EveryUserItemReadsBackAsWritten)
{
    // Each entry holds something that could be mistaken for syntax: leading dots, braces, tildes,
    // outer blanks, lone line breaks, the section header, the old root text, or text that itself
    // looks like an escape. Wholly empty items must survive as well, at depth 0 and at depth 1.
    const RangeTreeLine lines[] = {
        {1, "Folder", "", "note", -1},           // once read back as label "Folde", range "note"
        {1, ".starts with a dot", "AA", "", -1}, // once one level deeper
        {2, "a{b}c~d", "KK{", "x}y{z~w", -1},
        {1, "  padded\t", " QQ ", " lead and trail ", -1},
        {1, "", "", "", -1},
        {0, "", "", "", -1},
        {1, "[Userdefined]", "", "", -1},
        {0, "user-defined ranges", "", "", -1},
        {1, "user-defined ranges", "", "", -1},
        {1,
         "esc \x1B"
         "41 kept",
         "", "cr\r lf\n crlf\r\n tilde~", -1},
        {3, "J\xC3\xBCrgen \xE2\x99\xA5", "AKs,50:AQs", "", -1},
        {1, "\xEF\xBB\xBF\xEF\xBB\xBFmarks", "", "", -1}, // U+FEFF inside the file is text, not a mark
    };
    for (const RangeTreeLine& line : lines) {
        const std::string strLine = FormatUserLine(line);
        SCOPED_TRACE(strLine);
        bool bBom = false;
        // The line also goes through the file bytes, byte order mark included. Getting exactly one
        // piece back shows that no raw line feed from a label or note was left in the written
        // line.
        const std::vector<UserRangeFilePiece> pieces =
            SplitUserRangeFile(EncodeUserRangeFile(strLine + "\n", true), bBom);
        ASSERT_EQ(pieces.size(), 1u);
        RangeTreeLine read;
        ASSERT_TRUE(ParseUserLine(pieces[0].strText, "Root", read));
        EXPECT_EQ(read.nDepth, line.nDepth);
        EXPECT_EQ(read.strLabel, line.strLabel);
        EXPECT_EQ(read.strRange, line.strRange);
        EXPECT_EQ(read.strComment, line.strComment);
    }
}

TEST(RangeTreeFileTest, OlderLinesReadAsBefore)
{
    struct Case
    {
        const char* pszLine;
        int nDepth;
        const char *pszLabel, *pszRange, *pszComment;
    };
    // These lines were not written with the present escapes. A backslash is plain text, and 1B
    // followed by 8E is left in the label unchanged. The character before "{" is still dropped, so
    // ".Folder{note}" loses its "r" and takes the note as its range.
    const Case cases[] = {
        {".Folder{note}", 1, "Folde", "note", ""}, // what older versions wrote for a note without range
        {"..AA {AA}{one~two}", 2, "AA", "AA", "one\r\ntwo"},
        {"...Deep", 3, "Deep", "", ""},
        {".a\\b {x}", 1, "a\\b", "x", ""},
        {".J\xC3\xBCrgen\xC3\xBC{x}", 1, "J\xC3\xBCrgen", "x", ""}, // a whole character goes, not a byte
        {".\x1B"
         "8Ex {y}",
         1,
         "\x1B"
         "8Ex",
         "y", ""}, // no escape of ours: kept as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        RangeTreeLine line;
        ASSERT_TRUE(ParseUserLine(c.pszLine, "Root", line));
        EXPECT_EQ(line.nDepth, c.nDepth);
        EXPECT_EQ(line.strLabel, c.pszLabel);
        EXPECT_EQ(line.strRange, c.pszRange);
        EXPECT_EQ(line.strComment, c.pszComment);
    }
}

TEST(RangeTreeFileTest, UserFileSplitsIntoPiecesWithOffsets)
{
    const std::string strText = "[Userdefined]\nRoot\n.AA {AA}\n.Last";
    for (bool bBom : {true, false}) {
        SCOPED_TRACE(bBom);
        std::string bytes = EncodeUserRangeFile(strText, bBom);
        // Starts with the wrong answer, so the check below passes only if SplitUserRangeFile sets
        // the flag in both rounds.
        bool bHasBom = !bBom;
        std::vector<UserRangeFilePiece> pieces = SplitUserRangeFile(bytes, bHasBom);
        EXPECT_EQ(bHasBom, bBom);
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_EQ(pieces[0].strText, "[Userdefined]\n");
        EXPECT_EQ(pieces[2].strText, ".AA {AA}\n");
        EXPECT_EQ(pieces[3].strText, ".Last"); // a last line without a line feed counts
        EXPECT_EQ(pieces[3].nEndOffset, bytes.size());
        // Offsets count bytes from the start of the file, with the mark included. The header line
        // has 14 characters of two bytes each, so its piece ends at 28, or at 30 behind the two
        // bytes of the mark.
        EXPECT_EQ(pieces[0].nEndOffset, (bBom ? 2u : 0u) + 2 * 14);

        // An odd last byte is no character: the same pieces come back.
        bytes.push_back('X');
        pieces = SplitUserRangeFile(bytes, bHasBom);
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_EQ(pieces[3].strText, ".Last");
    }
}

TEST(RangeTreeFileTest, OverLongLinesComeInPieces)
{
    // Ten units more than one piece can hold. With plain ASCII letters the length of the text in
    // bytes equals its number of units, which the size check below relies on.
    const std::string strLong(kUserLinePieceUnits + 10, 'A');
    bool bBom = false;
    const std::vector<UserRangeFilePiece> pieces =
        SplitUserRangeFile(EncodeUserRangeFile(strLong + "\nNext\n", false), bBom);
    // The long line gives two pieces, the second with the ten remaining letters and the line feed,
    // and "Next" starts a piece of its own. Nothing is lost, but a piece is not necessarily a
    // whole line.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].strText.size(), kUserLinePieceUnits);
    EXPECT_EQ(pieces[1].strText, std::string(10, 'A') + "\n");
    EXPECT_EQ(pieces[2].strText, "Next\n");
}

TEST(RangeTreeFileTest, LinesRoundTripThroughTheFileBytes)
{
    const RangeTreeLine lines[] = {
        {0, "User-defined ranges", "", "", -1},
        {1, "Cash 6-max", "", "", -1},
        {2, "BTN open", "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,86s+,75s+,65s,54s,A7o+,KTo+,QTo+,JTo",
         "wider vs weak blinds", -1},
        {2, "Grouped \xC3\xA9t\xC3\xA9",
         "AA,KK\xC2\xB0"
         "0\xC2\xB0"
         "0\xC2\xB0  0  0  0\xC2\xB0"
         "All\xC2\xB0"
         "0\xC2\xB0",
         "two\r\nlines", -1},
        {1, "Empty folder", "", "", -1},
    };
    std::string strText = std::string(kUserFileHeader) + "\n";
    for (const RangeTreeLine& line : lines)
        strText += FormatUserLine(line) + "\n";
    const std::string bytes = EncodeUserRangeFile(strText, true);

    bool bBom = false;
    // The header gives no item when parsed, so it is added by hand here; otherwise the rebuilt
    // bytes could not equal the first ones.
    std::string strRebuilt = std::string(kUserFileHeader) + "\n";
    size_t i = 0;
    for (const UserRangeFilePiece& piece : SplitUserRangeFile(bytes, bBom)) {
        RangeTreeLine line;
        if (!ParseUserLine(piece.strText, "User-defined ranges", line))
            continue;
        // Has to come before lines[i] is read, since a surplus item would index past the end of
        // the array.
        ASSERT_LT(i, std::size(lines));
        EXPECT_EQ(line.nDepth, lines[i].nDepth);
        EXPECT_EQ(line.strLabel, lines[i].strLabel);
        EXPECT_EQ(line.strRange, lines[i].strRange);
        EXPECT_EQ(line.strComment, lines[i].strComment);
        strRebuilt += FormatUserLine(line) + "\n";
        ++i;
    }
    // The loop alone would not notice items missing at the end.
    EXPECT_EQ(i, std::size(lines));
    // Uses the flag found while splitting, so the comparison covers the mark too.
    EXPECT_EQ(EncodeUserRangeFile(strRebuilt, bBom), bytes);
}

TEST(RangeTreeFileTest, ParentOfALineIsFoundByClimbingFromTheLastItem)
{
    struct Case
    {
        int nLastDepth;
        int nDepth;
        int nSteps;
    };
    // The number of steps is the last depth minus the new depth plus one, but not below 0. From
    // depth 3 to depth 1 that is 3 steps up, and a sibling needs 1. A deeper line needs none and
    // goes below the last item, even when it skips levels, as from 1 to 5.
    const Case cases[] = {{0, 0, 1}, {2, 2, 1}, {1, 2, 0}, {1, 5, 0}, {3, 1, 3}, {3, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nLastDepth << " -> " << c.nDepth);
        EXPECT_EQ(RangeTreeClimbSteps(c.nLastDepth, c.nDepth), c.nSteps);
    }
}

TEST(RangeTreeFileTest, PredefinedFileIsReadFromItsSection)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("predefined");
    const std::string strPath = JoinPath(strFolder, "PreflopPredefined.ini");
    ASSERT_TRUE(WriteTextFile(strPath, "[Other]\nx=1\n[Predefined]\nFull ring\n.UTG {77+,AQs+}\n; a comment\n"
                                       "\n..none\n...Deep!4\n[After]\nNot {AA}\n"));
    // Four items are expected because the line with ";" and the blank line are skipped, and
    // because the sections before and after [Predefined] do not count.
    const std::vector<RangeTreeLine> lines = ReadPredefinedRangeFile(strPath);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].strLabel, "Full ring");
    EXPECT_EQ(lines[1].strRange, "77+,AQs+");
    EXPECT_EQ(lines[2].strLabel, "none");
    EXPECT_EQ(lines[3].nDepth, 3);
    EXPECT_EQ(lines[3].nImage, 4);
    // A missing file gives an empty list, the same result as having no items.
    EXPECT_TRUE(ReadPredefinedRangeFile(JoinPath(strFolder, "Missing.ini")).empty());
}
