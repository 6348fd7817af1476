#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Line-by-line reading of the pools' text files, with the rules every pool relies on: a read takes at
// most a given number of bytes (a longer line comes back in pieces, each piece a line of its own), the
// bytes are 8-bit text (UTF-8, else Windows-1252) and come back as UTF-8.
class CPoolFileReader
{
  public:
    // Reads the whole file (at most 64 MiB). False, leaving the reader empty, when it cannot be read.
    bool Open(const std::string& strPath);
    // Reads from the given bytes instead of a file.
    void SetBytes(std::string strBytes);

    // The next piece: at most nRoom bytes, ending after the first "\n" when that comes earlier. False at
    // the end of the data, leaving strLine unchanged. The returned text keeps its line break.
    bool ReadLine(std::string& strLine, size_t nRoom);

    // True once the last read reached the end of the data without a closing "\n" (a last line
    // without a line break).
    bool LastLineUnterminated() const { return m_bLastUnterminated; }

  private:
    std::string m_strBytes;
    size_t m_nPos = 0;
    bool m_bLastUnterminated = false;
};

// Blanks, tabs, CR and LF removed at both ends.
std::string TrimPoolLine(std::string_view strLine);

// A read piece as pool text: decoded to UTF-8 (Windows-1252 fallback) and trimmed.
std::string DecodePoolLine(std::string_view strBytes);

// The lines of a line-pool file (one entry a line): pieces of at most 1,999 bytes, every line up to the
// end including a last one without a line break, decoded, trimmed, empty ones skipped. False when the
// file cannot be read (lines stays empty).
bool ReadLinePoolFile(const std::string& strPath, std::vector<std::string>& lines);

// Writes the lines, each followed by CR LF, atomically replacing the file (an empty list gives an empty
// file). False when it cannot be written.
[[nodiscard]] bool WriteLinePoolFile(const std::string& strPath, const std::vector<std::string>& lines);

// A text with every CR and LF replaced by a blank, so it stays on one line of a file.
std::string OneLine(std::string_view strText);
