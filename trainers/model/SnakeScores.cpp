/*
 * Reads, orders and ranks score lists and builds the web addresses that fetch them and enter a
 * score. ParseSnakeScores makes records from a file's bytes, and SortHighScores has to run before
 * FindScoreRank, which stops at the first place it can take. Points stay text in the records and
 * are read as numbers at each comparison.
 */
#include "trainers/model/SnakeScores.h"

#include "platform/base/Encoding.h"
#include "platform/base/NumberText.h"

#include <algorithm>

const SnakeGrid kSnakeGrids[kSnakeGridCount] = {
    {"20 * 10", 20, 10, "20x10.score"},
    {"30 * 20", 30, 20, "30x20.score"},
    {"50 * 30", 50, 30, "50x30.score"},
    {"100 * 60", 100, 60, "100x60.score"},
};

namespace {
std::string_view Trim(std::string_view str)
{
    const size_t nFirst = str.find_first_not_of(" \t\n\r");
    // Without this exit a blank line would make substr throw, because npos lies past the end.
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nLast = str.find_last_not_of(" \t\n\r");
    return str.substr(nFirst, nLast + 1 - nFirst);
}
} // namespace

std::vector<SnakeScoreRecord> ParseSnakeScores(std::string_view strBytes)
{
    const std::string strText = DecodeLegacyText(strBytes);
    std::vector<SnakeScoreRecord> records;
    size_t nStart = 0;
    // The start may equal the size: that last, empty line has no commas and drops out, as does the
    // empty line between "\r" and "\n".
    while (nStart <= strText.size() && records.size() < kMaxSnakeScores) {
        size_t nEnd = strText.find_first_of("\r\n", nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        const std::string_view strLine = Trim(std::string_view(strText).substr(nStart, nEnd - nStart));
        const size_t nFirst = strLine.find(',');
        // A missing first comma is passed on as npos, so one test covers both. Commas after the
        // second stay in the third field: "a,5,x,y" ends with "x,y".
        const size_t nSecond = nFirst == std::string_view::npos ? nFirst : strLine.find(',', nFirst + 1);
        if (nSecond != std::string_view::npos)
            records.push_back({std::string(strLine.substr(0, nFirst)),
                               std::string(strLine.substr(nFirst + 1, nSecond - nFirst - 1)),
                               std::string(strLine.substr(nSecond + 1))});
        nStart = nEnd + 1;
    }
    return records;
}

bool CompareHighScores(const SnakeScoreRecord& a, const SnakeScoreRecord& b)
{
    // Compared as numbers, "100" comes before "90"; as text it would come after.
    const int nA = LeadingIntC(a.strPoints);
    const int nB = LeadingIntC(b.strPoints);
    if (nA != nB)
        return nA > nB;
    return a.strName < b.strName;
}

void SortHighScores(std::vector<SnakeScoreRecord>& records)
{
    // Records with equal points and equal names keep their order in the file.
    std::stable_sort(records.begin(), records.end(), CompareHighScores);
}

int FindScoreRank(const std::vector<SnakeScoreRecord>& records, int nScore)
{
    for (size_t i = 0; i < kMaxSnakeScores; ++i) {
        const int nPoints = i < records.size() ? LeadingIntC(records[i].strPoints) : 0;
        // An equal score takes the place of the record it ties with: 50 against 90, 50, 50 ranks
        // 2.
        if (nPoints <= nScore)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string FormatOrdinal(int n)
{
    const int nLastTwo = n % 100;
    const char* pszSuffix = "th";
    // The last two digits decide first, so 111 gives "111th" while 121 gives "121st".
    if (nLastTwo < 11 || nLastTwo > 13) {
        switch (n % 10) {
        case 1:
            pszSuffix = "st";
            break;
        case 2:
            pszSuffix = "nd";
            break;
        case 3:
            pszSuffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(n) + pszSuffix;
}

std::string PercentEncode(std::string_view strValue)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string strOut;
    // The unsigned type keeps bytes above 127 positive; a negative value would index outside kHex.
    // The UTF-8 bytes of "é" become "%C3%A9".
    for (unsigned char ch : strValue) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '.' || ch == '~') {
            strOut += static_cast<char>(ch);
        } else {
            strOut += '%';
            strOut += kHex[ch >> 4];
            strOut += kHex[ch & 15];
        }
    }
    return strOut;
}

std::string BuildScoreFileUrl(std::string_view strServer, std::string_view strScoreFile)
{
    return std::string(strServer) + "/snake/" + std::string(strScoreFile);
}

std::string BuildAppendScoreUrl(std::string_view strServer, std::string_view strScoreFile,
                                std::string_view strName, int nPoints, std::string_view strInstallationId)
{
    // The server text goes in unchanged, and the points need no encoding because a number has only
    // digits and perhaps a minus sign.
    return std::string(strServer) + "/snake/appendscore.php?fn=" + PercentEncode(strScoreFile) +
           "&na=" + PercentEncode(strName) + "&pt=" + std::to_string(nPoints) +
           "&mc=" + PercentEncode(strInstallationId);
}
