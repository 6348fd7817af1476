#include "common/PoolFileReader.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <utility>

namespace {
constexpr size_t kMaxPoolFileBytes = 64u << 20;
constexpr size_t kLinePoolRoom = 1999;
} // namespace

bool CPoolFileReader::Open(const std::string& strPath)
{
    std::string strBytes;
    const bool bRead = ReadFileBytes(strPath, strBytes, kMaxPoolFileBytes);
    SetBytes(bRead ? std::move(strBytes) : std::string());
    return bRead;
}

void CPoolFileReader::SetBytes(std::string strBytes)
{
    m_strBytes = std::move(strBytes);
    m_nPos = 0;
    m_bLastUnterminated = false;
}

bool CPoolFileReader::ReadLine(std::string& strLine, size_t nRoom)
{
    if (m_nPos >= m_strBytes.size() || nRoom == 0)
        return false;
    size_t nEnd = m_strBytes.find('\n', m_nPos);
    nEnd = nEnd == std::string::npos ? m_strBytes.size() : nEnd + 1;
    if (nEnd - m_nPos > nRoom) {
        // Cut between characters, so no piece ends in half a character (unless one is longer than nRoom).
        const size_t nCut = Utf8CutLength(std::string_view(m_strBytes).substr(m_nPos), nRoom);
        nEnd = m_nPos + (nCut > 0 ? nCut : nRoom);
    }
    strLine.assign(m_strBytes, m_nPos, nEnd - m_nPos);
    m_nPos = nEnd;
    m_bLastUnterminated = m_nPos >= m_strBytes.size() && strLine.back() != '\n';
    return true;
}

std::string TrimPoolLine(std::string_view strLine)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t nFirst = strLine.find_first_not_of(kBlanks);
    if (nFirst == std::string_view::npos)
        return std::string();
    const size_t nLast = strLine.find_last_not_of(kBlanks);
    return std::string(strLine.substr(nFirst, nLast - nFirst + 1));
}

std::string DecodePoolLine(std::string_view strBytes)
{
    return TrimPoolLine(DecodeLegacyText(strBytes));
}

bool ReadLinePoolFile(const std::string& strPath, std::vector<std::string>& lines)
{
    lines.clear();
    CPoolFileReader reader;
    if (!reader.Open(strPath))
        return false;
    std::string strPiece;
    while (reader.ReadLine(strPiece, kLinePoolRoom)) {
        // What the pools write back is what they read again: a CR inside a line reads as the blank the
        // writers put there, and a line that grew past the room in decoding is kept in pieces of the room.
        std::string strLine = OneLine(DecodePoolLine(strPiece));
        while (!strLine.empty()) {
            const size_t nCut = std::max<size_t>(Utf8CutLength(strLine, kLinePoolRoom), 1);
            std::string strPart = TrimPoolLine(std::string_view(strLine).substr(0, nCut));
            strLine.erase(0, nCut);
            if (!strPart.empty())
                lines.push_back(std::move(strPart));
        }
    }
    return true;
}

bool WriteLinePoolFile(const std::string& strPath, const std::vector<std::string>& lines)
{
    std::string strText;
    for (const std::string& strLine : lines) {
        strText += strLine;
        strText += "\r\n";
    }
    return WriteFileAtomic(strPath, strText);
}

std::string OneLine(std::string_view strText)
{
    std::string strResult(strText);
    for (char& c : strResult)
        if (c == '\r' || c == '\n')
            c = ' ';
    return strResult;
}
