#pragma once

#include <string>
#include <string_view>
#include <vector>

// The authored data files of the program folder (read only): what each needs to be whole, and what the
// program does when it is missing or damaged. At start, before any reader runs, every file is compared
// with the build's list of the folder (platform/base/ProgramFileList.h), and an unlisted one is looked at
// by its form (without the list, only by its form: the list's state is told first); a missing or damaged one
// is told once, naming the file with its folder and what goes without it, and a damaged one is withheld from
// its readers, which find it empty. The precomputed .bin tables are compared with the list when they are
// read. Nothing is ever written to the program folder.

// How a file's text is stored.
enum class ProgramFileEncoding
{
    Utf8,   // 8-bit text read as UTF-8
    Utf16Le // UTF-16LE, with or without a byte-order mark
};

// What happens when a file is missing.
enum class ProgramFileMissing
{
    ReaderEnds, // its reader says "Can't open the file …, application is corrupted." and the program ends
    Told,       // the start-up check tells it and the program goes on without it
    NotShipped  // the program comes without it; only a damaged one is told
};

struct ProgramFolderFile
{
    const char* pszName;
    ProgramFileEncoding encoding;
    ProgramFileMissing missing;
    // A section "[name]" the readers need, "" for none.
    const char* pszSection;
    // The file lists hand rankings: each "[name]" line is followed by a line naming each of the 169 hand
    // classes once.
    bool bRankings;
    // What goes without the file (a clause that follows "so").
    const char* pszWithout;
};

// Every authored program-folder file.
const std::vector<ProgramFolderFile>& GetProgramFolderFiles();

// The precomputed tables the start-up check tells when they differ from the build's list (a missing one
// is told by its reader or built in memory; the preflop equity tables tell their own state).
const std::vector<ProgramFolderFile>& GetProgramFolderTables();

// Every file the build installs in the program folder and names in its list
// (platform/base/ProgramFileList.h): the authored files it ships, the precomputed tables and the preflop
// equity tables.
std::vector<std::string> GetInstalledProgramFileNames();

// The message for the program folder's list at strPath that is missing (strDamage "") or damaged, or that
// does not name the installed files of aUnnamed; "" when there is nothing to tell.
std::string FormatProgramFileListMessage(const std::string& strPath, const std::string& strDamage,
                                         bool bMissing, const std::vector<std::string>& aUnnamed);

// Why the bytes are not a whole file of the kind (such as "it is not text"); "" when they are.
std::string FindProgramFileDamage(const ProgramFolderFile& file, std::string_view bytes);

// The message for a file of the program folder that is missing (strDamage "") or damaged.
std::string FormatProgramFileMessage(const ProgramFolderFile& file, const std::string& strPath,
                                     const std::string& strDamage);

// Looks at the folder's list and tells once when it is missing, damaged or does not name an installed file,
// then looks at every file of both tables and tells each one missing (ProgramFileMissing::Told) or damaged
// once (ReportUserMessage); the damaged authored files are withheld from their readers (SetWithheldFiles)
// until the next check. Runs before the readers. The files are only read.
void CheckProgramFolderFiles();
