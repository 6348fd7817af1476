/*
 * Checks how strings, pages and pictures are looked up by number: in the built-in data, in a zip
 * pack laid over it, and in generators that draw pictures on request. The pack tests write small
 * archives to a scratch folder, load one, and expect it to replace only the entries it holds until
 * it is unloaded. The picture tests register their generators before asking for images, then
 * compare sizes and single pixels. A loaded pack affects every later lookup, so the fixture
 * unloads it after each test.
 */
#include "common/ui/CardPictures.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/base/FileIO.h"
#include "tests/support/TestEnvironment.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(StringTableTest, BuiltInStringsAreCompiledIn)
{
    EXPECT_EQ(LoadResourceString(100), "Brantel");
    EXPECT_EQ(LoadResourceString(107), "Brantel EV-Calculation");
    EXPECT_EQ(LoadResourceString(5328), "random");
    EXPECT_EQ(LoadResourceString(5261), "%0.0lf %% complete");
    EXPECT_EQ(LoadResourceString(5345),
              "Could not compute any results. Simulation is either impossible or impractical to complete.");
    // The literals are split because a hex escape takes in all hex digits that follow: an E or F
    // written directly after \x1b would become part of the number.
    EXPECT_EQ(LoadResourceString(5294), wxString("You are currently running version \x1b"
                                                 "E%s\x1b"
                                                 "F of the Brantel"));
    EXPECT_EQ(LoadResourceString(5116), "Absolute difference is "); // trailing blank kept
    EXPECT_EQ(LoadResourceString(1), "");
    wxString strText = "unchanged";
    // Unlike LoadResourceString, which gives an empty text for an unknown number, this form
    // reports whether the entry exists and leaves the output alone when it does not. That
    // separates a missing entry from one whose text is empty.
    EXPECT_FALSE(FindResourceString(1, strText));
    EXPECT_EQ(strText, "unchanged");
    EXPECT_TRUE(FindResourceString(5514, strText)); // an entry whose text is empty
    EXPECT_EQ(strText, "");
}

TEST(StringTableTest, LinesParseWithEscapesAndBadLinesAreSkipped)
{
    struct Case
    {
        const char* pszLine;
        bool bValid;
        int nId;
        const char* pszText;
    };
    const Case aCases[] = {
        {"100 \"Brantel\"", true, 100, "Brantel"},
        {"  5309\t\"Delete?\\n\\n\\\"%s\\\"\"  ", true, 5309, "Delete?\n\n\"%s\""},
        {"7 \"tab\\there\\e\\\\\\x41\"", true, 7, "tab\there\x1b\\A"},
        {"65535 \"\"", true, 65535, ""},
        {"65536 \"too big\"", false, 0, ""},
        {"# 100 \"comment\"", false, 0, ""},
        {"", false, 0, ""},
        {"100 Brantel", false, 0, ""},
        {"100\"no blank\"", false, 0, ""},
        {"100 \"open", false, 0, ""},
        {"100 \"bad \\q escape\"", false, 0, ""},
        {"100 \"x\" trailing", false, 0, ""},
        {"100 \"bad hex \\x4\"", false, 0, ""},
        {"-5 \"negative\"", false, 0, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        int nId = 0;
        std::string strText;
        ASSERT_EQ(ParseStringTableLine(c.pszLine, nId, strText), c.bValid);
        // For rejected lines only the verdict is checked, not what the outputs hold.
        if (c.bValid) {
            EXPECT_EQ(nId, c.nId);
            EXPECT_EQ(strText, c.pszText);
        }
    }
    // One text covers three rules: a CRLF line end is accepted, a broken line is skipped without
    // ending the parse, and a repeated number keeps its last text, so 1 ends as "c".
    const auto mapStrings = ParseStringTable("1 \"a\"\r\nbroken\n2 \"b\"\n1 \"c\"\n");
    EXPECT_EQ(mapStrings, (std::map<int, std::string>{{1, "c"}, {2, "b"}}));
}

// Writes a zip archive with the given files.
void WriteZip(const std::string& strPath, const std::map<std::string, std::string>& mapFiles)
{
    wxFFileOutputStream file(ToWx(strPath));
    // The zip stream writes into the file stream, so it is declared after it and destroyed first.
    wxZipOutputStream zip(file);
    for (const auto& entry : mapFiles) {
        zip.PutNextEntry(ToWx(entry.first));
        zip.Write(entry.second.data(), entry.second.size());
    }
    // Closing writes the archive's directory at the end, which a reader needs to find the entries.
    zip.Close();
}

class CResourcePackFixture : public ::testing::Test
{
  protected:
    void SetUp() override { m_strFolder = CTestEnvironment::MakeScratchFolder("pack"); }
    // This runs even when a failed ASSERT leaves the test early, so the pack's texts do not reach
    // later tests.
    void TearDown() override { UnloadResourcePack(); }
    std::string m_strFolder;
};

TEST_F(CResourcePackFixture, PackReplacesItemsAndTheRestStaysBuiltIn)
{
    std::string strPng;
    {
        // The PNG handler has to be registered before SaveFile can encode the image.
        EnsureImageHandlers();
        // A size of 3 by 2 differs from the 20 by 27 of the drawn picture 3400, so the size alone
        // shows where the loaded bitmap came from.
        wxImage image(3, 2);
        wxMemoryOutputStream output;
        image.SaveFile(output, wxBITMAP_TYPE_PNG);
        // CopyTo fills an existing buffer, so the string must have its full length first.
        strPng.resize(output.GetLength());
        output.CopyTo(strPng.data(), strPng.size());
    }
    const std::string strPack = m_strFolder + "/Brantel-de.pack";
    // The number in an entry's name is its key: HTML/5155.html answers for page 5155 and
    // bitmaps/3400.png for bitmap 3400.
    WriteZip(strPack, {{"strings.txt", "100 \"Brantel DE\"\n5328 \"zuf\xC3\xA4llig\"\n"},
                       {"HTML/5155.html", "<html>Startseite</html>"},
                       {"bitmaps/3400.png", strPng},
                       {"plugin.so", "\x7f"
                                     "ELF"}});
    // The second pack is there only for the search: "-de" sorts before "-zz", so its text "later"
    // must not appear.
    WriteZip(m_strFolder + "/Brantel-zz.pack", {{"strings.txt", "100 \"later\"\n"}});
    ASSERT_EQ(FindResourcePack(m_strFolder), strPack); // the first by name
    ASSERT_TRUE(LoadResourcePack(strPack));
    EXPECT_EQ(GetResourcePackPath(), strPack);
    EXPECT_EQ(LoadResourceString(100), "Brantel DE");
    EXPECT_EQ(LoadResourceString(5328), wxString::FromUTF8("zuf\xC3\xA4llig"));
    EXPECT_EQ(LoadResourceString(107), "Brantel EV-Calculation"); // not in the pack
    std::string strBytes;
    ASSERT_TRUE(FindHtmlResource(5155, strBytes));
    EXPECT_EQ(strBytes, "<html>Startseite</html>");
    EXPECT_EQ(LoadResourceBitmap(3400).GetSize(), wxSize(3, 2));
    EXPECT_FALSE(FindResourceFile("plugin.so", strBytes)); // only data of the known kinds is read

    UnloadResourcePack();
    EXPECT_EQ(LoadResourceString(100), "Brantel");
    EXPECT_EQ(GetResourcePackPath(), "");
}

TEST_F(CResourcePackFixture, DamagedOrMissingPacksAreRefused)
{
    const std::string strDamaged = m_strFolder + "/Brantel.pack";
    // This file exists but has no zip structure, so it is refused for its content, while the next
    // path is refused because nothing is there.
    ASSERT_TRUE(WriteFileAtomic(strDamaged, std::string(4000, 'x')));
    EXPECT_FALSE(LoadResourcePack(strDamaged));
    EXPECT_FALSE(LoadResourcePack(m_strFolder + "/missing.pack"));
    // A failed load leaves no pack in force, so the built-in strings still answer.
    EXPECT_EQ(GetResourcePackPath(), "");
    EXPECT_EQ(LoadResourceString(100), "Brantel");
    EXPECT_EQ(FindResourcePack(m_strFolder + "/nowhere"), "");
    EXPECT_EQ(FindResourcePack(CTestEnvironment::MakeScratchFolder("empty")), "");
}

// A newer generator over a range wins for the ids it draws; the ids it leaves out go to the older ones.
TEST(BitmapGeneratorTest, NewerRangesWinOnlyWhereTheyDraw)
{
    constexpr int kFirst = 61000;
    // The side length shows which generator drew the picture: 2 for the older one, 3 for the
    // newer.
    const auto square = [](int nSide) {
        wxImage image(nSide, nSide);
        image.SetRGB(wxRect(0, 0, nSide, nSide), 0, 0, 255);
        return image;
    };
    RegisterBitmapGenerator(kFirst, kFirst + 2,
                            [square](int nId) { return nId <= kFirst + 1 ? square(2) : wxImage(); });
    RegisterBitmapGenerator(kFirst, kFirst + 3,
                            [square](int nId) { return nId == kFirst ? square(3) : wxImage(); });
    struct Case
    {
        int nId;
        int nSide; // 0: no picture
    };
    // For 61000 the newer generator draws side 3. For 61001 it returns an empty image, so the
    // older one supplies side 2. Neither draws 61002 or 61003, so those give no picture.
    for (const Case& c : {Case{kFirst, 3}, Case{kFirst + 1, 2}, Case{kFirst + 2, 0}, Case{kFirst + 3, 0}}) {
        SCOPED_TRACE(c.nId);
        const wxImage image = LoadResourceImage(c.nId);
        // The width is read only from a valid image; an empty one counts as 0 to match the table.
        EXPECT_EQ(image.IsOk() ? image.GetWidth() : 0, c.nSide);
    }
}

TEST(CardResourcesTest, DrawnBitmapsHaveTheirSizes)
{
    InstallCardPictures();
    struct Case
    {
        int nId;
        wxSize size;
    };
    const Case aCases[] = {{3400, {20, 27}}, {3451, {20, 27}},   {3300, {20, 27}}, {3352, {17, 23}},
                           {3353, {20, 27}}, {3639, {22, 14}},   {4229, {23, 15}}, {4254, {23, 15}},
                           {4323, {23, 15}}, {3156, {316, 365}}, {3475, {20, 27}}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nId);
        EXPECT_EQ(LoadResourceBitmap(c.nId).GetSize(), c.size);
    }
    // The number right after 3451 has no picture and must give an invalid bitmap, not a
    // neighbour's.
    EXPECT_FALSE(LoadResourceBitmap(3452).IsOk());
    // The masked form makes the outside of the card transparent.
    const wxBitmap masked = LoadResourceBitmapMasked(3400);
    // The mask can be asked for only on a valid bitmap, so a failure here ends the test.
    ASSERT_TRUE(masked.IsOk());
    EXPECT_NE(masked.GetMask(), nullptr);
}

TEST(CardResourcesTest, StripHoldsTheFacesWhereTheControlsLookForThem)
{
    InstallCardPictures();
    const wxImage strip = LoadResourceImage(3156);
    // The ace of hearts (suit 1, rank 0) at x = 21 * 1 + 1, y = 337: its top frame line, left of the centred
    // rank.
    EXPECT_EQ(strip.GetRed(22 + 4, 337), 121);
    EXPECT_EQ(strip.GetGreen(22 + 4, 337), 119);
    // Selected copies 84 pixels further right are darker inside, greyed ones 168 further are pale.
    EXPECT_LT(strip.GetRed(22 + 84 + 17, 337 + 2), strip.GetRed(22 + 17, 337 + 2));
    // This is x = 22 + 168 + 4 = 194, the same spot on the frame line as in the normal copy, with
    // red at 228 instead of 121.
    EXPECT_EQ(strip.GetRed(22 + 168 + 4, 337), 228);
    const wxImage mask = LoadResourceImage(3475);
    EXPECT_EQ(mask.GetRed(0, 0), 255); // outside the cut corner
    // The point (10, 10) lies well inside the 20 by 27 picture, where the mask is black.
    EXPECT_EQ(mask.GetRed(10, 10), 0);
}

} // namespace
