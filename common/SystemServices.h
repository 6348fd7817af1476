#pragma once

#include <memory>
#include <string>
#include <string_view>

// Folders, the program's own name, the process test and 8-bit copies of text. Paths are UTF-8 with '/'
// separators and no trailing separator.

// The per-user data folder $XDG_DATA_HOME/Brantel (default ~/.local/share/Brantel) in which Brantel.ini
// and every user file live. The first call creates it (with missing parents) and caches the path for
// the run; later calls return the cached path without looking again.
std::string GetDataFolder();

// The user's documents folder (the XDG documents folder, else ~/Documents, else the home folder); ""
// while none can be found, and the next call then looks again. Cached once found.
std::string GetMyDocumentsFolder();

// Forgets both cached folders, so the next calls look again (tests that point XDG_DATA_HOME elsewhere).
void ResetFolderCaches();

// Tells the user once (ReportDataFolderNotWritable) when the data folder cannot be written: read-only,
// full or not creatable. Returns whether it can. Called at start-up.
bool CheckDataFolderWritable();

// A name derived from the program file: its full path (bFullPath) or its file name, in either case
// without the file name's extension, then "." + pszExtension when pszExtension is neither null nor "".
std::string GetModuleNameWithExtension(bool bFullPath, const char* pszExtension);

// The same for a given program path ('/' or '\' separators).
std::string ModuleNameFromPath(std::string_view strProgramPath, bool bFullPath, const char* pszExtension);

// True when a process other than this one runs under that executable file name. The comparison ignores
// the case of ASCII letters and looks at each process's kernel name, executable base name and first
// argument's base name; a name ending in ".exe" also matches the name without it. A name holding '/'
// or '\' never matches, and neither does "".
bool IsProcessRunning(std::string_view strExecutableName);

// An 8-bit copy for the few byte-string system calls: the low byte of each UTF-16 unit of the text,
// then a terminating zero. Never null.
std::unique_ptr<char[]> CStringToCharArray(std::string_view strText);
