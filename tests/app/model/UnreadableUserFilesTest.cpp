// Every user file that exists but cannot be read is left exactly as it is, and the user hears of it once,
// whatever the object holding it does afterwards (edits, saves, deletions, its destructor).
#include "analysis/model/FlopFilterPool.h"
#include "app/model/BoardManagerCategoriesPool.h"
#include "app/model/BoardManagerPool.h"
#include "app/model/ForbiddenPool.h"
#include "app/model/HistoryPool.h"
#include "app/model/RecentInput.h"
#include "common/IniProfile.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/base/FileFaults.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "rangetools/model/Playabilities.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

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

} // namespace
