// Every document the program writes, written in its empty state (nothing entered, no tree started, no
// user entry), is read back whole by the program's own reader: the user never meets his own empty file as
// "damaged".
#include "app/model/ScenarioFile.h"
#include "controls/model/ConditionTreeFile.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/TreeFileText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(EmptyFilesLoadBackTest, EachWriterInItsEmptyStateGivesAFileItsReaderTakesWhole)
{
    struct Case
    {
        const char* pszName;
        std::function<std::string()> fnWrite;           // the file's bytes
        std::function<bool(const std::string&)> fnRead; // read back whole
    };
    const Case cases[] = {
        {"decision tree (.bev) without a root",
         [] {
             CEVTreeData tree(nullptr);
             return EncodeTreeFileBytes(tree.GetTreeText());
         },
         [](const std::string& bytes) {
             CEVTreeData tree(nullptr);
             const bool bRead = tree.ParseTreeText(DecodeTreeFileBytes(bytes), nullptr);
             CEVTreeData::DeleteTree(tree.m_pRoot);
             return bRead && tree.WasReadWhole();
         }},
        {"scenario (.tbf) with nothing entered", [] { return FormatScenarioText(ScenarioData{}); },
         [](const std::string& bytes) { return CheckScenarioBytes(bytes) == ScenarioReadResult::Ok; }},
        {"user condition tree without entries", [] { return EncodeUserConditionFile({}); },
         [](const std::string& bytes) { return IsWholeUserConditionFile(bytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(c.fnRead(c.fnWrite()));
    }
}
