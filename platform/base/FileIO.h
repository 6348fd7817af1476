#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// File reading and writing of the platform layer.

// Why a file could not be read.
enum class FileReadResult
{
    Ok,
    Missing,    // no such file
    NotAFile,   // a folder, a FIFO, a device ...
    TooLarge,   // over the caller's limit
    Unreadable, // no permission or a read error
};

// Reads the whole regular file into out when it holds at most nMaxBytes; otherwise out is left empty and
// the result says why. Never waits on a FIFO. A withheld file (SetWithheldFiles) reads as empty.
FileReadResult ReadFileBytesChecked(const std::string& strPath, std::string& out, size_t nMaxBytes);

// As ReadFileBytesChecked, but a longer file gives its first nMaxBytes (Ok).
FileReadResult ReadFileHead(const std::string& strPath, std::string& out, size_t nMaxBytes);

// As ReadFileBytesChecked; false for anything but Ok (also when a read fails part-way).
bool ReadFileBytes(const std::string& strPath, std::string& out, size_t nMaxBytes = 256u << 20);

// Writes the bytes to a temporary file in the same folder (".<name>.brantel-tmp-XXXXXX"), flushes it,
// renames it over the target and syncs the folder, so the old file stays whole when anything fails. False
// on any failure. After a good write the stale temporaries of the same file are removed, so those of its
// writes killed before their rename do not stay. Builds with BRANTEL_NO_FSYNC (fuzzing) skip the syncs.
[[nodiscard]] bool WriteFileAtomic(const std::string& strPath, std::string_view bytes);

// True for a name WriteFileAtomic gives its temporary files: ".<name>.brantel-tmp-" and six letters or
// digits.
bool IsAtomicWriteTemporaryName(std::string_view strName);

// Removes the temporaries that writes killed before their rename left in the folder: regular files of
// this user whose names IsAtomicWriteTemporaryName accepts and that no running write holds (a write
// keeps its temporary locked); links and folders are left alone. With strOfName only the temporaries made
// for the file of that name. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& strFolder, std::string_view strOfName = {});

// Reads a text file as UTF-8: UTF-16LE with a byte-order mark is converted, a UTF-8 byte-order mark
// is dropped, other bytes are UTF-8 with Windows-1252 fallback. False when the file cannot be read.
bool ReadTextFile(const std::string& strPath, std::string& strUtf8, size_t nMaxBytes = 64u << 20);

// Splits text into lines at "\r\n", "\n" or "\r"; no line keeps its end. A final empty line is dropped.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a text file (as ReadTextFile) into lines; false when it cannot be read.
bool ReadTextLines(const std::string& strPath, std::vector<std::string>& lines, size_t nMaxBytes = 64u << 20);

// Writes UTF-8 text as an 8-bit file (UTF-8), atomically.
[[nodiscard]] bool WriteTextFile(const std::string& strPath, std::string_view strUtf8);

// Writes UTF-8 text as a UTF-16LE file with a byte-order mark, atomically.
[[nodiscard]] bool WriteUtf16TextFile(const std::string& strPath, std::string_view strUtf8);
