/*
 * Checks the life of the program's shared objects against real files in the test's own program and
 * data folders. A test typically lays out files, has a CSharedObjects model create its objects,
 * reads the settings and then looks at the members. Where saving matters, the first model is shut
 * down and leaves its scope before a second model or a bare CIniProfile reads the result, so a
 * value can pass between them through storage alone. Creation has to come before the settings are
 * read, and the settings store outlives the other objects until its own delete call.
 */
#include "common/AppSettings.h"
#include "common/SettingKeys.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

class SharedObjectsTest : public CPoolTestFixture
{
  protected:
    void SetUp() override
    {
        CPoolTestFixture::SetUp();
        for (const char* pszName :
             {"ColorThemes.ini", "ColorThemesGrouping.ini", "ColorThemesWeighting.ini",
              "AutomaticGrouping.ini", "AutomaticGroupingDraws.ini", "BoardManagerCategories.ini"})
            CopyShippedFile(pszName);
    }

    // Three weighting themes of one level each.
    void WriteThreeWeightingThemes()
    {
        // Theme number n, counted from 1, has the colour n,n,n, so a test can tell from a colour
        // which theme was chosen.
        WriteProgramFile("ColorThemesWeighting.ini", "[A]\n1,1,1\n\n[B]\n2,2,2\n\n[C]\n3,3,3\n\n");
    }

    // The messages about the theme files (the rankings and the flop-hit table of this empty program
    // folder may report their own files).
    int CountThemeMessages() const
    {
        int nCount = 0;
        // A message counts once however often the text occurs in it. "ColorTheme" is part of all
        // three theme file names, so one search covers plain, grouping and weighting themes.
        for (const std::string& strMessage : m_messages)
            nCount += strMessage.find("ColorTheme") != std::string::npos ? 1 : 0;
        return nCount;
    }
};

TEST_F(SharedObjectsTest, CreatesTheSharedObjectsAndPublishesThem)
{
    CSharedObjects model;
    model.CreateSharedObjects();
    EXPECT_EQ(CountThemeMessages(), 0);
    EXPECT_NE(model.m_pHandRange, nullptr);
    EXPECT_NE(model.m_pIniProfile, nullptr);
    EXPECT_NE(model.m_pPredefinedHandRanges, nullptr);
    EXPECT_GE(model.m_pColorThemePool->GetSize(), 3);
    EXPECT_GE(model.m_pColorThemePoolGrouping->GetSize(), 3);
    EXPECT_GE(model.m_pColorThemePoolWeighting->GetSize(), 3);
    EXPECT_GT(model.m_pAutomaticGrouping->m_nSectionCount, 0);
    EXPECT_GT(model.m_pAutomaticGroupingDraws->m_nSectionCount, 0);
    EXPECT_NE(model.m_pForbiddenPool, nullptr);
    EXPECT_EQ(model.m_bCheckForbidden, 1);
    EXPECT_NE(model.m_pPlayabilities, nullptr);
    EXPECT_NE(model.m_pBoardManagerPool, nullptr);
    EXPECT_GE(model.m_pBoardManagerCategoriesPool->GetSize(), 1);
    EXPECT_NE(model.m_pHistoryPool, nullptr);
    EXPECT_NE(model.m_pPreflopInfos, nullptr);
    EXPECT_NE(model.m_pHandHistoryParserPool, nullptr);
    EXPECT_NE(model.m_pHandHistoryParserPoolEV, nullptr);
    EXPECT_NE(model.m_pUndoStack, nullptr);
    EXPECT_NE(model.m_pRedoStack, nullptr);
    // Undo and redo must be two separate stacks, as a shared one would pass the null checks above.
    EXPECT_NE(model.m_pUndoStack, model.m_pRedoStack);

    // The ranking choice points at the model's own rankings, not at a copy, so it must not be used
    // after the model deletes them.
    EXPECT_EQ(model.GetRankingChoice().m_pRankings, model.m_pPredefinedHandRanges.get());
}

TEST_F(SharedObjectsTest, EVTreeAndStacksLiveFromStartToExitAndTheTreeWritesSectionEV)
{
    {
        CSharedObjects model;
        model.CreateSharedObjects();
        ASSERT_NE(model.m_pEVTreeData, nullptr);
        EXPECT_NE(model.m_pUndoStackEV, nullptr);
        EXPECT_NE(model.m_pRedoStackEV, nullptr);
        EXPECT_NE(model.m_pUndoStackEV, model.m_pRedoStackEV);
        model.m_pEVTreeData->m_nZoom = 130;
        // A tree still held at exit and snapshots on the stacks are freed with them.
        model.m_pEVTreeData->m_pRoot = new CEVTreeNode();
        model.m_pUndoStackEV->PushTree(new CEVTreeNode(), EVGameFigures());
        // Nothing in this test saves the zoom explicitly, so this call has to write it before it
        // frees the tree data.
        model.DeleteSharedObjects();
        EXPECT_EQ(model.m_pEVTreeData, nullptr);
        EXPECT_EQ(model.m_pUndoStackEV, nullptr);
    }
    // The first model is destroyed by now, so the 130 expected below can come from the saved
    // settings alone.
    CSharedObjects model;
    model.CreateSharedObjects();
    EXPECT_EQ(model.m_pEVTreeData->m_nZoom, 130);
}

TEST_F(SharedObjectsTest, WithoutBrantelIniTheSettingsKeepTheirDefaults)
{
    CSharedObjects model;
    model.CreateSharedObjects();
    model.ReadSettings();
    model.ReadEVSettings();
    EXPECT_EQ(model.m_nOnlyShorthanded, 1);
    EXPECT_EQ(model.m_nTextDrawingMethod, 1);
    EXPECT_EQ(model.m_nEVIterations, 1000);
    EXPECT_EQ(model.m_nColorThemeWeighting, 0);
    // Red, green and blue are equal in this grey, so the check does not depend on the byte order
    // of a colour value.
    EXPECT_EQ(model.m_crTDM2Color3, 0xC0C0C0u);
    EXPECT_EQ(model.m_nDecimalsPercentages, 1);
}

TEST_F(SharedObjectsTest, WindowFreeReadersSeeTheModelsOwnSettingsWhileItsObjectsExist)
{
    CSharedObjects model;
    model.CreateSharedObjects();
    // Percentage tokens are read with the model's decimals and the hand-range window's ranking: a change
    // is seen at once.
    model.m_nDecimals = 3;
    // No settings are read again between the assignment and this check, so the choice must be
    // built from the current member on each call.
    EXPECT_EQ(model.GetRankingChoice().m_nWeightDecimals, 3);
    EXPECT_EQ(model.GetRankingChoice().m_nDefaultRanking, 2);
    // This setting is changed in the store, not in a model member, so the next choice has to look
    // it up there again.
    ASSERT_TRUE(model.m_pIniProfile->Write(Setting::HandRangeRanking, 7));
    EXPECT_EQ(model.GetRankingChoice().m_nDefaultRanking, 7);
    // Condition texts name the model's playability profiles.
    const int nProfile = model.m_pPlayabilities->GetCount();
    // The count is the first free index, so this adds a profile behind the existing ones, and
    // nProfile + 1 below is surely unused.
    model.m_pPlayabilities->SetProfile(nProfile, "0", "Loose calls", true);
    EXPECT_EQ(model.GetPlayabilityProfileName(nProfile), "Loose calls");
    EXPECT_EQ(model.GetPlayabilityProfileName(nProfile + 1), "");
    // The EV tree's condition texts are handed the same names.
    EXPECT_EQ(model.m_pEVTreeData->PlayabilityNames()(nProfile), "Loose calls");
    // After this the readers still get called, and must answer with null and an empty name instead
    // of reaching into freed objects.
    model.DeleteSharedObjects();
    EXPECT_EQ(model.GetRankingChoice().m_pRankings, nullptr);
    EXPECT_EQ(model.GetPlayabilityProfileName(nProfile), "");
}

TEST_F(SharedObjectsTest, WeightingIndexIsClampedToTheLoadedThemes)
{
    WriteThreeWeightingThemes();
    struct Case
    {
        int nStored;
        int nExpected;
    };
    // Three themes have the indices 0 to 2, so 99 comes down to 2 and -5 goes up to 0.
    for (const Case& c : {Case{99, 2}, Case{-5, 0}}) {
        SCOPED_TRACE(c.nStored);
        {
            // The inner scope ends this store before the model opens its own on the same settings.
            CIniProfile profile;
            profile.WriteInt("Global", "ColorThemeWeighting", c.nStored);
        }
        CSharedObjects model;
        model.CreateSharedObjects();
        model.ReadSettings();
        EXPECT_EQ(model.m_nColorThemeWeighting, c.nExpected);
        // Index 2 expects 3 * 0x010101 = 0x030303, the colour of theme C, and index 0 expects
        // 0x010101, that of theme A.
        EXPECT_EQ(model.GetWeightingColors()[0], static_cast<COLORREF>((c.nExpected + 1) * 0x010101));
    }
}

TEST_F(SharedObjectsTest, EmptyWeightingPoolStillGivesColors)
{
    // The file exists but holds a comment line alone, which gives an empty pool; a missing file is
    // a different case, tested below.
    WriteProgramFile("ColorThemesWeighting.ini", "; no themes\n");
    CSharedObjects model;
    model.CreateSharedObjects();
    model.ReadSettings();
    // With no themes the last index is 0 - 1 = -1, so code that uses this index must check it
    // before reading the pool.
    EXPECT_EQ(model.m_nColorThemeWeighting, -1);
    // The addresses are compared, so the model must hand out the shared default table itself, not
    // equal colours.
    EXPECT_EQ(&model.GetWeightingColors(), &GetDefaultWeightingColors());
}

TEST_F(SharedObjectsTest, MissingThemeFileIsReportedWithItsName)
{
    RemoveFile(JoinPath(m_strProgramFolder, "ColorThemesGrouping.ini"));
    CSharedObjects model;
    model.CreateSharedObjects();
    // The other two theme files are still in place, so exactly one message may name a theme file.
    EXPECT_EQ(CountThemeMessages(), 1);
    // std::find compares whole strings, so any change to the wording or the line break of the
    // message fails here.
    EXPECT_NE(std::find(m_messages.begin(), m_messages.end(),
                        "Can't open the file " + JoinPath(m_strProgramFolder, "ColorThemesGrouping.ini") +
                            ", application is corrupted.\nThe program closes."),
              m_messages.end());
    // The close is a request that the test can query; the process itself runs on.
    EXPECT_TRUE(IsProgramCloseRequested());
}

TEST_F(SharedObjectsTest, ShutdownSavesAndForgetsEverything)
{
    {
        CSharedObjects model;
        model.CreateSharedObjects();
        model.ReadSettings();
        model.m_nCardRemovalEffect = 1;
        model.m_pBoardManagerPool->AddEntry("AhKd7c", "", "", "", "");
        model.m_pBoardManagerCategoriesPool->AddEntry("Mine", true);
        model.DeleteSharedObjects();
        EXPECT_EQ(model.m_pBoardManagerPool, nullptr);
        EXPECT_EQ(model.m_pPredefinedHandRanges, nullptr);
        EXPECT_NE(model.m_pIniProfile, nullptr); // the settings store goes last
        EXPECT_EQ(model.m_pHandRange, nullptr);
        EXPECT_EQ(model.m_pUndoStack, nullptr);
        model.DeleteSettingsStore();
        EXPECT_EQ(model.m_pIniProfile, nullptr);
    }
    // A fresh store reads what was saved, and the fallback 0 differs from the expected 1, so a
    // lost value shows.
    CIniProfile profile;
    EXPECT_EQ(profile.GetInt("Global", "CardRemovalEffect", 0), 1);
    // The four empty fields are each written as "-" and joined by "|", and lines end in CR LF.
    EXPECT_EQ(ReadDataFile("BoardManager.ini"), "[Global]\r\nBoard0=AhKd7c|-|-|-|-\r\n");
    // The pool also holds the shipped categories, but the user's file gets just the one added
    // here.
    EXPECT_EQ(ReadDataFile("UserdefinedBoardManagerCategories.ini"), "Mine\r\n");
}

} // namespace

TEST_F(SharedObjectsTest, StartingRemovesTheTemporariesOfKilledSaves)
{
    // A temporary is named with a leading dot, the target file's name, ".brantel-tmp-" and a
    // suffix. The two other files below merely resemble this and must survive.
    const std::string strStale = JoinPath(GetDataFolder(), ".Brantel.ini.brantel-tmp-Q1w2E3");
    const std::string strStaleOther = JoinPath(GetDataFolder(), ".History.ini.brantel-tmp-x9Y8z7");
    const std::string strOther = JoinPath(GetDataFolder(), "Brantel.ini.bak");
    const std::string strUsers = JoinPath(GetDataFolder(), "notes.tmp2024ab");
    for (const std::string& strPath : {strStale, strStaleOther, strOther, strUsers})
        ASSERT_TRUE(WriteFileAtomic(strPath, "[Global]\nDecim"));
    CSharedObjects model;
    model.CreateSharedObjects();
    EXPECT_FALSE(FileExists(strStale));
    EXPECT_FALSE(FileExists(strStaleOther));
    EXPECT_TRUE(FileExists(strOther));
    EXPECT_TRUE(FileExists(strUsers));
}

TEST_F(SharedObjectsTest, InstallationIdIsMadeOnceAndKept)
{
    std::string strFirst;
    {
        CSharedObjects model;
        model.CreateSharedObjects();
        model.ReadInstallationId();
        strFirst = model.m_strInstallationId;
        EXPECT_EQ(strFirst.size(), 16u);
        EXPECT_EQ(strFirst.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    // The first model never called DeleteSharedObjects, so keeping the id must not depend on that
    // call.
    CSharedObjects again;
    again.CreateSharedObjects();
    again.ReadInstallationId();
    EXPECT_EQ(again.m_strInstallationId, strFirst);

    // A damaged value (not usable as a folder name) is replaced.
    ASSERT_TRUE(again.m_pIniProfile->WriteString("Global", "InstallationId", "../x"));
    // The same model reads again, so the stored text must be checked anew even though a good id is
    // already in memory.
    again.ReadInstallationId();
    EXPECT_NE(again.m_strInstallationId, "../x");
    EXPECT_EQ(again.m_strInstallationId.size(), 16u);
}

namespace {

// The files of the data folder with their bytes.
std::map<std::string, std::string> DataFiles()
{
    // The map sorts by name, so two snapshots compare equal whatever order the directory lists its
    // files in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(GetDataFolder())) {
        std::string strBytes;
        // Subfolders and files that cannot be read are left out of the snapshot.
        if (entry.is_regular_file() && ReadFileBytes(entry.path().string(), strBytes))
            files[entry.path().filename().string()] = strBytes;
    }
    return files;
}

} // namespace

// What a start and an end write with nothing changed, and with the user lists emptied, the next start
// reads whole: no file is kept aside as damaged, no message comes, and its end writes the same bytes.
TEST_F(SharedObjectsTest, TheFilesOfAnUntouchedOrEmptiedRunLoadBackWhole)
{
    // Both passes share one fixture, so the emptied run starts from the files the untouched run
    // left.
    for (const bool bEmptied : {false, true}) {
        SCOPED_TRACE(bEmptied ? "emptied" : "untouched");
        {
            CSharedObjects model;
            model.CreateSharedObjects();
            model.ReadSettings();
            if (bEmptied) {
                // Entries are added and then removed, so the lists have really been changed before
                // they are saved empty.
                model.m_pBoardManagerPool->AddEntry("AhKd7c", "", "", "", "");
                model.m_pBoardManagerCategoriesPool->AddEntry("Mine", true);
                model.m_pBoardManagerPool->RemoveAllEntries();
                model.m_pBoardManagerCategoriesPool->RemoveAllEntries();
                model.m_pHistoryPool->RemoveAllEntries();
            }
            model.DeleteSharedObjects();
        }
        const std::map<std::string, std::string> written = DataFiles();
        // Without this, two empty snapshots would be equal and the test would prove nothing.
        ASSERT_FALSE(written.empty());
        // Messages up to here belong to earlier starts; the loop below checks those of the second
        // start alone.
        const size_t nMessages = m_messages.size();
        {
            CSharedObjects model;
            model.CreateSharedObjects();
            model.ReadSettings();
            model.DeleteSharedObjects();
        }
        for (size_t i = nMessages; i < m_messages.size(); ++i)
            EXPECT_EQ(m_messages[i].find("could not be read"), std::string::npos) << m_messages[i];
        const std::map<std::string, std::string> again = DataFiles();
        for (const auto& [strName, strBytes] : again) {
            SCOPED_TRACE(strName);
            EXPECT_EQ(strName.find(".unreadable-"), std::string::npos);
            EXPECT_EQ(written.count(strName), 1u);
        }
        // The loop above names a stray file; this comparison also catches missing files and
        // changed bytes.
        EXPECT_EQ(again, written);
    }
}
