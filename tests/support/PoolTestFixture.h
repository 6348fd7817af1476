#pragma once

#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/common/DataHomeFixture.h"

#include <string>
#include <vector>

// A fresh, empty program folder and data folder per test, with the user messages and close requests of
// the code under test recorded instead of shown.
class CPoolTestFixture : public CDataHomeFixture
{
  protected:
    void SetUp() override
    {
        CDataHomeFixture::SetUp();
        m_strProgramFolder = CTestEnvironment::MakeScratchFolder("program");
        SetProgramFolderOverride(m_strProgramFolder);
        m_previousSink =
            SetUserMessageSink([this](const std::string& strText) { m_messages.push_back(strText); });
        ClearProgramCloseRequest();
    }

    void TearDown() override
    {
        SetUserMessageSink(m_previousSink);
        ClearProgramCloseRequest();
        SetProgramFolderOverride("");
        CDataHomeFixture::TearDown();
    }

    void WriteProgramFile(const std::string& strName, const std::string& strText)
    {
        ASSERT_TRUE(WriteFileAtomic(JoinPath(m_strProgramFolder, strName), strText));
    }
    // Copies a file of the source data folder into the program folder.
    void CopyShippedFile(const std::string& strName)
    {
        std::string strBytes;
        ASSERT_TRUE(ReadFileBytes(JoinPath(BRANTEL_SOURCE_DATA, strName), strBytes)) << strName;
        WriteProgramFile(strName, strBytes);
    }
    std::string DataPath(const std::string& strName) const { return JoinPath(GetDataFolder(), strName); }
    void WriteDataFile(const std::string& strName, const std::string& strText)
    {
        ASSERT_TRUE(WriteFileAtomic(DataPath(strName), strText));
    }
    std::string ReadDataFile(const std::string& strName) const
    {
        std::string strBytes;
        ReadFileBytes(DataPath(strName), strBytes);
        return strBytes;
    }

    std::string m_strProgramFolder;
    std::vector<std::string> m_messages;

  private:
    UserMessageSink m_previousSink;
};
