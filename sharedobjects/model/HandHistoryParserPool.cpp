#include "sharedobjects/model/HandHistoryParserPool.h"

#include "common/CardText.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <cctype>

namespace {

std::string TrimPoolWhite(std::string_view text)
{
    size_t nStart = 0;
    size_t nEnd = text.size();
    const auto isWhite = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (nStart < nEnd && isWhite(text[nStart]))
        ++nStart;
    while (nEnd > nStart && isWhite(text[nEnd - 1]))
        --nEnd;
    return std::string(text.substr(nStart, nEnd - nStart));
}

// The hand number as a whole number; digits beyond 18 saturate (hand numbers are far shorter).
std::int64_t HandNumberKey(const std::string& strNumber)
{
    std::int64_t nKey = 0;
    size_t i = 0;
    while (i < strNumber.size() && strNumber[i] == ' ')
        ++i;
    for (; i < strNumber.size() && std::isdigit(static_cast<unsigned char>(strNumber[i])); ++i) {
        if (nKey > (INT64_MAX - 9) / 10)
            return INT64_MAX;
        nKey = nKey * 10 + (strNumber[i] - '0');
    }
    return nKey;
}

std::string Lower(std::string strText)
{
    for (char& c : strText)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return strText;
}

template <class T> int ComparePoolKeys(const T& a, const T& b, bool bDescending)
{
    if (a == b)
        return 0;
    const int nResult = a < b ? 1 : -1;
    return bDescending ? -nResult : nResult;
}

// Card keys: a hand without cards (key 0) follows the others in both directions.
int CompareCardKeys(std::int32_t a, std::int32_t b, bool bDescending)
{
    if (a == 0)
        return b != 0 ? -1 : 0;
    if (b == 0)
        return 1;
    return ComparePoolKeys(a, b, bDescending);
}
} // namespace

const CHandHistoryParser* CHandHistoryParserPool::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetSize() ? m_aHands[static_cast<size_t>(nIndex)].get() : nullptr;
}

bool CHandHistoryParserPool::AddHand(const std::string& strText)
{
    auto pHand = std::make_unique<CHandHistoryParser>();
    pHand->Parse(strText);
    if (!pHand->IsParsed())
        return false;
    m_aHands.push_back(std::move(pHand));
    return true;
}

bool CHandHistoryParserPool::RemoveAllEntries()
{
    m_aHands.clear();
    return true;
}

int CHandHistoryParserPool::GetPositionSortIndex(const std::string& strPosition)
{
    const int nIndex = ParsePositionName(strPosition);
    return nIndex < 0 ? 0 : nIndex;
}

std::int64_t CHandHistoryParserPool::GetDateKey(const std::string& strDate)
{
    // The numbers of the text in order: PokerStars writes year/month/day hour:minute:second, 888poker
    // day month year hour:minute:second.
    std::vector<std::string> aNumbers;
    std::string strNumber;
    for (char c : strDate + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            strNumber += c;
        } else if (!strNumber.empty()) {
            aNumbers.push_back(strNumber);
            strNumber.clear();
        }
    }
    if (aNumbers.size() < 3)
        return 0;
    int anParts[6] = {};
    for (size_t i = 0; i < 6 && i < aNumbers.size(); ++i)
        anParts[i] = aNumbers[i].size() > 4 ? 0 : std::stoi(aNumbers[i]);
    if (aNumbers[0].size() != 4) {
        if (aNumbers[2].size() != 4)
            return 0;
        std::swap(anParts[0], anParts[2]); // day month year -> year month day
    }
    std::int64_t nKey = 0;
    for (int nPart : anParts)
        nKey = nKey * 100 + nPart;
    return nKey;
}

int CHandHistoryParserPool::CompareHands(const CHandHistoryParser& a, const CHandHistoryParser& b,
                                         int nColumn, bool bDescending)
{
    switch (nColumn) {
    case COLUMN_HAND:
        return ComparePoolKeys(HandNumberKey(a.GetHandNumber()), HandNumberKey(b.GetHandNumber()),
                               bDescending);
    case COLUMN_DATE:
        return ComparePoolKeys(GetDateKey(a.GetDate()), GetDateKey(b.GetDate()), bDescending);
    case COLUMN_BLINDS:
        if (a.GetSmallBlind() != b.GetSmallBlind())
            return ComparePoolKeys(a.GetSmallBlind(), b.GetSmallBlind(), bDescending);
        return ComparePoolKeys(a.GetBigBlind(), b.GetBigBlind(), bDescending);
    case COLUMN_HOLE_CARDS:
        return CompareCardKeys(GetHandSortValue(a.GetHoleCards()), GetHandSortValue(b.GetHoleCards()),
                               bDescending);
    case COLUMN_PLAYERS:
        return ComparePoolKeys(a.GetSeatCount(), b.GetSeatCount(), bDescending);
    case COLUMN_POSITION:
        return ComparePoolKeys(GetPositionSortIndex(a.GetHeroPosition()),
                               GetPositionSortIndex(b.GetHeroPosition()), bDescending);
    case COLUMN_PREFLOP_ACTION:
    case COLUMN_FLOP_ACTION:
    case COLUMN_TURN_ACTION:
    case COLUMN_RIVER_ACTION: {
        const int nStreet = 1 + (nColumn - COLUMN_PREFLOP_ACTION) / 2;
        return ComparePoolKeys(a.GetActionCodes(nStreet), b.GetActionCodes(nStreet), bDescending);
    }
    case COLUMN_FLOP:
        return CompareCardKeys(GetHandSortValue(a.GetFlopText()), GetHandSortValue(b.GetFlopText()),
                               bDescending);
    case COLUMN_TURN:
        return CompareCardKeys(GetCardSortValue(a.GetTurnText()), GetCardSortValue(b.GetTurnText()),
                               bDescending);
    case COLUMN_RIVER:
        return CompareCardKeys(GetCardSortValue(a.GetRiverText()), GetCardSortValue(b.GetRiverText()),
                               bDescending);
    case COLUMN_WINNER:
        return ComparePoolKeys(Lower(a.GetWinner()), Lower(b.GetWinner()), bDescending);
    default:
        return 0;
    }
}

void CHandHistoryParserPool::Sort(int nColumn, bool bDescending)
{
    // A stable sort of the reversed hands puts the later of equal hands first, in n log n steps: an import
    // holds tens of thousands of hands.
    std::reverse(m_aHands.begin(), m_aHands.end());
    std::stable_sort(
        m_aHands.begin(), m_aHands.end(),
        [&](const std::unique_ptr<CHandHistoryParser>& a, const std::unique_ptr<CHandHistoryParser>& b) {
            return CompareHands(*a, *b, nColumn, bDescending) > 0;
        });
}

std::vector<std::string> SplitHandHistoryText(const std::string& strText,
                                              const std::function<bool()>& fnStopped)
{
    constexpr size_t kLinesBetweenChecks = 4096;
    std::string_view text(strText);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> aHands;
    std::string strHand;
    size_t nStart = 0;
    size_t nLines = 0;
    while (nStart < text.size()) {
        if (fnStopped && ++nLines % kLinesBetweenChecks == 0 && fnStopped())
            return aHands;
        size_t nEnd = text.find('\n', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = text.size();
        // A line is read whole, however long: a piece of a line read as a line of its own would change
        // what it says (a seat line cut inside its player's name is no seat line).
        const std::string strLine = TrimPoolWhite(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
        strHand += strLine + "\r\n";
        if (strLine.empty()) {
            aHands.push_back(strHand);
            strHand.clear();
        }
    }
    if (!strHand.empty())
        aHands.push_back(strHand);
    return aHands;
}

HandHistoryLoadResult LoadHandHistoryBytes(const std::string& strBytes, CHandHistoryParserPool& pool,
                                           HandHistoryLoadProgress* pProgress)
{
    pool.RemoveAllEntries();
    const auto stopped = [pProgress] { return pProgress && pProgress->bStop.load(); };
    // Rooms write 8-bit text; a file saved as UTF-16 is read as such.
    std::string strText;
    if (HasUtf16LeBom(strBytes)) {
        strText = Utf16LeToUtf8(strBytes);
    } else if (strBytes.size() >= 2 && strBytes[0] == '\xFE' && strBytes[1] == '\xFF') {
        // UTF-16 big-endian: each unit's bytes the other way round, its mark then the little-endian one.
        std::string strSwapped(strBytes);
        for (size_t i = 0; i + 1 < strSwapped.size(); i += 2)
            std::swap(strSwapped[i], strSwapped[i + 1]);
        strText = Utf16LeToUtf8(strSwapped);
    } else {
        // Decoded in pieces cut after a line end (no character's bytes hold one), so that a stop request
        // is seen while a large file is decoded.
        constexpr size_t kPieceBytes = 1u << 20;
        strText.reserve(strBytes.size());
        const std::string_view bytes(strBytes);
        for (size_t nStart = 0; nStart < bytes.size();) {
            if (stopped())
                return HandHistoryLoadResult::Stopped;
            size_t nEnd = bytes.find('\n', std::min(bytes.size(), nStart + kPieceBytes));
            nEnd = nEnd == std::string_view::npos ? bytes.size() : nEnd + 1;
            strText += DecodeLegacyText(bytes.substr(nStart, nEnd - nStart));
            nStart = nEnd;
        }
    }
    if (stopped())
        return HandHistoryLoadResult::Stopped;
    std::vector<std::string> aHands = SplitHandHistoryText(strText, stopped);
    if (stopped())
        return HandHistoryLoadResult::Stopped;
    // The rooms put two or three empty lines between hands: the empty texts between them are no hands,
    // neither to parse nor to count in the progress.
    std::erase_if(aHands, [](const std::string& strHand) {
        return strHand.find_first_not_of("\r\n") == std::string::npos;
    });
    if (pProgress)
        pProgress->nHandsTotal = aHands.size();
    for (size_t i = 0; i < aHands.size(); ++i) {
        if (stopped())
            return HandHistoryLoadResult::Stopped;
        pool.AddHand(aHands[i]);
        if (pProgress)
            pProgress->nHandsRead = i + 1;
    }
    return pool.GetSize() > 0 ? HandHistoryLoadResult::Ok : HandHistoryLoadResult::NoHands;
}

HandHistoryLoadResult LoadHandHistoryFile(const std::string& strPath, CHandHistoryParserPool& pool,
                                          HandHistoryLoadProgress* pProgress)
{
    std::string strBytes;
    switch (ReadFileBytesChecked(strPath, strBytes, kMaxHandHistoryBytes)) {
    case FileReadResult::Ok:
        break;
    case FileReadResult::TooLarge:
        return HandHistoryLoadResult::TooLarge;
    default:
        return HandHistoryLoadResult::Unreadable;
    }
    return LoadHandHistoryBytes(strBytes, pool, pProgress);
}
