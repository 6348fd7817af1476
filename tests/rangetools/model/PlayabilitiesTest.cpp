/*
 * Tests CPlayabilities, a store of named 13 x 13 factor tables that correct a hand's value either
 * by percentage or by offset, together with the free functions for cell lookup, correction and
 * name checks. The fixture writes a program file with two predefined profiles before each test, so
 * they have indexes 0 and 1 and the first saved or imported profile gets index 2. A store loads
 * the program file and the user file when it is constructed and saves the user profiles when it is
 * destroyed. Many tests therefore build a second store to see what really reached the disk.
 * Messages to the user are collected in m_messages.
 */
#include "rangetools/model/Playabilities.h"
#include "rangetools/model/PlayabilityNames.h"

#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A values line of 169 numbers: value(i) for position i (row-major).
bool EndsWith(const std::string& strText, const std::string& strEnd)
{
    // The size test must come first: with a shorter strText the subtraction would wrap around and
    // compare would throw.
    return strText.size() >= strEnd.size() &&
           strText.compare(strText.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

// Writes position i, which is row i / 13 and column i % 13, with a sign and one decimal, so finer
// steps are rounded: 99.75 becomes "+99.8". The callable must return a double, because the
// variadic call passes its result to %f without converting an int.
template <class F> std::string ValuesLine(F value)
{
    std::string strLine;
    for (int i = 0; i < 169; ++i) {
        char sz[32];
        std::snprintf(sz, sizeof sz, "%s%+.1f", i ? "," : "", value(i));
        strLine += sz;
    }
    return strLine;
}

class PlayabilitiesTest : public CPoolTestFixture
{
  protected:
    // The file has to exist before a test constructs its store, because the constructor reads it.
    // The "~" in a header marks a percentage profile and is not part of the name that GetName
    // returns; the line starting with ";" is skipped. The factors of the second profile cycle from
    // -3.5 to 2.5.
    void SetUp() override
    {
        CPoolTestFixture::SetUp();
        WriteProgramFile(CPlayabilities::kFileName,
                         "; two profiles\r\n[~Tight]\r\n" +
                             ValuesLine([](int i) { return 100.0 - i * 0.25; }) + "\r\n\r\n[Offsets]\r\n" +
                             ValuesLine([](int i) { return (i % 7) - 3.5; }) + "\r\n");
    }
};

TEST_F(PlayabilitiesTest, CellOrientationOfSuitedOffsuitAndPairs)
{
    // By range-model rank index: A = 0, K = 1.
    struct Case
    {
        const char* pszHand;
        int nRank1, nRank2;
        bool bSuited;
        int nRow, nColumn;
    };
    // Suited hands lie above the diagonal and offsuit hands below it, whatever the order of the
    // two ranks: K and A suited still give row 0, column 1. In the values line AKs is therefore
    // position 0 x 13 + 1 = 1 and AKo is 1 x 13 + 0 = 13.
    const Case aCases[] = {
        {"AA", 0, 0, true, 0, 0},   {"AKs", 0, 1, true, 0, 1},      {"AKs reversed", 1, 0, true, 0, 1},
        {"AKo", 0, 1, false, 1, 0}, {"32o", 12, 11, false, 12, 11}, {"32s", 11, 12, true, 11, 12},
    };
    CPlayabilities store;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHand);
        const PlayabilityCell cell = GetPlayabilityCell(c.nRank1, c.nRank2, c.bSuited);
        EXPECT_EQ(cell.nRow, c.nRow);
        EXPECT_EQ(cell.nColumn, c.nColumn);
    }
    // Through the shipped Tight profile of the test: position 1 (AKs) is 99.75, position 13 (AKo) 96.75.
    const PlayabilityCell aks = GetPlayabilityCell(0, 1, true), ako = GetPlayabilityCell(0, 1, false);
    EXPECT_DOUBLE_EQ(store.GetFactor(0, aks.nRow, aks.nColumn), 99.8); // written with one decimal: +99.8
    EXPECT_DOUBLE_EQ(store.GetFactor(0, ako.nRow, ako.nColumn), 96.8);
    EXPECT_DOUBLE_EQ(store.GetFactor(0, 0, 0), 100.0);
}

// A percentage factor scales the value and an offset is added to it, as in 40 + 2.5 = 42.5. Both
// kinds end in the same limits, 0 to 100.
TEST_F(PlayabilitiesTest, CorrectionRule)
{
    struct Case
    {
        double dValue, dFactor;
        bool bPercentage;
        double dExpected;
    };
    const Case aCases[] = {
        {30, 50, true, 15},                           // 30 x 50 / 100
        {50, 80, true, 40},                           // 50 x 80 / 100
        {97, 5, false, 100},                          // 102 limited to 100
        {50, -60, false, 0},                          // -10 limited to 0
        {50, 70, false, 100},                         // 120 limited
        {40, 2.5, false, 42.5}, {80, 150, true, 100}, // 120 limited
    };
    for (const Case& c : aCases)
        EXPECT_DOUBLE_EQ(ApplyPlayability(c.dValue, c.dFactor, c.bPercentage), c.dExpected)
            << c.dValue << " " << c.dFactor;
}

TEST_F(PlayabilitiesTest, ReadsKindsNamesAndFactorsAndRefusesIndexesOutside)
{
    CPlayabilities store;
    ASSERT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.GetName(0), "Tight");
    EXPECT_TRUE(store.IsPercentage(0));
    EXPECT_FALSE(store.IsPercentage(1));
    EXPECT_FALSE(store.IsUserdefined(0));
    // Row 12, column 12 is the last position, 12 x 13 + 12 = 168. As 168 is a multiple of 7, the
    // factor is -3.5.
    EXPECT_DOUBLE_EQ(store.GetFactor(1, 12, 12), (168 % 7) - 3.5);
    // An index just outside the profiles, rows or columns gives 0 instead of an access past the
    // table. The first entry spells out std::tuple so that the type of the list can be deduced.
    for (const auto& [nProfile, nRow, nColumn] : {std::tuple{-1, 0, 0}, {2, 0, 0}, {0, 13, 0}, {0, 0, -1}})
        EXPECT_EQ(store.GetFactor(nProfile, nRow, nColumn), 0.0);
    // Names are looked up as they stand in the header, with the "~" of a percentage profile, and
    // case matters.
    EXPECT_TRUE(store.NameExists("~Tight"));
    EXPECT_TRUE(store.NameExists("Offsets"));
    EXPECT_FALSE(store.NameExists("tight"));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PlayabilitiesTest, ValuesLinesWithGapsShortAndLong)
{
    CPlayabilities store;
    struct Case
    {
        std::string strValues;
        std::vector<std::pair<int, double>> aExpected; // position, factor (others 0)
    };
    // An empty field takes no position, so +2.0 in the first row lands on position 1. A field that
    // is not a number does take one and counts as 0, which keeps -7.5 on position 2. Values past
    // the 169th are ignored.
    const Case aCases[] = {
        {"+1.0,,+2.0", {{0, 1.0}, {1, 2.0}}},
        {"5,abc,-7.5", {{0, 5.0}, {1, 0.0}, {2, -7.5}}},
        {ValuesLine([](int i) { return double(i); }) + ",+999.0,+998.0", {{0, 0.0}, {168, 168.0}}},
    };
    for (const Case& c : aCases) {
        // The same profile is overwritten for each case, so this also proves that positions the
        // new line does not reach are cleared to 0 and keep nothing from the profile before.
        store.SetProfile(0, c.strValues, "x", false);
        for (int i = 0; i < 169; ++i) {
            double dExpected = 0.0;
            for (const auto& [nPosition, d] : c.aExpected)
                if (nPosition == i)
                    dExpected = d;
            // The long line lists just its two ends in the table; the 168 marks it, and then each
            // position is expected to hold its own number.
            if (c.aExpected.size() == 2 && c.aExpected[1].first == 168)
                dExpected = double(i);
            ASSERT_DOUBLE_EQ(store.GetFactor(0, i / 13, i % 13), dExpected) << c.strValues << " at " << i;
        }
    }
}

TEST_F(PlayabilitiesTest, SavedProfilesReadBackThroughAFreshStoreAndTheUserFileRoundTrips)
{
    {
        // The store lives in its own block so that its destructor has run before the file is read
        // and the fresh store is built. Index -1 appends a profile, and the file can be read back
        // right after SaveProfile, while the store still exists.
        CPlayabilities store;
        ASSERT_TRUE(store.SaveProfile(ValuesLine([](int i) { return i * 0.5 - 40; }), "Loose", true, -1));
        ASSERT_TRUE(store.SaveProfile("0,-0.04,-0.0", "Mine", false, -1));
        ASSERT_EQ(store.GetCount(), 4);
        // -0.04 and a negative zero are kept and written as the zero they read back as: +0.0.
        EXPECT_NE(ReadDataFile(CPlayabilities::kUserFileName).find("[Mine]\r\n+0.0,+0.0,+0.0,+0.0,"),
                  std::string::npos);
    }
    const std::string strFile = ReadDataFile(CPlayabilities::kUserFileName);
    // rfind with position 0 can match just at the start, so this asks whether the file begins with
    // the text. It also shows that the predefined profiles are not copied into the user file.
    EXPECT_EQ(strFile.rfind("[~Loose]\r\n-40.0,-39.5,", 0), 0u);
    CPlayabilities fresh;
    ASSERT_EQ(fresh.GetCount(), 4);
    EXPECT_EQ(fresh.GetName(2), "Loose");
    EXPECT_TRUE(fresh.IsPercentage(2));
    EXPECT_TRUE(fresh.IsUserdefined(2));
    EXPECT_EQ(fresh.GetName(3), "Mine");
    EXPECT_FALSE(fresh.IsPercentage(3));
    // The factors are multiples of 0.5, which one decimal holds exactly, so nothing may be lost on
    // the way through the file.
    for (int i = 0; i < 169; ++i)
        ASSERT_DOUBLE_EQ(fresh.GetFactor(2, i / 13, i % 13), i * 0.5 - 40) << i;
    // Writing back what was just loaded must give the same bytes, or the file would change from
    // one session to the next.
    ASSERT_TRUE(fresh.SaveUserProfiles());
    EXPECT_EQ(ReadDataFile(CPlayabilities::kUserFileName), strFile);
}

TEST_F(PlayabilitiesTest, SaveInPlaceNeedsTheSameNameAndDeleteSparesPredefinedProfiles)
{
    CPlayabilities store;
    ASSERT_TRUE(store.SaveProfile("+1.0", "Mine", false, -1));
    // An index of an existing user profile replaces it in place, provided the name is unchanged.
    // The calls below that change nothing, for another name or a predefined profile, still return
    // true, so a caller can't take true as proof of a change.
    ASSERT_TRUE(store.SaveProfile("+2.0", "Mine", false, 2));
    EXPECT_DOUBLE_EQ(store.GetFactor(2, 0, 0), 2.0);
    ASSERT_TRUE(store.SaveProfile("+3.0", "Other", false, 2)); // another name: nothing happens
    EXPECT_DOUBLE_EQ(store.GetFactor(2, 0, 0), 2.0);
    EXPECT_FALSE(store.SaveProfile("+3.0", "", false, -1)); // an empty name is refused
    EXPECT_EQ(store.GetCount(), 3);
    ASSERT_TRUE(store.DeleteProfile(0)); // predefined: nothing
    EXPECT_EQ(store.GetCount(), 3);
    ASSERT_TRUE(store.DeleteProfile(2));
    EXPECT_EQ(store.GetCount(), 2);
    // The first store is still alive here, so the count of 2 shows that DeleteProfile wrote the
    // user file itself and did not leave that to the destructor.
    CPlayabilities fresh;
    EXPECT_EQ(fresh.GetCount(), 2);
}

TEST_F(PlayabilitiesTest, ImportMarksExistingNamesAndReadsCsvWithDecimalCommas)
{
    CPlayabilities store;
    WriteDataFile("in.plb", "[~Tight]\n+50.0,+60.0\n[New]\n+1.5\n");
    // Starts at -1 so that the 0 expected below must have been written by Import.
    int nLeftOut = -1;
    ASSERT_TRUE(store.Import(DataPath("in.plb"), true, &nLeftOut));
    EXPECT_EQ(nLeftOut, 0);
    ASSERT_EQ(store.GetCount(), 4);
    // "~Tight" is already taken by a predefined profile, so the import is renamed and kept beside
    // it as a user profile; the predefined one is not replaced.
    EXPECT_EQ(store.GetName(2), "Tight (imported)");
    EXPECT_TRUE(store.IsPercentage(2));
    EXPECT_TRUE(store.IsUserdefined(2));
    EXPECT_EQ(store.GetName(3), "New");
    // CSV: a percentage profile at 100 everywhere; AKo and a decimal comma; no empty line at the end.
    WriteDataFile("ranges.CSV", "[Csv]\nAKo;85,5\nAKs;70\nQQ ; 90.25\nX;5\n7;5\nno semicolon\nT9o;60");
    // The upper-case extension is recognised as CSV. Spaces around the semicolon are allowed, and
    // lines that name no hand or have no semicolon are passed over without ending the import,
    // since T9o after them is still read. Hands the file does not mention stay at 100, which
    // changes nothing for a percentage profile.
    ASSERT_TRUE(store.Import(DataPath("ranges.CSV"), true));
    ASSERT_EQ(store.GetCount(), 5);
    EXPECT_TRUE(store.IsPercentage(4));
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 1, 0), 85.5);
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 0, 1), 70.0);
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 2, 2), 90.2); // kept as the file holds it: "%0.1lf" of 90.25
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 5, 4), 60.0); // T9o: row 9, column T
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 3, 3), 100.0);
    // A failed import returns false and must leave the profiles already in the store alone.
    EXPECT_FALSE(store.Import(DataPath("missing.plb"), true));
    EXPECT_EQ(store.GetCount(), 5);
}

// The limit counts predefined and user profiles together. With 2 present, 98 of the 120 fit, so
// index 99 holds "P97" and 22 are reported as left out. The import still returns true, so the
// count is the caller's sign that something is missing. Once the store is full, SaveProfile
// returns false.
TEST_F(PlayabilitiesTest, AtMostOneHundredProfilesAndImportsSayHowManyWereLeftOut)
{
    std::string strFile;
    for (int i = 0; i < 120; ++i)
        strFile += "[P" + std::to_string(i) + "]\n+1.0\n";
    WriteDataFile("many.plb", strFile);
    CPlayabilities store;
    int nLeftOut = 0;
    ASSERT_TRUE(store.Import(DataPath("many.plb"), false, &nLeftOut));
    EXPECT_EQ(store.GetCount(), CPlayabilities::kMaxProfiles);
    EXPECT_EQ(nLeftOut, 120 - 98);
    EXPECT_EQ(store.GetName(99), "P97");
    EXPECT_FALSE(store.SaveProfile("+1.0", "One more", false, -1));
    EXPECT_EQ(store.GetCount(), CPlayabilities::kMaxProfiles);
}

TEST_F(PlayabilitiesTest, EveryValueIsKeptAsTheFileHoldsItAndReadsBackUnchanged)
{
    struct Case
    {
        double dEntered;
        double dKept;        // what the store holds, before and after a save and a fresh load
        const char* pszText; // as written
    };
    // Values are rounded to one decimal when they enter the store, not first when they are
    // written, so a session shows the same numbers before and after a restart. Exact ties go to
    // the even digit, as 1.25 to 1.2, and magnitudes are limited to 9999999.9.
    const Case aCases[] = {
        {-0.04, 0.0, "+0.0"},
        {-0.0, 0.0, "+0.0"},
        {0.04, 0.0, "+0.0"},
        {-0.06, -0.1, "-0.1"},
        {1.25, 1.2, "+1.2"},
        {99.96, 100.0, "+100.0"},
        {-100.0, -100.0, "-100.0"},
        {1e12, 9999999.9, "+9999999.9"},
        {-1e300, -9999999.9, "-9999999.9"},
    };
    std::array<std::array<double, 13>, 13> dFactor{};
    // The cases fill row 0 from the left, so this table has room for at most 13 of them.
    for (size_t i = 0; i < std::size(aCases); ++i)
        dFactor[0][i] = aCases[i].dEntered;
    {
        CPlayabilities store;
        ASSERT_TRUE(store.SaveProfile(CPlayabilities::FormatValues(dFactor), "Edges", false, -1));
        // Exact comparison is intended: the kept factor must be the very double that its written
        // text reads back as.
        for (size_t i = 0; i < std::size(aCases); ++i)
            EXPECT_EQ(store.GetFactor(2, 0, int(i)), aCases[i].dKept) << i;
    }
    const std::string strFile = ReadDataFile(CPlayabilities::kUserFileName);
    std::string strExpected = "[Edges]\r\n";
    for (const Case& c : aCases)
        strExpected += std::string(c.pszText) + ",";
    EXPECT_EQ(strFile.rfind(strExpected, 0), 0u) << strFile.substr(0, 120);
    // No line is longer than 1,999 bytes, even with every factor at the largest magnitude.
    dFactor[0].fill(-1e9);
    EXPECT_LE(CPlayabilities::FormatValues(dFactor).size() + 2, 1999u);

    CPlayabilities fresh;
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(aCases[i].pszText);
        EXPECT_EQ(fresh.GetFactor(2, 0, int(i)), aCases[i].dKept);
        // A negative zero compares equal to zero, so the line above can't detect one; the sign bit
        // has to be looked at separately.
        EXPECT_FALSE(std::signbit(fresh.GetFactor(2, 0, int(i))) && fresh.GetFactor(2, 0, int(i)) == 0.0);
    }
    ASSERT_TRUE(fresh.SaveUserProfiles());
    EXPECT_EQ(ReadDataFile(CPlayabilities::kUserFileName), strFile);
}

TEST_F(PlayabilitiesTest, NamesTheFileCannotHoldAreRefusedAtEntry)
{
    using Check = PlayabilityNameCheck;
    // The limit leaves room for the "~" in either case, so a name one byte longer is refused for
    // an offset profile as well, although its header would be a byte shorter.
    const std::string strLongest(kMaxPlayabilityNameBytes, 'n');
    struct Case
    {
        std::string strName;
        bool bPercentage;
        Check expected;
    };
    // The length is counted in bytes, not characters: 1,990 letters and two characters of two
    // bytes give 1,994 and fit, and one more letter does not. The name with a zero byte needs its
    // explicit length of 10, because the string would otherwise end at that byte.
    const Case aCases[] = {
        {"Loose", false, Check::NameOk},
        {strLongest, true, Check::NameOk}, // "[~" + 1994 bytes + "]" and CR LF: 1,999 bytes
        {strLongest + "n", false, Check::TooLong},
        {std::string(1990, 'x') + "\xC3\xA9\xC3\xA9", false, Check::NameOk}, // bytes count: 1,990 + 2 x 2
        {std::string(1991, 'x') + "\xC3\xA9\xC3\xA9", false, Check::TooLong},
        {"", false, Check::Empty},
        {"   ", true, Check::Empty},
        {"two\nlines", false, Check::LineBreak},
        {"cr\rhere", false, Check::LineBreak},
        {std::string("nul\0inside", 10), false, Check::LineBreak},
        {"~Tilde", false, Check::PercentMarker}, // would read back as a percentage profile
        {"~Tilde", true, Check::NameOk},         // "[~~Tilde]" reads back as itself
    };
    CPlayabilities store;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strName.substr(0, 20));
        EXPECT_EQ(CheckPlayabilityName(c.strName, c.bPercentage), c.expected);
        const int nBefore = store.GetCount();
        // SaveProfile must agree with CheckPlayabilityName on each name, so that a caller which
        // checked first is not refused afterwards, and a refused name must add nothing.
        EXPECT_EQ(store.SaveProfile("+1.0", c.strName, c.bPercentage, -1), c.expected == Check::NameOk);
        EXPECT_EQ(store.GetCount(), nBefore + (c.expected == Check::NameOk ? 1 : 0));
    }
    // What was taken reads back under the same names and kinds.
    CPlayabilities fresh;
    // Four names were accepted, in table order at indexes 2 to 5: "Loose", the longest name, the
    // one ending in two-byte characters and the percentage profile "~Tilde".
    ASSERT_EQ(fresh.GetCount(), store.GetCount());
    EXPECT_EQ(fresh.GetName(3), strLongest);
    EXPECT_TRUE(fresh.IsPercentage(3));
    EXPECT_EQ(fresh.GetName(5), "~Tilde");
    EXPECT_TRUE(fresh.IsPercentage(5));
    EXPECT_FALSE(fresh.IsPercentage(4));
}

TEST_F(PlayabilitiesTest, LongAndCutHeadersKeepTheirValuesAndWholeCharacters)
{
    const std::string strE = "\xC3\xA9"; // é, two bytes
    std::string strLongName;
    // Each character has two bytes and the limit of 1,994 is even, so the expected cut falls
    // between the 997th and 998th character.
    for (int i = 0; i < 1250; ++i)
        strLongName += strE; // 2,500 bytes
    const std::string strValues = ValuesLine([](int i) { return i * 0.5; });
    struct Case
    {
        const char* pszWhat;
        std::string strFile; // the user file
        std::string strName; // read back
        bool bPercentage;
    };
    // When the closing bracket is missing, the last character of the header is lost in its place.
    // It must go as a whole: "[Café" gives "Caf", where dropping one byte would leave half a
    // character. A name with a single Windows-1252 byte is converted to UTF-8. The values line
    // after such a header must still be read as values, also when the file ends without a line
    // break.
    const Case aCases[] = {
        {"2,500-byte name", "[" + strLongName + "]\r\n" + strValues + "\r\n", strLongName.substr(0, 1994),
         false},
        {"2,500-byte name, no closing bracket", "[~" + strLongName + "\r\n" + strValues + "\r\n",
         strLongName.substr(0, 1994), true},
        {"header without ]", "[Caf" + strE + "\r\n" + strValues + "\r\n", "Caf", false},
        {"percentage header without ]", "[~Caf" + strE + "\n" + strValues, "Caf", true},
        {"last character cut whole", "[Caf" + strE + strE + "\n" + strValues, "Caf" + strE, false},
        {"Windows-1252 name", "[Caf\xE9]\n" + strValues, "Caf" + strE, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        WriteDataFile(CPlayabilities::kUserFileName, c.strFile);
        std::string strSaved;
        {
            CPlayabilities store;
            ASSERT_EQ(store.GetCount(), 3);
            EXPECT_EQ(store.GetName(2), c.strName);
            EXPECT_EQ(store.IsPercentage(2), c.bPercentage);
            for (int i = 0; i < 169; ++i)
                ASSERT_EQ(store.GetFactor(2, i / 13, i % 13), i * 0.5) << i;
            // This rewrites the damaged header in its repaired form, so the file may now differ
            // from the one put there above. The second round must leave that form unchanged.
            ASSERT_TRUE(store.SaveUserProfiles());
            strSaved = ReadDataFile(CPlayabilities::kUserFileName);
        }
        // Saved and read again: the same profile, the same file.
        CPlayabilities fresh;
        ASSERT_EQ(fresh.GetCount(), 3);
        EXPECT_EQ(fresh.GetName(2), c.strName);
        EXPECT_EQ(fresh.IsPercentage(2), c.bPercentage);
        for (int i = 0; i < 169; ++i)
            ASSERT_EQ(fresh.GetFactor(2, i / 13, i % 13), i * 0.5) << i;
        ASSERT_TRUE(fresh.SaveUserProfiles());
        EXPECT_EQ(ReadDataFile(CPlayabilities::kUserFileName), strSaved);
    }
}

TEST_F(PlayabilitiesTest, ImportsCutLongNamesAndLeaveOutProfilesWithoutAName)
{
    // Longer than the limit of 1,994 bytes by 106, so that each header built from it has to be
    // cut.
    std::string strLongName(2100, 'c');
    struct Case
    {
        const char* pszFile;
        std::string strText;
        std::vector<std::string> aNames; // imported, in order
        int nUnnamed;
    };
    // The 1,994 letters of the first row already exist as an offset profile, yet that import gets
    // no suffix, because it is a percentage profile and the kind counts in the comparison. In
    // "same.plb" the kinds agree, so the name is shortened by the 11 bytes of " (imported)" and
    // the result has 1,983 + 11 = 1,994 bytes again.
    const Case aCases[] = {
        // A CSV profile is a percentage one: "[~" + name + "]" must still fit.
        {"long.csv", "[" + strLongName + "]\nAKs;55\n", {strLongName.substr(0, 1994)}, 0},
        {"long.plb", "[Tight" + strLongName + "]\n+1.0\n", {("Tight" + strLongName).substr(0, 1994)}, 0},
        // An existing name gets " (imported)" within the room.
        {"same.plb",
         "[" + strLongName.substr(0, 1994) + "]\n+1.0\n",
         {strLongName.substr(0, 1994 - 11) + " (imported)"},
         0},
        {"unnamed.csv", "[]\nAKs;55\n\n[Named]\nAKs;50\n", {"Named"}, 1},
        {"unnamed.plb", "[]\n+1.0\n[~]\n+2.0\n[Named]\n+3.0\n", {"Named"}, 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFile);
        // Written anew for each row, because the store of the row before saved its imports into
        // the same file.
        WriteDataFile(CPlayabilities::kUserFileName, "[" + strLongName.substr(0, 1994) + "]\n+1.0\n");
        WriteDataFile(c.pszFile, c.strText);
        std::vector<std::string> aNames;
        {
            CPlayabilities store;
            const int nBefore = store.GetCount();
            // Messages pile up in the fixture across the rows, so they are cleared before the
            // import whose message is compared.
            m_messages.clear();
            ASSERT_TRUE(store.Import(DataPath(c.pszFile), true));
            // Profiles without a name are skipped without failing the import, and a single message
            // gives their number. Both "[]" and "[~]" count as unnamed, hence 2 in the last row.
            if (c.nUnnamed == 0)
                EXPECT_TRUE(m_messages.empty());
            else
                EXPECT_EQ(m_messages,
                          std::vector<std::string>{std::to_string(c.nUnnamed) +
                                                   " imported playability profiles have no name and "
                                                   "were left out."});
            for (int i = nBefore; i < store.GetCount(); ++i)
                aNames.push_back(store.GetName(i));
            EXPECT_EQ(aNames, c.aNames);
            if (std::string(c.pszFile) == "long.csv") {
                EXPECT_EQ(store.GetFactor(nBefore, 0, 1), 55.0);
            }
        }
        // The destructor saved them; they read back whole.
        CPlayabilities fresh;
        // The user file now holds the profile written at the top of the loop and the imports; with
        // the two predefined ones, the imports start at index 3.
        ASSERT_EQ(fresh.GetCount(), 3 + int(c.aNames.size()));
        for (size_t i = 0; i < c.aNames.size(); ++i)
            EXPECT_EQ(fresh.GetName(3 + int(i)), c.aNames[i]);
        if (std::string(c.pszFile) == "long.csv") {
            EXPECT_TRUE(fresh.IsPercentage(3));
            EXPECT_EQ(fresh.GetFactor(3, 0, 1), 55.0);
            EXPECT_EQ(fresh.GetFactor(3, 0, 0), 100.0);
        }
    }
}

// The export writes one line per hand in row-major order, so the suited hands of a row come after
// its pair and the next row starts with its offsuit hands: AKo, KK, KQs.
TEST_F(PlayabilitiesTest, ZudeExportOfAPercentageAndAnOffsetProfile)
{
    CPlayabilities store;
    // SetProfile takes the kind from the "~" in the name: this profile is exported as percentages
    // although the last argument is false.
    store.SetProfile(0, "+95.0,+90.5,+1", "~Z", false);
    store.SetProfile(1, "-2.5", "Off", false);
    ASSERT_TRUE(store.ExportZude(DataPath("z.txt"), 0));
    std::string strBytes;
    // Read as raw bytes, so that the line ends can be compared exactly as they lie on the disk.
    ASSERT_TRUE(ReadFileBytes(DataPath("z.txt"), strBytes));
    // These strings are not printf formats, so the file really contains two percent signs after
    // each number. Positions the values line did not reach are exported as 0.0.
    EXPECT_EQ(strBytes.rfind("AA: 95.0%%\r\nAKs: 90.5%%\r\nAQs: 1.0%%\r\nAJs: 0.0%%\r\n", 0), 0u);
    EXPECT_NE(strBytes.find("\r\nAKo: 0.0%%\r\nKK: 0.0%%\r\nKQs: 0.0%%\r\n"), std::string::npos);
    // Each "\n" of the text-mode file is CR LF; the closing "\r\n" becomes CR CR LF.
    EXPECT_TRUE(EndsWith(strBytes, "\r\n22: 0.0%%\r\n\r\r\n"));
    // 169 hands with one line each, and the closing line.
    EXPECT_EQ(std::count(strBytes.begin(), strBytes.end(), '\n'), 170);
    const std::string strOffset = store.FormatZude(1);
    EXPECT_EQ(strOffset.rfind("AA: -2.5\r\nAKs: 0.0\r\n", 0), 0u);
    EXPECT_TRUE(EndsWith(strOffset, "\r\n32o: 0.0\r\n22: 0.0\r\n\r\r\n"));
    // Index 2 has no profile, so the export returns false.
    EXPECT_FALSE(store.ExportZude(DataPath("z2.txt"), 2));
}

TEST_F(PlayabilitiesTest, MissingProgramFileIsReportedAndAsksToClose)
{
    // The fixture has just written this file, so it must be removed before the store is
    // constructed. The constructor then reports it and requests the program to close, but still
    // leaves a usable store with no profiles.
    RemoveFile(JoinPath(m_strProgramFolder, CPlayabilities::kFileName));
    CPlayabilities store;
    EXPECT_EQ(store.GetCount(), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file " +
                                 JoinPath(m_strProgramFolder, CPlayabilities::kFileName) +
                                 ", application is corrupted.\nThe program closes.");
    EXPECT_TRUE(IsProgramCloseRequested());
}

TEST_F(PlayabilitiesTest, ShippedProfilesAreReadable)
{
    // Replaces the two test profiles with the file delivered with the program, which has to happen
    // before the store loads it.
    CopyShippedFile(CPlayabilities::kFileName);
    CPlayabilities store;
    ASSERT_GE(store.GetCount(), 4);
    bool bPercentage = false, bOffset = false;
    // The conditional expression chooses one of the two flags and sets it, so that both are true
    // afterwards if each kind occurs at least once.
    for (int p = 0; p < store.GetCount(); ++p) {
        (store.IsPercentage(p) ? bPercentage : bOffset) = true;
        EXPECT_FALSE(store.GetName(p).empty());
    }
    EXPECT_TRUE(bPercentage && bOffset);
    EXPECT_EQ(store.GetName(0), "Tight");
    EXPECT_DOUBLE_EQ(store.GetFactor(0, 0, 1), 95.5); // AKs by the rule written in the file
}

} // namespace
