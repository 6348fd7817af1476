/*
 * Checks files against the size and hash that a list in their folder gives for them, and keeps the
 * set of withheld paths. CompareWithFileList opens the file, gets the parsed list from FindList,
 * compares sizes and only then hashes the content. Parsed lists and computed hashes are kept in
 * one shared state under a mutex, each with the identity of the file it came from, so an unchanged
 * file is not read again. HashFileContent and FormatProgramFileListLine produce the same hash from
 * bytes in memory, which is what makes written lines and later checks agree.
 */
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// HashFileContent in parts: four independent lanes of multiply-rotate rounds over 8-byte words take whole
// 32-byte stripes at memory speed; Finish folds in the tail and the length.
class CContentHash
{
  public:
    // One stripe is four 8-byte words, one for each lane.
    static constexpr size_t kStripe = 32;

    // nBytes a multiple of kStripe.
    void AddStripes(const unsigned char* pBytes, size_t nBytes)
    {
        for (size_t nAt = 0; nAt < nBytes; nAt += kStripe)
            for (int i = 0; i < 4; ++i)
                m_anLane[i] = Round(m_anLane[i], Word(pBytes + nAt + 8 * i));
        m_nBytes += nBytes;
    }

    // The hash of everything added and the last nTail bytes (fewer than kStripe).
    uint64_t Finish(const unsigned char* pTail, size_t nTail) const
    {
        // The lanes are rotated by different amounts before they are added, so swapping the
        // contents of two lanes changes the sum.
        uint64_t nHash = Rotate(m_anLane[0], 1) + Rotate(m_anLane[1], 7) + Rotate(m_anLane[2], 12) +
                         Rotate(m_anLane[3], 18);
        for (uint64_t nLane : m_anLane)
            nHash = (nHash ^ Round(0, nLane)) * kPrime1 + kPrime3;
        nHash += m_nBytes + nTail;
        size_t nAt = 0;
        // With 45 bytes in all, AddStripes has taken 32 and the tail is 13: one 8-byte word here,
        // then five single bytes below.
        for (; nAt + 8 <= nTail; nAt += 8)
            nHash = Rotate(nHash ^ Round(0, Word(pTail + nAt)), 27) * kPrime1 + kPrime3;
        for (; nAt < nTail; ++nAt)
            nHash = Rotate(nHash ^ (pTail[nAt] * kPrime1), 11) * kPrime2;
        // The closing shifts and multiplications carry high bits down into the low ones, so that
        // late input bytes affect the whole result.
        nHash ^= nHash >> 33;
        nHash *= kPrime2;
        nHash ^= nHash >> 29;
        nHash *= kPrime3;
        return nHash ^ (nHash >> 32);
    }

  private:
    static constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
    static constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
    static constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

    // nBits must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
    static uint64_t Rotate(uint64_t n, int nBits) { return (n << nBits) | (n >> (64 - nBits)); }
    static uint64_t Round(uint64_t nAcc, uint64_t nWord)
    {
        return Rotate(nAcc + nWord * kPrime2, 31) * kPrime1;
    }
    static uint64_t Word(const unsigned char* p)
    {
        // memcpy allows any alignment, which the tail and callers' buffers need. The word is taken
        // in the machine's byte order, so hashes agree only between machines of the same order.
        uint64_t n;
        std::memcpy(&n, p, sizeof(n));
        return n;
    }

    // The lanes start from different values, so the same word gives different results in different
    // lanes. Changing these or the primes invalidates every list already written.
    uint64_t m_anLane[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    uint64_t m_nBytes = 0;
};

// What identifies a file's content without reading it again.
struct FileIdentity
{
    dev_t nDevice = 0;
    ino_t nInode = 0;
    off_t nBytes = 0;
    int64_t nModified = 0; // nanoseconds

    static FileIdentity Of(const struct stat& info)
    {
        return {info.st_dev, info.st_ino, info.st_size,
                int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
    }
    // A difference in any one field makes a kept list or hash count as out of date.
    bool operator==(const FileIdentity&) const = default;
};

// What one list line says of a file; the name is the key in KnownList::lines.
struct ListLine
{
    size_t nBytes = 0;
    uint64_t nHash = 0;
};

// A parsed list together with the identity of the list file it was read from. Good lines are kept
// even when strDamage is set.
struct KnownList
{
    FileIdentity identity;
    std::map<std::string, ListLine, std::less<>> lines;
    std::string strDamage; // why the list is not whole, "" when it is
};

// The hash computed from a file's content, not the verdict on it: when the list changes, the kept
// hash is compared with the new line without reading the file again.
struct KnownFile
{
    FileIdentity identity;
    uint64_t nHash = 0;
};

// What is known of the lists and files; reached through Known(), since the hand evaluator asks before
// main() runs.
struct KnownState
{
    // Guards the three containers below. It is not held while a file's content is hashed.
    std::mutex mutex;
    std::map<std::string, KnownList, std::less<>> lists; // by folder
    std::map<std::string, KnownFile, std::less<>> files; // by path
    std::vector<std::string> withheld;
};

KnownState& Known()
{
    // A local static is built on the first call, so it is ready even for callers that run during
    // static initialisation.
    static KnownState s_state;
    return s_state;
}

// Lets IsFileWithheld answer without taking the mutex while nothing is withheld.
std::atomic<bool> s_bAnyWithheld{false};

// Reads up to nBytes; fewer only at the end of the file. -1 on an error.
ssize_t ReadUpTo(int nFile, unsigned char* pBuffer, size_t nBytes)
{
    // A single read may return less than asked before the end of the file; HashOpenFile relies on
    // a short result meaning the end.
    size_t nRead = 0;
    while (nRead < nBytes) {
        const ssize_t n = read(nFile, pBuffer + nRead, nBytes - nRead);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        nRead += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(nRead);
}

// Hashes the open file of nExpected bytes; false when it cannot be read or its length differs.
bool HashOpenFile(int nFile, size_t nExpected, uint64_t& nHash)
{
    // Read through a small buffer rather than mapped: a mapping's page-table work costs several times the
    // hash, and the buffer stays in the processor's cache.
    CContentHash hash;
    std::vector<unsigned char> buffer(size_t{256} << 10); // a whole number of stripes
    size_t nTotal = 0;
    for (;;) {
        const ssize_t nRead = ReadUpTo(nFile, buffer.data(), buffer.size());
        // A file that has grown past the expected size is given up here instead of being read to
        // its end.
        if (nRead < 0 || nTotal + static_cast<size_t>(nRead) > nExpected)
            return false;
        nTotal += static_cast<size_t>(nRead);
        // A short block is the last one. A file of exactly 262144 bytes fills the buffer once, and
        // the next read gives 0 and finishes with an empty tail.
        if (static_cast<size_t>(nRead) < buffer.size()) {
            const size_t nWhole = static_cast<size_t>(nRead) / CContentHash::kStripe * CContentHash::kStripe;
            hash.AddStripes(buffer.data(), nWhole);
            nHash = hash.Finish(buffer.data() + nWhole, static_cast<size_t>(nRead) - nWhole);
            return nTotal == nExpected;
        }
        hash.AddStripes(buffer.data(), buffer.size());
    }
}

// One line "<name> <bytes> <16 hex digits>" (its end taken off); false when it is not of the form.
bool ParseListLine(std::string_view strLine, std::string& strName, ListLine& line)
{
    const size_t nFirst = strLine.find(' ');
    const size_t nSecond = nFirst == std::string_view::npos ? nFirst : strLine.find(' ', nFirst + 1);
    // The size has 1 to 19 digits, which always fits 64 bits, and the hash exactly 16. In "a.dat
    // 120 " plus the hash, the blanks are at 5 and 9 and the length must be 26.
    if (nFirst == 0 || nSecond == std::string_view::npos || nSecond == nFirst + 1 || nSecond > nFirst + 20 ||
        strLine.size() != nSecond + 17)
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); };
    const std::string_view strBytes = strLine.substr(nFirst + 1, nSecond - nFirst - 1);
    const std::string_view strHash = strLine.substr(nSecond + 1);
    if (!std::all_of(strBytes.begin(), strBytes.end(), isDigit) ||
        !std::all_of(strHash.begin(), strHash.end(), isHex))
        return false;
    strName.assign(strLine.substr(0, nFirst));
    line.nBytes = static_cast<size_t>(std::strtoull(std::string(strBytes).c_str(), nullptr, 10));
    line.nHash = std::strtoull(std::string(strHash).c_str(), nullptr, 16);
    return true;
}

// Parses the list's lines, which may end in "\r\n", the last one also without its end; a line not of the
// form, or naming a file again, is skipped and makes the list damaged.
void ParseList(std::string_view text, KnownList& list)
{
    list.lines.clear();
    list.strDamage.clear();
    int nLine = 0;
    for (size_t nAt = 0; nAt < text.size();) {
        size_t nEnd = text.find('\n', nAt);
        if (nEnd == std::string_view::npos)
            nEnd = text.size();
        std::string_view strLine = text.substr(nAt, nEnd - nAt);
        nAt = nEnd + 1;
        ++nLine;
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.remove_suffix(1);
        std::string strName;
        ListLine line;
        // For a name given twice the first line stands.
        if (!ParseListLine(strLine, strName, line) || list.lines.count(strName)) {
            // Only the first bad line is reported, counted from 1.
            if (list.strDamage.empty())
                list.strDamage = "its line " + std::to_string(nLine) + " is not a file's size and hash";
            continue;
        }
        list.lines[strName] = line;
    }
    if (list.lines.empty() && list.strDamage.empty())
        list.strDamage = "it is empty";
}

// The lines of the folder's list; null when there is none. Called with Known().mutex held.
const KnownList* FindList(const std::string& strFolder)
{
    // The returned pointer leads into Known().lists and holds only while the mutex does, since a
    // later call may parse the list anew or erase it.
    const std::string strPath = strFolder + "/" + kProgramFileList;
    struct stat info;
    // A list over 1 MiB or one that is not a regular file is treated like a missing one, and what
    // was kept for the folder is dropped.
    if (stat(strPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > (1 << 20)) {
        Known().lists.erase(strFolder);
        return nullptr;
    }
    const FileIdentity identity = FileIdentity::Of(info);
    auto it = Known().lists.find(strFolder);
    if (it != Known().lists.end() && it->second.identity == identity)
        return &it->second;
    std::string text(static_cast<size_t>(info.st_size), '\0');
    const int nFile = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0)
        return nullptr;
    const ssize_t nRead = ReadUpTo(nFile, reinterpret_cast<unsigned char*>(text.data()), text.size());
    close(nFile);
    if (nRead < 0)
        return nullptr;
    // The list may have become shorter since stat; without the cut, zero bytes would be left at
    // its end.
    text.resize(static_cast<size_t>(nRead));
    KnownList& list = Known().lists[strFolder];
    list.identity = identity;
    ParseList(text, list);
    return &list;
}

} // namespace

uint64_t HashFileContent(const unsigned char* pBytes, size_t nBytes)
{
    CContentHash hash;
    // Splits into whole stripes and a tail exactly as HashOpenFile does at the end of a file, so
    // both give the same hash for the same bytes.
    const size_t nWhole = nBytes / CContentHash::kStripe * CContentHash::kStripe;
    hash.AddStripes(pBytes, nWhole);
    return hash.Finish(pBytes + nWhole, nBytes - nWhole);
}

std::string FormatProgramFileListLine(std::string_view strName, std::string_view bytes)
{
    char szLine[64];
    // The hash is padded to 16 digits because ParseListLine accepts no other length. strName must
    // hold no blank or line break, or the line will not read back.
    std::snprintf(szLine, sizeof(szLine), " %zu %016" PRIx64 "\n", bytes.size(),
                  HashFileContent(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    return std::string(strName) + szLine;
}

ListedFileState CompareWithFileList(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('/');
    // "data/x.bin" gives the folder "data", and "x.bin" gives ".". "/x.bin" gives an empty folder,
    // which still works because FindList adds the slash.
    const std::string strFolder = nSlash == std::string::npos ? "." : strPath.substr(0, nSlash);
    const std::string strName = strPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1);
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the check
    // for a regular file then turns it down.
    const int nFile = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (nFile < 0)
        return errno == ENOENT || errno == ENOTDIR ? ListedFileState::Missing : ListedFileState::Differs;
    struct stat info;
    // Taken from the open descriptor, so the identity belongs to the very file that is hashed,
    // even if the path is replaced meanwhile.
    const bool bRegular = fstat(nFile, &info) == 0 && S_ISREG(info.st_mode);
    ListLine line;
    FileIdentity identity;
    {
        std::lock_guard<std::mutex> lock(Known().mutex);
        const KnownList* pList = FindList(strFolder);
        if (!pList || !pList->lines.count(strName)) {
            close(nFile);
            return ListedFileState::Unlisted;
        }
        // Copied, because pList must not be used once the lock is released.
        line = pList->lines.find(strName)->second;
        if (!bRegular || static_cast<size_t>(info.st_size) != line.nBytes) {
            close(nFile);
            return ListedFileState::Differs;
        }
        identity = FileIdentity::Of(info);
        const auto itFile = Known().files.find(strPath);
        if (itFile != Known().files.end() && itFile->second.identity == identity) {
            close(nFile);
            return itFile->second.nHash == line.nHash ? ListedFileState::Whole : ListedFileState::Differs;
        }
    }
    // Hashing runs without the mutex so that other threads can check their files. Two threads may
    // hash the same file at once; both then store their result.
    uint64_t nHash = 0;
    const bool bRead = HashOpenFile(nFile, line.nBytes, nHash);
    close(nFile);
    if (!bRead)
        return ListedFileState::Differs;
    std::lock_guard<std::mutex> lock(Known().mutex);
    Known().files[strPath] = {identity, nHash};
    return nHash == line.nHash ? ListedFileState::Whole : ListedFileState::Differs;
}

ProgramFileListState InspectProgramFileList(const std::string& strFolder, std::string* pstrDamage)
{
    const std::string strPath = strFolder + "/" + kProgramFileList;
    struct stat info;
    // Only an absent list counts as missing; after other errors FindList gives null and the list
    // is reported as damaged.
    if (stat(strPath.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (pstrDamage)
            pstrDamage->clear();
        return ProgramFileListState::Missing;
    }
    std::lock_guard<std::mutex> lock(Known().mutex);
    const KnownList* pList = FindList(strFolder);
    const std::string strDamage = pList ? pList->strDamage : std::string("it cannot be read");
    if (pstrDamage)
        *pstrDamage = strDamage;
    return strDamage.empty() ? ProgramFileListState::Whole : ProgramFileListState::Damaged;
}

void SetWithheldFiles(std::vector<std::string> paths)
{
    KnownState& known = Known();
    std::lock_guard<std::mutex> lock(known.mutex);
    known.withheld = std::move(paths);
    // Stored under the mutex, so that with concurrent calls the flag matches the set that was
    // stored last.
    s_bAnyWithheld.store(!known.withheld.empty(), std::memory_order_release);
}

bool IsFileWithheld(const std::string& strPath)
{
    if (!s_bAnyWithheld.load(std::memory_order_acquire))
        return false;
    KnownState& known = Known();
    std::lock_guard<std::mutex> lock(known.mutex);
    // Paths are compared as plain text: "./a" does not match "a".
    return std::find(known.withheld.begin(), known.withheld.end(), strPath) != known.withheld.end();
}
