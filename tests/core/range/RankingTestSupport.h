#pragma once

#include "common/SystemServices.h"
#include "common/UserNotices.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The 169 class names, written out independently of the code under test: the pairs AA to 22, then the
// suited classes AKs, AQs ... 32s, then the offsuit classes AKo ... 32o.
inline std::vector<std::string> AllClassNames()
{
    static const std::string s_strRanks = "AKQJT98765432";
    std::vector<std::string> names;
    for (char c : s_strRanks)
        names.push_back(std::string{c, c});
    for (const char* pszKind : {"s", "o"})
        for (size_t h = 0; h < s_strRanks.size(); ++h)
            for (size_t l = h + 1; l < s_strRanks.size(); ++l)
                names.push_back(std::string{s_strRanks[h], s_strRanks[l]} + pszKind);
    return names;
}

// Combinations of a class by its name: 6 for a pair, 4 suited, 12 offsuit.
inline int ComboCount(const std::string& strClass)
{
    return strClass.size() == 2 ? 6 : (strClass[2] == 's' ? 4 : 12);
}

inline std::string JoinClasses(const std::vector<std::string>& names, size_t nCount = size_t(-1))
{
    std::string strText;
    for (size_t i = 0; i < names.size() && i < nCount; ++i)
        strText += (i ? "," : "") + names[i];
    return strText;
}

// A full ranking: the given classes first, then every other class in the order of AllClassNames.
inline std::vector<std::string> RankingStartingWith(const std::vector<std::string>& first)
{
    std::vector<std::string> names = first;
    for (const std::string& strName : AllClassNames())
        if (std::find(first.begin(), first.end(), strName) == first.end())
            names.push_back(strName);
    return names;
}

// AllClassNames turned by nShift places: ranking n of the test files, so each starts differently.
inline std::vector<std::string> ShiftedRanking(size_t nShift)
{
    std::vector<std::string> names = AllClassNames();
    std::rotate(names.begin(), names.begin() + long(nShift % names.size()), names.end());
    return names;
}

inline std::string RankingFileText(const std::vector<std::vector<std::string>>& rankings,
                                   const std::string& strNamePrefix)
{
    std::string strFile;
    for (size_t i = 0; i < rankings.size(); ++i)
        strFile += "; ranking " + std::to_string(i) + "\n[" + strNamePrefix + std::to_string(i) + "]\n" +
                   JoinClasses(rankings[i]) + "\n\n";
    return strFile;
}

// A private program folder and data folder for one test, a recorder of the user messages, and helpers
// to write the two ranking files.
class CRankingFilesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_strProgramFolder = CTestEnvironment::MakeScratchFolder("program");
        SetProgramFolderOverride(m_strProgramFolder);
        ResetFolderCaches();
        RemoveFile(CPredefinedHandRanges::GetUserFilePath());
        m_previousSink =
            SetUserMessageSink([this](const std::string& strText) { m_messages.push_back(strText); });
        ClearProgramCloseRequest();
    }

    void TearDown() override
    {
        SetUserMessageSink(m_previousSink);
        ClearProgramCloseRequest();
        RemoveFile(CPredefinedHandRanges::GetUserFilePath());
        SetProgramFolderOverride("");
    }

    void WriteProgramFile(const std::string& strText)
    {
        ASSERT_TRUE(
            WriteTextFile(JoinPath(m_strProgramFolder, CPredefinedHandRanges::kProgramFileName), strText));
    }

    void WriteUserFile(const std::string& strText)
    {
        ASSERT_TRUE(WriteTextFile(CPredefinedHandRanges::GetUserFilePath(), strText));
    }

    std::string ReadUserFile()
    {
        std::string strText;
        ReadFileBytes(CPredefinedHandRanges::GetUserFilePath(), strText);
        return strText;
    }

    std::string m_strProgramFolder;
    std::vector<std::string> m_messages;
    UserMessageSink m_previousSink;
};
