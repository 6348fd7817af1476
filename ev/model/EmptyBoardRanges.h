#pragma once

#include <string>
#include <string_view>
#include <vector>

// For every classification code (0-399) of the three kinds (made hand, flush draw, straight draw) and
// every street (0 flop, 1 turn, 2 river): the range text of the hands that typically end with that code
// on a board of that street, read once from EmptyBoardRanges.ini. Sections MHF, MHT, MHR, FDF, FDT, FDR,
// SDF, SDT, SDR; each line "code=range text" (the later of two equal keys wins).
class CEmptyBoardRanges
{
  public:
    static constexpr int kCodes = 400;
    static constexpr int kStreets = 3;
    static constexpr int kSectionSize = 150000; // characters read per section; more is lost

    // Reads the file (a plain name is taken in the program folder); a missing file or section leaves
    // the texts empty.
    explicit CEmptyBoardRanges(std::string_view strFileName = "EmptyBoardRanges.ini");

    // The stored texts; "" for a code outside 0-399 or a street outside 0-2.
    std::string GetMadeHandRange(int nCode, int nStreet) const;
    std::string GetFlushDrawRange(int nCode, int nStreet) const;
    std::string GetStraightDrawRange(int nCode, int nStreet) const;
    // The same by kind: 0 made hand, 1 flush draw, 2 straight draw.
    std::string GetRange(int nKind, int nCode, int nStreet) const;

  private:
    void ReadSection(std::string_view strFileName, const char* pszSection, int nKind, int nStreet);

    std::vector<std::string> m_astrBlocks[3]; // per kind, code x 3 + street
};
