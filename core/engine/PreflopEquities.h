#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

    // Loads the three files from the program folder.
    CPreflopEquities();
    // Loads the three files from strFolder.
    explicit CPreflopEquities(const std::string& strFolder);
    virtual ~CPreflopEquities() = default;

    // Position of a hand in file order, 0 to 1325, whatever the order of its two cards; -1 when a rank or
    // suit is out of range or both cards are the same.
    static int TableIndex(int r1, int s1, int r2, int s2);

    // Outcome of hand A against hand B, in percent: equity = win + tie share. Returns 1 when the entry
    // exists (equity above 0), else 0 with all three outputs 0: an invalid hand, colliding hands, a street
    // other than 0 to 2, or a street whose file could not be read.
    int Lookup(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b, double& dEquity,
               double& dWin, double& dTieShare, int nStreet) const;

    // The record of two table indexes (0 to 1325 each) on a street 0 to 2; zeros when the street is empty.
    Cell GetCell(int nIndexA, int nIndexB, int nStreet) const
    {
        const std::vector<Cell>& cells = m_aCells[nStreet];
        return cells.empty() ? Cell{} : cells[static_cast<size_t>(nIndexA) * kPreflopTableHands + nIndexB];
    }

    // True when the street's file was read whole.
    bool IsStreetLoaded(int nStreet) const;

    // How a street's table fared at load: loaded, missing, or refused as damaged (wrong size, a record
    // out of range, or records that disagree with each other; see IsConsistentTable).
    enum class TableState
    {
        Loaded,
        Missing,
        Damaged
    };
    TableState GetTableState(int nStreet) const;

    // Decodes a table file; false when its size or a record is out of range or the records disagree.
    static bool ReadTable(const std::string& bytes, std::vector<Cell>& cells);
    // True when the 1326 x 1326 cells hold what exact outcomes guarantee: A against B and B against A
    // share the tie share and add up to 100 % (up to two hundredths over, from the generator's rounding),
    // and renaming the suits changes no outcome by more than the rounding (two hundredths).
    static bool IsConsistentTable(const std::vector<Cell>& cells);

  private:
    // Reads the three files; a missing or damaged one is reported once with all of them named
    // (ReportUserMessage) and leaves its street empty.
    void Load(const std::string& strFolder);
    static std::string DescribeUnusableTables(const std::string& strMissing, const std::string& strDamaged);

    // Per street 1326 x 1326 cells, empty when the file is missing or damaged.
    std::array<std::vector<Cell>, kPreflopStreets> m_aCells;
    std::array<TableState, kPreflopStreets> m_aState{TableState::Missing, TableState::Missing, TableState::Missing};
};

// CPreflopEquities::Lookup on the engine's tables; 0 and three zeros before the engine has started.
int LookupPreflopEquity(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b,
                        double& dEquity, double& dWin, double& dTieShare, int nStreet);
