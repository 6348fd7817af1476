// Start-up with damaged and missing precomputed tables: each is named in a message box.

#include "app/BrantelApp.h"

#include "common/ui/MessageBox.h"
#include "core/categories/PreflopInfos.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/PreflopEquities.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A program folder with every file of the real one linked in, except the tables a test writes itself.
std::string MakeProgramFolder()
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("program-tables");
    for (const auto& entry : std::filesystem::directory_iterator(GetProgramFolder())) {
        const std::string strName = entry.path().filename().string();
        if (strName != "Flop.bin" && strName != "Turn.bin" && strName != "River.bin" &&
            strName != "Preflop.bin")
            std::filesystem::create_symlink(entry.path(), JoinPath(strFolder, strName));
    }
    return strFolder;
}

// Runs the application's start-up again on another program folder and gives back the boxes it showed;
// the application is started again on its own folder afterwards.
std::vector<std::string> StartWithProgramFolder(const std::string& strFolder)
{
    CBrantelApp& app = *GetBrantelApp();
    const std::string strOwn = GetProgramFolder();
    std::vector<std::string> texts;
    {
        CMessageBoxRecorder recorder;
        ShutdownEquityEngine();
        app.DeleteSharedObjects();
        SetProgramFolderOverride(strFolder);
        EXPECT_TRUE(app.StartApplication());
        // The flop sets are read when first asked for: that first question names a damaged Preflop.bin.
        if (CPreflopInfos* pInfos = GetWindowContext().Shared().m_pPreflopInfos.get())
            pInfos->IsLoaded();
        for (const MessageBoxRequest& box : recorder.GetBoxes())
            texts.push_back(ToUtf8(box.strText));
        ShutdownEquityEngine();
        app.DeleteSharedObjects();
        SetProgramFolderOverride(strOwn);
        EXPECT_TRUE(app.StartApplication());
    }
    return texts;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& strPart)
{
    for (const std::string& strText : texts)
        if (strText.find(strPart) != std::string::npos)
            return true;
    return false;
}

TEST(DamagedTablesTest, StartUpNamesMissingAndDamagedTables)
{
    const std::string strFolder = MakeProgramFolder();
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("River.bin"), bytes, kPreflopTableBytes));
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "River.bin"), bytes));
    // AhAd against KcKs at 2.02 %, every byte in range: garbage only the records' agreement shows.
    const size_t nOffset =
        (static_cast<size_t>(CPreflopEquities::TableIndex(0, 1, 0, 0)) * kPreflopTableHands +
         static_cast<size_t>(CPreflopEquities::TableIndex(1, 3, 1, 2))) *
        4;
    bytes[nOffset] = 2, bytes[nOffset + 1] = 2, bytes[nOffset + 2] = 0, bytes[nOffset + 3] = 0;
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Turn.bin"), bytes));
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Preflop.bin"), bytes));
    bytes[12345] ^= 0x01;
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Preflop.bin"), bytes));

    const std::vector<std::string> texts = StartWithProgramFolder(strFolder);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(AnyContains(texts, "missing: " + JoinPath(strFolder, "Flop.bin"))) << texts[0] << "\n"
                                                                                   << texts[1];
    EXPECT_TRUE(AnyContains(texts, "damaged: " + JoinPath(strFolder, "Turn.bin"))) << texts[0] << "\n"
                                                                                   << texts[1];
    EXPECT_FALSE(AnyContains(texts, "River.bin"));
    EXPECT_TRUE(AnyContains(texts, JoinPath(strFolder, "Preflop.bin") + " in the program folder is damaged"));
}

TEST(DamagedTablesTest, WholeTablesStartWithoutAWord)
{
    const std::string strFolder = MakeProgramFolder();
    for (const char* pszName : {"Flop.bin", "Turn.bin", "River.bin", "Preflop.bin"})
        std::filesystem::create_symlink(GetProgramFilePath(pszName), JoinPath(strFolder, pszName));
    EXPECT_TRUE(StartWithProgramFolder(strFolder).empty());
}

TEST(DamagedTablesTest, MissingFlopHitTableIsNamed)
{
    const std::string strFolder = MakeProgramFolder();
    for (const char* pszName : {"Flop.bin", "Turn.bin", "River.bin"})
        std::filesystem::create_symlink(GetProgramFilePath(pszName), JoinPath(strFolder, pszName));
    const std::vector<std::string> texts = StartWithProgramFolder(strFolder);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("open " + JoinPath(strFolder, "Preflop.bin")), std::string::npos) << texts[0];
}

} // namespace
