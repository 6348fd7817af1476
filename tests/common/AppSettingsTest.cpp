/*
 * Checks how CAppSettings takes its values from a CIniProfile and how it reports changes.
 * ReadGlobalSettings and ReadEVSettings fill the record from the profile, so the tests write their
 * values first and read afterwards. The theme pool sizes given to ReadGlobalSettings bound the
 * theme indexes. IntFields and ColorFields pair a declaration with its member, which lets tests
 * walk the record without naming its settings. Change sets a member and tells the listeners, and
 * ChangeAndWrite also stores the value in the profile.
 */
#include "common/AppSettings.h"

#include "common/IniProfile.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

using AppSettingsTest = CDataHomeFixture;

TEST_F(AppSettingsTest, WithoutBrantelIniEverySettingHasItsDefault)
{
    CIniProfile profile;
    CAppSettings settings;
    // The three numbers are theme pool sizes, the matrix pool first. They must be at least 1 here,
    // because an empty pool turns the weighting and grouping indexes into -1 instead of their
    // default 0.
    settings.ReadGlobalSettings(profile, 4, 3, 3);
    settings.ReadEVSettings(profile);

    // long long holds both the int members and the unsigned COLORREF members without changing a
    // value, so one table can compare the two kinds.
    struct Case
    {
        const char* pszName;
        long long nActual;
        long long nExpected;
    };
    const Case cases[] = {
        {"UsePETheme", settings.m_nUsePETheme, 1},
        {"OnlyShorthanded", settings.m_nOnlyShorthanded, 1},
        {"CardRemovalEffect", settings.m_nCardRemovalEffect, 0},
        {"UseDeadCards", settings.m_nUseDeadCards, 0},
        {"UseHandstrengthDistribution", settings.m_nUseHandstrengthDistribution, 1},
        {"UseBanner", settings.m_nUseBanner, 0},
        {"EvaluationTime", settings.m_nEvaluationTime, 0},
        {"EvaluationTime2", settings.m_nEvaluationTime2, 0},
        {"EvaluationTime3", settings.m_nEvaluationTime3, 0},
        {"Decimals", settings.m_nDecimals, 0},
        {"DecimalsPercentages", settings.m_nDecimalsPercentages, 1},
        {"ReEvalIfBoardChanged", settings.m_nReEvalIfBoardChanged, 0},
        {"ReEvalIfRangeChanged", settings.m_nReEvalIfRangeChanged, 0},
        {"AllowMatrixResizing", settings.m_nAllowMatrixResizing, 0},
        {"FirstChild", settings.m_nFirstChild, 0},
        {"ShowPredefined", settings.m_nShowPredefined, 1},
        {"DrawingMethod", settings.m_nDrawingMethod, 0},
        {"DrawingDirection", settings.m_nDrawingDirection, 0},
        {"ShowCombos", settings.m_nShowCombos, 0},
        {"TextDrawingMethod", settings.m_nTextDrawingMethod, 1},
        {"TDM1Color", settings.m_crTDM1Color, 0x000000},
        {"TDM2Color1", settings.m_crTDM2Color1, 0x000000},
        {"TDM2Color2", settings.m_crTDM2Color2, 0xFFFFFF},
        {"TDM2Color3", settings.m_crTDM2Color3, 0xC0C0C0},
        {"TDM3Color1", settings.m_crTDM3Color1, 0x000000},
        {"TDM3Color2", settings.m_crTDM3Color2, 0xFFFFFF},
        {"SaveRangesOnlyAtEnd", settings.m_nSaveRangesOnlyAtEnd, 0},
        {"UseFlopFilter", settings.m_nUseFlopFilter, 1},
        {"FlopFilterActive", settings.m_nFlopFilterActive, 0},
        {"FlopFilterDistinct", settings.m_nFlopFilterDistinct, 0},
        {"FlopFilterWheels", settings.m_nFlopFilterWheels, 0},
        {"FlopFilterDrawingOption", settings.m_nFlopFilterDrawingOption, 0},
        {"FlopFilterShowNumOfFlops", settings.m_nFlopFilterShowNumOfFlops, 0},
        {"FlopFilterShowPercentages", settings.m_nFlopFilterShowPercentages, 0},
        {"EVAutomaticHU", settings.m_nEVAutomaticHU, 1},
        {"EVAutomaticMW", settings.m_nEVAutomaticMW, 1},
        {"EVIterations", settings.m_nEVIterations, 1000},
        {"EVArrowWidthPreflop", settings.m_nEVArrowWidthPreflop, 200},
        {"EVArrowWidthFlop", settings.m_nEVArrowWidthFlop, 240},
        {"EVArrowWidthTurn", settings.m_nEVArrowWidthTurn, 210},
        {"EVArrowWidthRiver", settings.m_nEVArrowWidthRiver, 210},
        {"EVPostflopLongNames", settings.m_nEVPostflopLongNames, 1},
        {"EVPercentages", settings.m_nEVPercentages, 0},
        {"EvaluateAllSubconditions", settings.m_bEvaluateAllSubconditions, 1},
        {"DPI", settings.m_nDPI, 96},
        {"ScaleDPI", settings.m_bScaleDPI, 0},
        {"ColorTheme", settings.m_nColorTheme, 0},
        {"ColorThemeGrouping", settings.m_nColorThemeGrouping, 0},
        {"ColorThemeWeighting", settings.m_nColorThemeWeighting, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.nActual, c.nExpected);
    }
}

TEST_F(AppSettingsTest, StoredValuesAreReadFromTheirSections)
{
    CIniProfile profile;
    profile.WriteInt("Global", "OnlyShorthanded", 0);
    profile.WriteInt("Global", "EvaluationTime", 12);
    profile.WriteInt("FlopFilter", "FlopFilterShowPercentages", 1);
    // The same key name in two sections makes two separate entries. The 7 differs from the 1
    // stored under FlopFilter, so a read from the wrong section would show.
    profile.WriteInt("Global", "FlopFilterShowPercentages", 7); // another section: not read
    profile.WriteInt("EV", "EVIterations", 250);
    profile.WriteColor("Global", "TDM1Color", 0x332211);
    CAppSettings settings;
    settings.ReadGlobalSettings(profile, 1, 1, 1);
    settings.ReadEVSettings(profile);
    EXPECT_EQ(settings.m_nOnlyShorthanded, 0);
    EXPECT_EQ(settings.m_nEvaluationTime, 12);
    EXPECT_EQ(settings.m_nFlopFilterShowPercentages, 1);
    EXPECT_EQ(settings.m_nEVIterations, 250);
    // The u suffix keeps both sides of the comparison unsigned, since COLORREF is an unsigned
    // type.
    EXPECT_EQ(settings.m_crTDM1Color, 0x332211u);
}

// A stored weighting or grouping index is raised to 0 and then lowered to size - 1. The order of
// the two steps matters for an empty pool: -5 becomes 0 and then -1, whereas the reverse order
// would end at 0 and name a theme that doesn't exist.
TEST_F(AppSettingsTest, ThemeIndexesAreClampedToTheirPools)
{
    struct Case
    {
        int nStored;
        int nPoolSize;
        int nExpected;
    };
    const Case cases[] = {
        {99, 3, 2},  // above size - 1
        {-5, 3, 0},  // below 0
        {1, 3, 1},   // inside
        {4, 0, -1},  // an empty pool names no theme
        {-5, 0, -1}, // 0 first, then size - 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nStored) + " in " + std::to_string(c.nPoolSize));
        CIniProfile profile;
        profile.WriteInt("Global", "ColorThemeWeighting", c.nStored);
        profile.WriteInt("Global", "ColorThemeGrouping", c.nStored);
        CAppSettings settings;
        settings.ReadGlobalSettings(profile, 5, c.nPoolSize, c.nPoolSize);
        EXPECT_EQ(settings.m_nColorThemeWeighting, c.nExpected);
        EXPECT_EQ(settings.m_nColorThemeGrouping, c.nExpected);
    }
}

// The matrix theme index isn't clamped like the other two. With 3 themes, a stored 3 gives 0,
// where clamping would give 2.
TEST_F(AppSettingsTest, MatrixThemeIndexThatNamesNoThemeFallsBackToTheFirst)
{
    struct Case
    {
        int nStored;
        int nExpected;
    };
    // Each element names Case because the loop deduces its list type from the elements, and bare
    // braces would give it nothing to deduce from.
    for (const Case& c : {Case{2, 2}, Case{3, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.nStored);
        CIniProfile profile;
        profile.WriteInt("Global", "ColorTheme", c.nStored);
        CAppSettings settings;
        settings.ReadGlobalSettings(profile, 3, 1, 1);
        EXPECT_EQ(settings.m_nColorTheme, c.nExpected);
    }
}

// A colour is stored as red, green and blue in decimal, while a COLORREF keeps red in its lowest
// byte. So 10,20,30 becomes 0x1E140A, with 30 = 0x1E on top. For 300 = 256 + 44 the low 8 bits are
// 44 = 0x2C. A text with fewer than two commas is dropped as a whole, not read in part.
TEST_F(AppSettingsTest, ColorWithoutBothCommasKeepsTheDefault)
{
    struct Case
    {
        const char* pszStored;
        COLORREF crExpected;
    };
    const Case cases[] = {
        {"10,20", 0xC0C0C0},     // one comma
        {"10", 0xC0C0C0},        // none
        {"10,20,30", 0x1E140A},  // red 10, green 20, blue 30
        {"300,20,30", 0x1E142C}, // each part keeps its low 8 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStored);
        CIniProfile profile;
        profile.WriteString("Global", "TDM2Color3", c.pszStored);
        CAppSettings settings;
        settings.ReadGlobalSettings(profile, 1, 1, 1);
        EXPECT_EQ(settings.m_crTDM2Color3, c.crExpected);
    }
}

// Both stored values are the opposite of the expected ones, so the test fails as soon as either
// setting is taken from the profile.
TEST_F(AppSettingsTest, LookAndBannerIgnoreStoredValues)
{
    CIniProfile profile;
    profile.WriteInt("Global", "UsePETheme", 0);
    profile.WriteInt("Global", "UseBanner", 1);
    CAppSettings settings;
    settings.ReadGlobalSettings(profile, 1, 1, 1);
    EXPECT_EQ(settings.m_nUsePETheme, 1);
    EXPECT_EQ(settings.m_nUseBanner, 0);
}

// A value other than the default that the declaration accepts.
int OtherValue(const IntSetting& setting)
{
    // Stepping up is tried first, and a default that already is the maximum steps down:
    // EvaluationStreet, with default 2 in the range 0-2, gives 1. The range must hold at least two
    // values, otherwise the step down leaves it. Testing against nMax before adding also keeps the
    // sum from overflowing.
    return setting.nDefault < setting.nMax ? setting.nDefault + 1 : setting.nDefault - 1;
}

// Covers the settings listed in the two field tables, so one added there is tested without a
// change here. Writing values that differ from the defaults matters: a setting that is never read
// would otherwise pass by keeping its default.
TEST_F(AppSettingsTest, EveryDeclaredSettingStartsAtItsDefaultAndReadsBackWhatWasWritten)
{
    const CAppSettings fresh;
    CIniProfile profile;
    for (const CAppSettings::IntField& field : CAppSettings::IntFields()) {
        SCOPED_TRACE(field.pSetting->pszKey);
        // The dot binds tighter than .*, so field.pMember is taken first and then applied to the
        // record.
        EXPECT_EQ(fresh.*field.pMember, field.pSetting->nDefault);
        ASSERT_TRUE(profile.Write(*field.pSetting, OtherValue(*field.pSetting)));
    }
    for (const CAppSettings::ColorField& field : CAppSettings::ColorFields()) {
        SCOPED_TRACE(field.pSetting->pszKey);
        EXPECT_EQ(fresh.*field.pMember, field.pSetting->crDefault);
        // The XOR flips some bits of each colour byte, so the result differs from any default and
        // stays within 24 bits: 0xC0C0C0 becomes 0xD2F496. The same expression gives the expected
        // value after reading.
        ASSERT_TRUE(profile.Write(*field.pSetting, field.pSetting->crDefault ^ 0x123456));
    }
    // A fresh record over the written file: every member holds its written value (theme pools large
    // enough for every index).
    CAppSettings settings;
    settings.ReadGlobalSettings(profile, 10, 10, 10);
    settings.ReadEVSettings(profile);
    for (const CAppSettings::IntField& field : CAppSettings::IntFields()) {
        SCOPED_TRACE(field.pSetting->pszKey);
        EXPECT_EQ(settings.*field.pMember, OtherValue(*field.pSetting));
    }
    for (const CAppSettings::ColorField& field : CAppSettings::ColorFields()) {
        SCOPED_TRACE(field.pSetting->pszKey);
        EXPECT_EQ(settings.*field.pMember, field.pSetting->crDefault ^ 0x123456);
    }
}

// Two settings with the same section and key would overwrite each other's stored value. Integer
// and colour settings go into one set, so a clash between the two kinds is found as well.
TEST_F(AppSettingsTest, NoTwoSettingsOfTheRecordShareAKey)
{
    std::set<std::string> keys;
    // Taking the base type SettingKey lets the one lambda serve both field tables.
    const auto add = [&](const SettingKey& setting) {
        std::string strKey = std::string(setting.pszSection) + "/" + setting.pszKey;
        // Lower-casing makes keys that differ only in case count as the same key. The parameter is
        // unsigned char because std::tolower is undefined for negative values other than EOF.
        std::transform(strKey.begin(), strKey.end(), strKey.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // insert gives false in second when the key is already in the set, and the message then
        // names that key.
        EXPECT_TRUE(keys.insert(strKey).second) << strKey;
    };
    for (const CAppSettings::IntField& field : CAppSettings::IntFields())
        add(*field.pSetting);
    for (const CAppSettings::ColorField& field : CAppSettings::ColorFields())
        add(*field.pSetting);
}

// Each text is checked by reading the declaration directly from the profile and, where the record
// has a member for it, through the record too. Both ways must agree. A number out of range gives
// the default, not the nearest bound: TextDrawingMethod 3 gives 1, not 2.
TEST_F(AppSettingsTest, StoredTextsThatAreNoValidValueGiveTheDefault)
{
    struct Case
    {
        const IntSetting* pSetting;
        const char* pszStored;
        int nExpected;
    };
    const Case cases[] = {
        {&Setting::OnlyShorthanded, "yes", 1},   // no number
        {&Setting::OnlyShorthanded, "", 1},      // empty
        {&Setting::OnlyShorthanded, " -", 1},    // a sign alone
        {&Setting::EVIterations, " 250 k", 250}, // the leading number counts
        {&Setting::EVIterations, "+40", 40},     // with its sign
        {&Setting::TextDrawingMethod, "3", 1},   // methods are 0-2
        {&Setting::TextDrawingMethod, "-1", 1},  // below the range
        {&Setting::ShowCombos, "3", 3},          // the last of 0-3
        {&Setting::DrawingMethod, "2", 2},       // the last of 0-2
        {&Setting::EvaluationStreet, "9", 2},    // streets are 0-2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pSetting->pszKey) + "=" + c.pszStored);
        CIniProfile profile;
        ASSERT_TRUE(profile.WriteString(c.pSetting->pszSection, c.pSetting->pszKey, c.pszStored));
        EXPECT_EQ(profile.Read(*c.pSetting), c.nExpected);
        CAppSettings settings;
        // Find gives null for a declaration without a member in the record, and then the direct
        // read above is the whole check. The pointer leads into settings itself, so it shows the
        // value that the two reads below put there.
        if (int* pMember = settings.Find(*c.pSetting)) {
            settings.ReadGlobalSettings(profile, 1, 1, 1);
            settings.ReadEVSettings(profile);
            EXPECT_EQ(*pMember, c.nExpected);
        }
    }
}

// Follows one listener through changes, a copy, an assignment and the end of its subscription. The
// running count in told shows which of these steps reported something.
TEST_F(AppSettingsTest, AChangeTellsEachListenerOnceWithItsDeclaration)
{
    CAppSettings settings;
    // Keeps addresses, not copies, because a listener recognises a setting by comparing with the
    // address of its declaration. The same declaration object must therefore reach both Change and
    // the listener.
    std::vector<const SettingKey*> told;
    CSettingsSubscription subscription =
        settings.Subscribe([&](const SettingKey& changed) { told.push_back(&changed); });

    settings.Change(Setting::CardRemovalEffect, 1);
    EXPECT_EQ(settings.m_nCardRemovalEffect, 1);
    settings.Change(Setting::CardRemovalEffect, 1); // unchanged: nobody is told
    settings.Change(Setting::TDM2Color3, 0x010203);
    EXPECT_EQ(settings.m_crTDM2Color3, 0x010203u);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], &Setting::CardRemovalEffect);
    EXPECT_EQ(told[1], &Setting::TDM2Color3);

    // A copy takes the values, not the listeners; an assignment keeps the listeners it has.
    CAppSettings copy(settings);
    // The copy holds 1 at this point, so setting 0 is a real change. If the count stays at 2, that
    // is because the copy has no listeners, not because nothing changed.
    copy.Change(Setting::CardRemovalEffect, 0);
    EXPECT_EQ(told.size(), 2u);
    // Assigning a fresh record puts the value back to 0 without telling the listener. Had the
    // assignment itself been reported, the count after the next change would be above 3.
    settings = CAppSettings();
    EXPECT_EQ(settings.m_nCardRemovalEffect, 0);
    settings.Change(Setting::CardRemovalEffect, 1);
    EXPECT_EQ(told.size(), 3u);

    subscription.Reset();
    // The value goes from 1 to 0, a real change, so the unchanged count comes from the ended
    // subscription.
    settings.Change(Setting::CardRemovalEffect, 0);
    EXPECT_EQ(told.size(), 3u);
}

// Subscriptions may end while a change is being reported. The first listener ends the second
// before its turn, so a loop over a list copied beforehand, without checking again, would still
// call it and count 1.
TEST_F(AppSettingsTest, AListenerThatEndsAnotherSubscriptionKeepsItFromBeingCalled)
{
    CAppSettings settings;
    int nSecondCalls = 0;
    // Declared before first because the lambda below captures it by reference. It stays empty
    // until the second Subscribe fills it, which has to happen before Change.
    CSettingsSubscription second;
    CSettingsSubscription first = settings.Subscribe([&](const SettingKey&) { second.Reset(); });
    second = settings.Subscribe([&](const SettingKey&) { ++nSecondCalls; });
    settings.Change(Setting::UseDeadCards, 1);
    EXPECT_EQ(nSecondCalls, 0);
    // A subscription that outlives its record ends without harm.
    CSettingsSubscription orphan;
    {
        CAppSettings gone;
        orphan = gone.Subscribe([](const SettingKey&) {});
    }
    // The record is already destroyed here, so Reset must not reach into it.
    orphan.Reset();
}

TEST_F(AppSettingsTest, ChangeAndWriteStoresTheValueUnderItsKey)
{
    CIniProfile profile;
    CAppSettings settings;
    settings.ChangeAndWrite(profile, Setting::UseDeadCards, 1);
    settings.ChangeAndWrite(profile, Setting::TDM1Color, 0x332211);
    EXPECT_EQ(settings.m_nUseDeadCards, 1);
    // The fallback 0 differs from the written 1, so a missing entry can't pass for a stored one.
    EXPECT_EQ(profile.GetInt("Global", "UseDeadCards", 0), 1);
    // 0x332211 has red 0x11 = 17 in its lowest byte, then green 0x22 = 34 and blue 0x33 = 51, and
    // is written red first.
    EXPECT_EQ(profile.GetString("Global", "TDM1Color", ""), "17,34,51");
}

} // namespace
