#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Precomputed outcomes of every pair of two-card hands all in before the flop, read from Flop.bin,
// Turn.bin and River.bin of the program folder.
//
// File layout (each file exactly kPreflopTableBytes bytes, no header): 1326 x 1326 records of four bytes,
// hand A in the outer order and hand B in the inner order, both over the valid combination slots of the
// range model in ascending slot order. Bytes: whole percent and hundredths of A's win, whole percent and
// hundredths of A's tie share (half the tie probability). Pairs sharing a card hold zeros.
//
// Hands are given in range-model cards: rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c; the order
// of the two cards of a hand does not matter.

constexpr int kPreflopTableHands = 1326;
constexpr size_t kPreflopTableBytes = static_cast<size_t>(kPreflopTableHands) * kPreflopTableHands * 4;

// Street codes of the tables: 0 dealt to the flop, 1 to the turn, 2 to the river.
constexpr int kPreflopStreets = 3;

// File name of a street's table ("Flop.bin", "Turn.bin", "River.bin"); null for another street.
const char* PreflopTableFileName(int nStreet);

// The build checks the tables in full before it lists them in the program folder's list
// (platform/base/ProgramFileList.h). A table whose size and content are as listed is trusted at start-up
// without being decoded and mapped when its street is first needed; a listed table that differs is
// refused; a table the folder does not list is checked in full, also that it holds its own street.

// One hand of the files' order, in range-model cards.
struct PreflopTableHand
{
    int r1 = 0;
    int s1 = 0;
    int r2 = 0;
    int s2 = 0;
};

// The 1326 hands in file order.
const std::array<PreflopTableHand, kPreflopTableHands>& GetPreflopTableHands();

class CPreflopEquities
{
  public:
    // One record of a table in hundredths of a percent.
    struct Cell
    {
        uint16_t nWin = 0;
        uint16_t nTieShare = 0;
    };

    // Loads the three files from the program folder (tables trusted by the folder's list are read later).
    CPreflopEquities();
    // Loads the three files from strFolder.
    explicit CPreflopEquities(const std::string& strFolder);
    virtual ~CPreflopEquities();
    CPreflopEquities(const CPreflopEquities&) = delete;
    CPreflopEquities& operator=(const CPreflopEquities&) = delete;

    // Position of a hand in file order, 0 to 1325, whatever the order of its two cards; -1 when a rank or
    // suit is out of range or both cards are the same.
    static int TableIndex(int r1, int s1, int r2, int s2);

    // Outcome of hand A against hand B, in percent: equity = win + tie share. Returns 1 when the entry
    // exists (equity above 0), else 0 with all three outputs 0: an invalid hand, colliding hands, a street
    // other than 0 to 2, or a street whose file could not be read.
    int Lookup(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b, double& dEquity,
               double& dWin, double& dTieShare, int nStreet) const;

    // The record of two table indexes (0 to 1325 each) on a street 0 to 2; zeros when the street is empty.
    // Any thread may call it; the first call on a street whose table was trusted at load reads the table.
    Cell GetCell(int nIndexA, int nIndexB, int nStreet) const
    {
        if (m_abPending[nStreet].load(std::memory_order_acquire)) [[unlikely]]
            ReadPending(nStreet);
        const unsigned char* p = m_apRecords[nStreet];
        if (!p)
            return Cell{};
        p += (static_cast<size_t>(nIndexA) * kPreflopTableHands + nIndexB) * 4;
        return Cell{static_cast<uint16_t>(p[0] * 100 + p[1]), static_cast<uint16_t>(p[2] * 100 + p[3])};
    }

    // The records of hand A against every table index on a street, 4 bytes each (cell i at 4 x i: win and
    // tie share as GetCell reads them); null when the street is empty.
    const unsigned char* GetRow(int nIndexA, int nStreet) const
    {
        if (m_abPending[nStreet].load(std::memory_order_acquire)) [[unlikely]]
            ReadPending(nStreet);
        const unsigned char* p = m_apRecords[nStreet];
        return p ? p + static_cast<size_t>(nIndexA) * kPreflopTableHands * 4 : nullptr;
    }

    // True when the street's file was read whole.
    bool IsStreetLoaded(int nStreet) const;
    // True when the street's file was decoded and its records compared at load; false for a table as the
    // folder's list gives it, and for one that could not be read.
    bool IsStreetCheckedInFull(int nStreet) const;

    // How a street's table fared at load: loaded, missing, or refused as damaged (not the table the
    // folder's list gives, or unlisted with a wrong size, a record out of range, or records that disagree
    // with each other; see IsConsistentTable).
    enum class TableState
    {
        Loaded,
        Missing,
        Damaged
    };
    TableState GetTableState(int nStreet) const;
    // Why a street's table cannot be used, naming the file by path ("" when it is loaded).
    std::string DescribeRefusedTable(int nStreet) const;

    // Decodes a table file; false when its size or a record is out of range or the records disagree.
    static bool ReadTable(const std::string& bytes, std::vector<Cell>& cells);
    // ReadTable, and false too when the table is not the street's (0 to 2): its record of AcKs against QhQd
    // is compared with a count over every board of the street.
    static bool ReadStreetTable(const std::string& bytes, int nStreet, std::vector<Cell>& cells);
    static bool HoldsStreet(const std::vector<Cell>& cells, int nStreet);
    // Decodes a table file; false when its size or a record is out of range (the records are not compared).
    static bool DecodeTable(const std::string& bytes, std::vector<Cell>& cells);
    // True when the 1326 x 1326 cells hold what exact outcomes guarantee: A against B and B against A
    // share the tie share and add up to 100 % (up to two hundredths over, from the generator's rounding),
    // and renaming the suits changes no outcome by more than the rounding (two hundredths).
    static bool IsConsistentTable(const std::vector<Cell>& cells);

  private:
    // Takes the tables as the folder's list gives them for reading later, and reads and checks the
    // unlisted ones; a missing or damaged one is reported once with all of them named by path
    // (ReportUserMessage) and leaves its street empty.
    void Load(const std::string& strFolder);
    // Maps the table of a street trusted at load into memory, once; a file gone or cut since leaves the
    // street empty (not reported: it may run on a worker thread).
    void ReadPending(int nStreet) const;
    static std::string DescribeUnusableTables(const std::string& strMissing, const std::string& strDamaged);

    // Per street the file's records, null when the file is missing or damaged or not read yet: a checked
    // file's bytes kept in m_astrRecords, or a trusted file mapped into memory (m_apMapped).
    mutable std::array<const unsigned char*, kPreflopStreets> m_apRecords{};
    std::array<std::string, kPreflopStreets> m_astrRecords;
    mutable std::array<void*, kPreflopStreets> m_apMapped{};
    mutable std::array<TableState, kPreflopStreets> m_aState{TableState::Missing, TableState::Missing,
                                                             TableState::Missing};
    // Per street: the table was trusted at load and is mapped on first use, from m_astrPending.
    mutable std::array<std::atomic<bool>, kPreflopStreets> m_abPending{};
    std::array<std::string, kPreflopStreets> m_astrPending;
    std::array<std::string, kPreflopStreets> m_astrPaths;
    mutable std::array<std::once_flag, kPreflopStreets> m_aPendingOnce;
};

// CPreflopEquities::Lookup on the engine's tables; 0 and three zeros before the engine has started.
int LookupPreflopEquity(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b,
                        double& dEquity, double& dWin, double& dTieShare, int nStreet);
