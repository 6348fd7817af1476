#pragma once

#include "core/engine/EquityEngine.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <string>

// A copied program folder (every file of the real one linked in) without River.bin, as a user's copy whose
// river table went missing: while the object lives the engine runs on that folder and refuses the table;
// then it runs on the real folder again.
class CRefusedRiverTableFolder
{
  public:
    // strKeyword: the all-hands keyword the engine is started with (the application's).
    explicit CRefusedRiverTableFolder(const std::string& strKeyword)
        : m_strKeyword(strKeyword), m_strFolder(CTestEnvironment::MakeScratchFolder("no-river-table"))
    {
        for (const auto& entry : std::filesystem::directory_iterator(GetProgramFolder())) {
            const std::string strName = entry.path().filename().string();
            if (strName != "River.bin" && strName.rfind("tests_", 0) != 0)
                std::filesystem::create_symlink(entry.path(), JoinPath(m_strFolder, strName));
        }
        RestartEngine(m_strFolder);
    }
    ~CRefusedRiverTableFolder() { RestartEngine(""); }
    CRefusedRiverTableFolder(const CRefusedRiverTableFolder&) = delete;
    CRefusedRiverTableFolder& operator=(const CRefusedRiverTableFolder&) = delete;

    // The sentence that names the refused table, as the program says it.
    std::string GetRefusalText() const
    {
        return "The precomputed preflop equity table " + JoinPath(m_strFolder, "River.bin") +
               " is missing, so the program does not read it. Please re-install the application.";
    }

  private:
    void RestartEngine(const std::string& strFolder)
    {
        ShutdownEquityEngine();
        SetProgramFolderOverride(strFolder);
        InitEquityEngine(m_strKeyword);
    }

    std::string m_strKeyword;
    std::string m_strFolder;
};
