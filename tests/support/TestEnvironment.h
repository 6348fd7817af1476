#pragma once

#include <string>

// The private folders of one test run: HOME and XDG_DATA_HOME point into a temporary folder that is
// removed when the run ends, so no test touches the real user's files.
class CTestEnvironment
{
  public:
    // Creates the temporary home and sets HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR.
    static void Install();
    // Removes the temporary home and everything below it.
    static void Remove();

    // The temporary home; "" before Install.
    static const std::string& GetRoot();

    // A fresh, empty folder below the temporary home.
    static std::string MakeScratchFolder(const std::string& strName);
};
