#pragma once

#include "common/EntryPool.h"

#include <string>
#include <string_view>

// One saved board: five texts in the main window's card-text form (two characters a card, no
// separators): flop (six characters or empty), turn and river (one card or empty), dead cards (any
// number or empty) and the category name (may be empty).
class CBoardManagerPoolEntry
{
  public:
    CBoardManagerPoolEntry(std::string strFlop, std::string strTurn, std::string strRiver,
                           std::string strDead, std::string strCategory);

    std::string GetFlop() const { return m_strFlop; }
    std::string GetTurn() const { return m_strTurn; }
    std::string GetRiver() const { return m_strRiver; }
    std::string GetDead() const { return m_strDead; }
    std::string GetCategory() const { return m_strCategory; }
    void SetCategory(const std::string& strCategory) { m_strCategory = strCategory; }

    // All five texts equal, case-sensitive.
    bool SameAs(const CBoardManagerPoolEntry& other) const;

    std::string m_strFlop;
    std::string m_strTurn;
    std::string m_strRiver;
    std::string m_strDead;
    std::string m_strCategory;
};

// The board manager's saved boards, kept in BoardManager.ini in the data folder. The index of an entry is
// its row in the board manager's list and the parameter of WM_TAKE_BOARD; index 0 is the newest.
//
// File: "[Global]", then one line per board in pool order, at most kMaxSavedBoards:
// "Board%0d=flop|turn|river|dead|category" with the zero-based index and "-" for every empty field; lines
// end in CR LF; text is UTF-8. An empty pool leaves no file. Reading takes every line whose text starts
// with "Board" and holds "=" (the number is not looked at), splits the value at "|" and reads "-" as
// empty; boards come back in the order of the file.
class CBoardManagerPool : public CEntryPool<CBoardManagerPoolEntry>
{
  public:
    static constexpr const char* kFileName = "BoardManager.ini";
    static constexpr int kMaxSavedBoards = 500;

    // Reads BoardManager.ini (Load).
    CBoardManagerPool();
    // Writes BoardManager.ini (Save), unless the file existed but could not be read.
    ~CBoardManagerPool() override;

    // Replaces the entries by the boards of the file. False when the file is missing or unreadable (the
    // pool is then empty).
    bool Load();
    // Writes the file as described above (an empty pool deletes it). False when it cannot be written.
    [[nodiscard]] bool Save() const;

    // Puts a new board at index 0 after removing every entry with the same five texts. False, changing
    // nothing, when a text cannot be stored in the file: it holds "|" or a line break, is exactly "-", or
    // has blanks at either end.
    bool AddEntry(const std::string& strFlop, const std::string& strTurn, const std::string& strRiver,
                  const std::string& strDead, const std::string& strCategory);

    // Reorders the entries by a list column: 0 the board (flop + turn + river), 1 the dead cards, both by
    // GetHandSortValue, lower keys first (bDescending: higher first) and texts without a key last; 2 the
    // category without regard to case, A to Z (bDescending: Z to A). Equal entries end in reverse order.
    void SortEntries(int nColumn, bool bDescending);

    // The sort comparison: above 0 when a goes before b, below 0 when after, 0 when equal.
    static int CompareEntries(const CBoardManagerPoolEntry& a, const CBoardManagerPoolEntry& b, int nColumn,
                              bool bDescending);

    // The path of BoardManager.ini in the data folder.
    static std::string GetFilePath();
    // Whether the bytes of a BoardManager.ini are all understood: "[Global]" and boards of five fields,
    // ended by a line break, not empty. A file that is not is kept beside it when it is loaded
    // (ReadGuardedUserFile); what could be read of it is loaded as usual.
    static bool IsWholeFile(std::string_view bytes);

  private:
    // Removes every entry with the same five texts as the given one, scanning from the last index up.
    void RemoveEntryIfSame(const CBoardManagerPoolEntry& entry);

    bool m_bUnreadable = false; // the file exists but could not be read: never overwrite it
};

// True when the text can be a field of a saved board: no "|", CR or LF, not exactly "-", no blanks or
// tabs at either end.
bool IsStorableBoardField(const std::string& strText);
