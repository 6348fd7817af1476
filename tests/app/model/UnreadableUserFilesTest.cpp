// Every user file that exists but cannot be read is left exactly as it is, and the user hears of it once,
// whatever the object holding it does afterwards (edits, saves, deletions, its destructor).
#include "analysis/model/FlopFilterPool.h"
#include "app/model/RecentInput.h"
#include "common/IniProfile.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/base/FileFaults.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "sharedobjects/model/ForbiddenPool.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

namespace {

using UnreadableUserFilesTest = CPoolTestFixture;

TEST_F(UnreadableUserFilesTest, AreNeverWrittenOverAndReportedOnce)
{
    struct Case
    {
        std::string strFile; // in the data folder
        // Reads the file, changes what it holds and saves (also through the destructor).
        std::function<void()> fnReadChangeSave;
    };
    const std::string strValues(169 * 5, ',');
    const Case aCases[] = {
        {"Brantel.ini", [] { (void)CIniProfile().WriteInt("Global", "Decimals", 2); }},
        {CHistoryPool::kFileName, [] { (void)CHistoryPool().Save(); }}, // empty: deletes the file
        {CRecentInput::kFileName,
         [] {
             CRecentInput recent;
             recent.Load(nullptr);
             recent.Add(0, "AA", "random");
             (void)recent.Save(nullptr);
         }},
        {CBoardManagerPool::kFileName,
         [] {
             CBoardManagerPool pool;
             (void)pool.AddEntry("AcKdQh", "", "", "", "");
             (void)pool.Save();
         }},
        {"UserdefinedForbidden.ini", [] { (void)CForbiddenPool().WriteUserFile(); }},
        {"UserdefinedBoardManagerCategories.ini",
         [] { (void)CBoardManagerCategoriesPool().WriteUserFile(); }},
        {CPlayabilities::kUserFileName,
         [&] { (void)CPlayabilities().SaveProfile(strValues, "Mine", false, -1); }},
        {CColorThemePoolGrouping::kUserFileName, [] { (void)CColorThemePoolGrouping().WriteUserFile(); }},
        {CColorThemePoolWeighting::kUserFileName, [] { (void)CColorThemePoolWeighting().WriteUserFile(); }},
        {CFlopFilterPool::kUserFileName, [] { CFlopFilterPool pool(1); }},
        {CPredefinedHandRanges::kUserFileName, [] { (void)CPredefinedHandRanges().SaveUserRankings(); }},
    };
    const std::string strOriginal = "what the user had\n";
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strFile);
        WriteDataFile(c.strFile, strOriginal);
        m_messages.clear();
        ForgetReportedFileFailures();
        {
            CFileFault unreadable(FileCall::Read, "/" + c.strFile, EIO);
            c.fnReadChangeSave();
        }
        EXPECT_EQ(ReadDataFile(c.strFile), strOriginal);
        int nAboutFile = 0;
        for (const std::string& strMessage : m_messages)
            if (strMessage.find(DataPath(c.strFile)) != std::string::npos) {
                ++nAboutFile;
                EXPECT_NE(strMessage.find(" exists but could not be read."), std::string::npos) << strMessage;
            }
        EXPECT_EQ(nAboutFile, 1);

        // Read as usual, the same steps do write the file: the refusal above was the guard's.
        c.fnReadChangeSave();
        EXPECT_NE(ReadDataFile(c.strFile), strOriginal);
    }
}

// Every class of the 169, joined by commas: a whole ranking.
std::string AllHandClasses()
{
    const std::string strRanks = "AKQJT98765432";
    std::string strText;
    for (size_t i = 0; i < strRanks.size(); ++i)
        for (size_t j = i; j < strRanks.size(); ++j) {
            const std::string strPair{strRanks[i], strRanks[j]};
            strText += (strText.empty() ? "" : ",") + strPair + (i == j ? "" : "s");
            if (i != j)
                strText += "," + strPair + "o";
        }
    return strText;
}

// The copies kept beside a file: their bytes.
std::vector<std::string> KeptCopies(const std::string& strPath)
{
    std::vector<std::string> copies;
    const std::filesystem::path path(strPath);
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(path.filename().string() + ".unreadable-")) {
            std::string strBytes;
            ReadFileBytes(entry.path().string(), strBytes);
            copies.push_back(strBytes);
        }
    return copies;
}

// A file that can be read but is not understood (cut off, random bytes, empty where the program never
// leaves it empty) is kept beside it under a name that says so, the user hears of it once, and the
// program starts with what it could read; a whole file as the program writes it is read without a word.
TEST_F(UnreadableUserFilesTest, DamagedFilesAreKeptBesideAndReportedOnce)
{
    struct Case
    {
        std::string strFile;              // in the data folder
        bool bEmptyIsDamage;              // the program never writes the file empty
        std::function<void()> fnWrite;    // writes a whole file of a few entries
        std::function<void()> fnReadSave; // reads the file, then saves (also through the destructor)
    };
    std::string strValues;
    for (int i = 0; i < 169; ++i)
        strValues += (i ? "," : "") + std::to_string(i % 10);
    CHistoryPoolEntry history;
    history.m_strFlop = "AhKd7c";
    history.m_strRange[0] = "AA";
    history.m_strRange[1] = "KK,QQ";
    const Case aCases[] = {
        {"Brantel.ini", false,
         [] {
             CIniProfile profile;
             (void)profile.WriteInt("Global", "Decimals", 2);
             (void)profile.WriteString("EV", "EVIterations", "1000");
         },
         [] {
             CIniProfile profile;
             profile.CheckStoredFile();
             (void)profile.WriteInt("Global", "Decimals", 3);
         }},
        {CHistoryPool::kFileName, true,
         [&] {
             CHistoryPool pool;
             pool.AddEntry(history, nullptr);
             history.m_strRange[2] = "JJ";
             pool.AddEntry(history, nullptr);
         },
         [] { CHistoryPool pool; }},
        {CRecentInput::kFileName, false,
         [] {
             CRecentInput recent;
             recent.Add(0, "AA", "random");
             recent.Add(1, "KK,QQ", "random");
             (void)recent.Save(nullptr);
         },
         [] {
             CRecentInput recent;
             recent.Load(nullptr);
             (void)recent.Save(nullptr);
         }},
        {CBoardManagerPool::kFileName, true,
         [] {
             CBoardManagerPool pool;
             (void)pool.AddEntry("AcKdQh", "", "", "", "Wet");
             (void)pool.AddEntry("2c3d4h", "5s", "", "", "");
         },
         [] { CBoardManagerPool pool; }},
        {"UserdefinedForbidden.ini", false,
         [] {
             CForbiddenPool pool;
             pool.AddEntry("poker.exe", true);
             pool.AddEntry("other.exe", true);
             (void)pool.WriteUserFile();
         },
         [] { (void)CForbiddenPool().WriteUserFile(); }},
        {"UserdefinedBoardManagerCategories.ini", false,
         [] {
             CBoardManagerCategoriesPool pool;
             pool.AddEntry("Wet", true);
             pool.AddEntry("Dry boards", true);
             (void)pool.WriteUserFile();
         },
         [] { (void)CBoardManagerCategoriesPool().WriteUserFile(); }},
        {CPlayabilities::kUserFileName, false,
         [&] {
             CPlayabilities playabilities;
             (void)playabilities.SaveProfile(strValues, "Mine", false, -1);
             (void)playabilities.SaveProfile(strValues, "Other", true, -1);
         },
         [] { (void)CPlayabilities().SaveUserProfiles(); }},
        {CColorThemePoolGrouping::kUserFileName, false,
         [] {
             CColorThemePoolGrouping pool;
             CColorThemePoolGroupingEntry::Colors crColors{};
             CColorThemePoolGroupingEntry::Names strNames;
             for (int i = 0; i < CColorThemePoolGroupingEntry::kGroupCount; ++i)
                 strNames[size_t(i)] = "Group " + std::to_string(i);
             pool.SaveTheme("Mine", crColors, strNames, true);
             (void)pool.WriteUserFile();
         },
         [] { (void)CColorThemePoolGrouping().WriteUserFile(); }},
        {CColorThemePoolWeighting::kUserFileName, false,
         [] {
             CColorThemePoolWeighting pool;
             pool.SaveTheme("Mine", CColorThemePoolWeightingEntry::Colors{}, true);
             (void)pool.WriteUserFile();
         },
         [] { (void)CColorThemePoolWeighting().WriteUserFile(); }},
        {CFlopFilterPool::kUserFileName, false,
         [] {
             CFlopFilterPool pool(1);
             pool.AddOrUpdate(CFlopFilterPoolEntry().GetDefinitionText(), "Mine");
             pool.AddOrUpdate(CFlopFilterPoolEntry().GetDefinitionText(), "Other");
         },
         [] { CFlopFilterPool pool(1); }},
        {CPredefinedHandRanges::kUserFileName, false,
         [] {
             CPredefinedHandRanges rankings;
             ASSERT_TRUE(rankings.StoreUserRanking(AllHandClasses(), "Mine", -1));
             (void)rankings.SaveUserRankings();
         },
         [] { (void)CPredefinedHandRanges().SaveUserRankings(); }},
    };
    std::mt19937 random(91);
    std::string strRandom;
    for (int i = 0; i < 300; ++i)
        strRandom += char(random() & 0xFF);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strFile);
        const std::string strPath = DataPath(c.strFile);
        c.fnWrite();
        const std::string strWhole = ReadDataFile(c.strFile);
        ASSERT_GT(strWhole.size(), 10u);
        // Cut inside a line, as a full disk or a crash cuts a file that was not written atomically.
        std::string strCut = strWhole.substr(0, strWhole.size() / 2);
        while (!strCut.empty() && (strCut.back() == '\n' || strCut.back() == '\r'))
            strCut.pop_back();
        struct Damage
        {
            const char* pszWhat;
            std::string strBytes;
            bool bDamaged;
        };
        const Damage aDamages[] = {
            {"whole", strWhole, false},
            {"truncated", strCut, true},
            {"random bytes", strRandom, true},
            {"empty", std::string(), c.bEmptyIsDamage},
        };
        for (const Damage& d : aDamages) {
            SCOPED_TRACE(d.pszWhat);
            WriteDataFile(c.strFile, d.strBytes);
            m_messages.clear();
            ForgetReportedFileFailures();
            c.fnReadSave();
            std::vector<std::string> aboutFile;
            for (const std::string& strMessage : m_messages)
                if (strMessage.find(strPath) != std::string::npos)
                    aboutFile.push_back(strMessage);
            const std::vector<std::string> copies = KeptCopies(strPath);
            if (!d.bDamaged) {
                EXPECT_TRUE(aboutFile.empty()) << aboutFile.front();
                EXPECT_TRUE(copies.empty());
                continue;
            }
            ASSERT_EQ(aboutFile.size(), 1u);
            EXPECT_NE(aboutFile[0].find("could not be read completely"), std::string::npos) << aboutFile[0];
            EXPECT_NE(aboutFile[0].find(strPath + ".unreadable-"), std::string::npos) << aboutFile[0];
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(copies[0], d.strBytes); // the original bytes survive
            // Read again (the program saved what it understood): whole now, nothing more to tell.
            m_messages.clear();
            ForgetReportedFileFailures();
            c.fnReadSave();
            for (const std::string& strMessage : m_messages)
                EXPECT_EQ(strMessage.find(strPath), std::string::npos) << strMessage;
            for (const auto& entry : std::filesystem::directory_iterator(GetDataFolder()))
                if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
                    std::filesystem::remove(entry.path());
        }
    }
}

} // namespace
