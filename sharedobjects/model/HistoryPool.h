#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One calculation of the main window: the board input, the ten player slots with their results and the
// calculation mode. Slots hold first the players of the calculation (active rows with a range, in row
// order, as the engine got them), then the rows with a range whose active box was clear, then empty
// range texts; an empty slot's other fields carry no meaning.
struct CHistoryPoolEntry
{
    static constexpr int kSlots = 10;

    std::string m_strFlop; // board texts as typed ("AhKd7c", "2s"), possibly empty
    int m_bFlop = 0;       // the board check boxes: 1 ticked
    std::string m_strTurn;
    int m_bTurn = 0;
    std::string m_strRiver;
    int m_bRiver = 0;
    std::string m_strDead;
    int m_bDead = 0;
    std::string m_strRange[kSlots]; // per slot: the range text ("" = empty slot)
    int m_bActive[kSlots] = {};     // per slot: the active box of the slot's row
    int m_bFolded[kSlots] = {};     // per slot: the folded box of the slot's row
    double m_dEquity[kSlots] = {};  // per slot: percent, 0-100
    double m_dWin[kSlots] = {};
    double m_dTie[kSlots] = {};
    int m_nRow[kSlots] = {}; // per slot: the main-window row 0-9 it came from
    int m_bEnumerateAll = 1; // 1 every deal enumerated, 0 Monte Carlo
    int m_bOnlyShorthanded = 0;
    std::int64_t m_tTime = 0; // seconds since 1970-01-01 00:00 UTC

    // The same scenario: board texts (case-sensitive) and boxes, mode, shorthanded flag, and per slot the
    // range text, active and folded boxes and row. Results and time are not compared.
    bool IsSameScenario(const CHistoryPoolEntry& other) const;
};

// The calculation history, kept in History.ini in the data folder. Index 0 is the top of the list. The
// pool grows without limit in memory; the file keeps the 50 newest entries, newest first. The
// constructor loads the file (a missing or unreadable file gives an empty history); the destructor saves
// it. User-interface thread only.
//
// File: "[Global]" then lines "ScenarioEWT<i>=<record>" (CR LF), UTF-8. The record is 71 fields joined by
// "|", an empty text written as "-": time (low 32 bits, signed), flop, flop box, turn, turn box, river,
// river box, dead, dead box, mode; per slot range, active and folded boxes as two digits, win, tie
// (two decimals), row; the shorthanded flag; per slot the equity (two decimals). Lines of the older
// "Scenario<i>" form without the ten equities read with equity = win + tie.
class CHistoryPool
{
  public:
    static constexpr int kMaxSavedEntries = 50;
    static constexpr const char* kFileName = "History.ini";

    // Columns of Sort and CompareEntries.
    static constexpr int kColumnDate = 0;
    static constexpr int kColumnBoard = 1;
    static constexpr int kColumnFirstSlot = 2; // 2-11: slot 0-9

    CHistoryPool();
    CHistoryPool(const CHistoryPool&) = delete;
    CHistoryPool& operator=(const CHistoryPool&) = delete;
    // Saves, then deletes the entries.
    virtual ~CHistoryPool();

    int GetSize() const { return int(m_entries.size()); }
    // The entry at nIndex, null outside 0..GetSize()-1.
    const CHistoryPoolEntry* GetAt(int nIndex) const;

    // Without pTime (a new calculation): removes every entry of the same scenario, stamps the entry with
    // the current time and inserts it at index 0. With pTime (the loader): stamps it with *pTime and
    // appends it. Always true.
    bool AddEntry(const CHistoryPoolEntry& entry, const std::int64_t* pTime);
    // Sorts by date, newest first (the pool keeps that order), then replaces History.ini atomically with
    // the first 50 entries; an empty pool deletes the file instead. False when the file cannot be written
    // (the old file then stays whole), and without writing when History.ini exists but could not be read.
    [[nodiscard]] bool Save();
    // Reorders the pool by a column (0 date, 1 board, 2-11 slot 0-9); entries that compare equal keep
    // their order.
    void Sort(int nColumn, bool bDescending);
    // 1 puts A before B, -1 after, 0 ties: dates compare newest first with bDescending; boards and
    // single-hand slots by GetHandSortValue, an invalid flop (value 0) last in both directions; a slot
    // holding a single hand comes before one that does not; other slot texts compare as strings.
    static int CompareEntries(const CHistoryPoolEntry& a, const CHistoryPoolEntry& b, int nColumn,
                              bool bDescending);
    // Deletes the entry at nIndex; an index outside the pool is ignored.
    void RemoveEntry(int nIndex);
    // Deletes every entry; always true.
    bool RemoveAllEntries();

    // The record of one entry (the value after "=").
    static std::string FormatRecord(const CHistoryPoolEntry& entry);
    // Reads a record; bWithEquities for the "ScenarioEWT" form. Missing fields read as empty or 0.
    static CHistoryPoolEntry ParseRecord(const std::string& strRecord, bool bWithEquities);
    // Data folder + "/History.ini".
    static std::string GetFilePath();
    // Whether the bytes of a History.ini are all understood: "[Global]" and whole records, ended by a
    // line break, not empty. A file that is not is kept beside it when it is loaded (ReadGuardedUserFile);
    // what could be read of it is loaded as usual.
    static bool IsWholeFile(std::string_view bytes);

  private:
    void Load();
    bool m_bUnreadable = false; // History.ini exists but could not be read: never overwrite it

    std::vector<std::unique_ptr<CHistoryPoolEntry>> m_entries;
};
