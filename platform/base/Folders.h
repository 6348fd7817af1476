#pragma once

#include <string>
#include <string_view>

// Folder services of the platform layer. Paths are UTF-8 with '/' separators.

// The folder of the running executable (from /proc/self/exe), without a trailing '/'.
// Every program-folder file is opened from here, never from the working folder.
std::string GetProgramFolder();

// Overrides the program folder (tests point it at a folder of their own); "" restores the real one.
void SetProgramFolderOverride(const std::string& strFolder);

// GetProgramFolder() + "/" + name.
std::string GetProgramFilePath(std::string_view strName);

// $XDG_DATA_HOME, else $HOME/.local/share; "" when neither can be found.
std::string GetXdgDataHome();

// The XDG documents folder ($XDG_DOCUMENTS_DIR or user-dirs.dirs), else ~/Documents when it exists, else
// home.
std::string GetXdgDocumentsFolder();

// a + "/" + b, without doubling the separator; b absolute gives b.
std::string JoinPath(std::string_view a, std::string_view b);

// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& strPath);

bool FileExists(const std::string& strPath);
// True when a new file can be created and written in the folder (a small probe file is written, flushed
// and removed again).
bool IsFolderWritable(const std::string& strFolder);
bool FolderExists(const std::string& strPath);

// Removes a file; true when it is gone afterwards (also when it never existed).
bool RemoveFile(const std::string& strPath);
