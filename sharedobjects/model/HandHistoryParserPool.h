#pragma once

#include "sharedobjects/model/HandHistoryParser.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The valid hands of the hand-history file loaded last, in file order until sorted. The pool owns its
// hands. The EV window's pool also names the file loaded last by either window (m_strFileName).
// User-interface thread only.
class CHandHistoryParserPool
{
  public:
    // Columns of the hand-history list, for Sort and CompareHands.
    enum Column
    {
        COLUMN_HAND = 0,
        COLUMN_DATE = 1,
        COLUMN_BLINDS = 2,
        COLUMN_HOLE_CARDS = 3,
        COLUMN_PLAYERS = 4,
        COLUMN_POSITION = 5,
        COLUMN_PREFLOP_ACTION = 6,
        COLUMN_FLOP = 7,
        COLUMN_FLOP_ACTION = 8,
        COLUMN_TURN = 9,
        COLUMN_TURN_ACTION = 10,
        COLUMN_RIVER = 11,
        COLUMN_RIVER_ACTION = 12,
        COLUMN_WINNER = 13,
        COLUMN_COUNT = 14,
    };

    CHandHistoryParserPool() = default;
    CHandHistoryParserPool(const CHandHistoryParserPool&) = delete;
    CHandHistoryParserPool& operator=(const CHandHistoryParserPool&) = delete;
    virtual ~CHandHistoryParserPool() = default;

    int GetSize() const { return static_cast<int>(m_aHands.size()); }
    // The hand at nIndex; null outside the pool.
    const CHandHistoryParser* GetAt(int nIndex) const;
    // Parses the hand text and keeps the hand when it is valid; false (nothing kept) otherwise.
    bool AddHand(const std::string& strText);
    // Deletes every hand; always true.
    bool RemoveAllEntries();
    // Exchanges the hands (not the file name) with the other pool.
    void SwapHands(CHandHistoryParserPool& other) { m_aHands.swap(other.m_aHands); }

    // Reorders the hands by a list column: smaller keys first, or larger with bDescending; among equal
    // keys the later hand comes first.
    void Sort(int nColumn, bool bDescending);
    // 1 when hand a goes before b in ascending order (its key is smaller), -1 after, 0 equal; bDescending
    // swaps 1 and -1. Hand numbers compare as whole numbers (any length), dates by the date and time the
    // hand gives; hands without cards in a card column follow the others in both directions.
    static int CompareHands(const CHandHistoryParser& a, const CHandHistoryParser& b, int nColumn,
                            bool bDescending);
    // The seat order of a position name: "UTG" 0 ... "BB" 9 ("EP" 4, "MP" 5); 0 for any other text.
    static int GetPositionSortIndex(const std::string& strPosition);
    // The hand's date and time as one number (year, month, day, hour, minute, second in decimal places,
    // 20120817150203); 0 when the date cannot be read.
    static std::int64_t GetDateKey(const std::string& strDate);

    // The path of the file loaded last (the EV window's pool).
    std::string m_strFileName;

  private:
    std::vector<std::unique_ptr<CHandHistoryParser>> m_aHands;
};

// The hand texts of a hand-history file's text: lines (each whole, however long) trimmed and ended with
// "\r\n", cut into hands at empty lines. A leading byte-order mark
// is dropped. The last hand needs no empty line after it. Once fnStopped returns true (it is asked every few
// thousand lines) the hands cut so far are returned.
std::vector<std::string> SplitHandHistoryText(const std::string& strText,
                                              const std::function<bool()>& fnStopped = {});

// What reading a hand-history file gave.
enum class HandHistoryLoadResult
{
    Ok,         // the pool holds the file's valid hands
    NoHands,    // the file holds no valid hand: the pool is empty
    Unreadable, // missing, not a file or not readable: the pool is as it was
    TooLarge,   // above kMaxHandHistoryBytes: the pool is as it was
    Stopped,    // the stop request came first: the pool holds the valid hands read until then
};
constexpr size_t kMaxHandHistoryBytes = 64u << 20;

// The progress of a load that runs on another thread, and the request to stop it. Any thread.
struct HandHistoryLoadProgress
{
    std::atomic<size_t> nHandsRead{0};  // hand texts parsed so far
    std::atomic<size_t> nHandsTotal{0}; // hand texts in the file; 0 until it is read and cut into hands
    std::atomic<bool> bStop{false}; // set to stop the load (between two hands, or while it reads the file)
};

// Reads the file (8-bit text: UTF-8, other bytes as Windows-1252; UTF-16 of either byte order with its
// byte-order mark) into the pool: the pool is emptied first and then takes every valid hand in file order.
// With pProgress the load reports its progress there and stops at its request; the pool may then be one no
// other thread uses.
HandHistoryLoadResult LoadHandHistoryFile(const std::string& strPath, CHandHistoryParserPool& pool,
                                          HandHistoryLoadProgress* pProgress = nullptr);
// The same for a file's bytes.
HandHistoryLoadResult LoadHandHistoryBytes(const std::string& strBytes, CHandHistoryParserPool& pool,
                                           HandHistoryLoadProgress* pProgress = nullptr);
