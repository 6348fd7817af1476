#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The list the build writes into the program folder of every file it installs there, one line
// "<name> <bytes> <hash of the content, 16 hex digits>" per file ("\n" or "\r\n" ends; the last line is
// read without its end too). A file is whole when its size and the
// hash of its content are those of its line, in the build's folder and in any copy of it. The hash is a
// fast 64-bit one (the rounds of xxHash64 over four lanes): it tells damage and a file put in another's
// place, not deliberate forgery.

constexpr const char* kProgramFileList = "ProgramFiles.sum";

uint64_t HashFileContent(const unsigned char* pBytes, size_t nBytes);

// The list's line for a file of these bytes, "\n" included.
std::string FormatProgramFileListLine(std::string_view strName, std::string_view bytes);

// How a file compares with its line in the list of its folder.
enum class ListedFileState
{
    Whole,    // size and content as listed
    Differs,  // listed, but its size or content is not the listed one (or it cannot be read)
    Missing,  // no such file
    Unlisted, // the folder has no list, or the list no line for the name
};

// Compares the file at strPath with the list of its folder. Each file is hashed once per process while it
// stays the same file (device, inode, size and modification time), so the program's loaders and its
// start-up check may all ask. Thread-safe.
ListedFileState CompareWithFileList(const std::string& strPath);

// How the folder's list itself reads.
enum class ProgramFileListState
{
    Whole,   // every line names a file once with its size and hash
    Missing, // the folder has no list
    Damaged, // empty, unreadable, or a line not of the form (its other lines are still used)
};

// Looks at the list of strFolder; pstrDamage (may be null) gets why a damaged one is (such as "it is
// empty"), else "".
ProgramFileListState InspectProgramFileList(const std::string& strFolder, std::string* pstrDamage = nullptr);

// The files the program withholds from its readers (full paths; replaces the set): ReadFileBytesChecked
// and every reader built on it reads a withheld file as an empty one.
void SetWithheldFiles(std::vector<std::string> paths);
bool IsFileWithheld(const std::string& strPath);
