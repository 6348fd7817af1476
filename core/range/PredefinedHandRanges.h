#pragma once

#include "core/range/HandRankingsSource.h"
#include "core/cards/RangeEncoding.h"

#include <string>

class CAppSettings;

// One hand ranking: an order of the 169 hand classes from best to worst.
struct HandRankingRecord
{
    std::string m_strName;
    // True for a ranking from the user's file.
    bool m_bUserdefined = false;
    // Per class, by rankings grid index (RangeEncoding.h): the percentage of the 1326 combinations taken
    // by all classes ranked before it (0-100); 0 for a class the ranking does not list.
    double m_dPosition[kClassCount] = {};
};

// The hand rankings: the predefined ones of HandRankings.ini in the program folder (indices 0 .. in file
// order; the ranking codes of range texts expect 29 of them in a fixed order), then the user's own from
// UserdefinedHandRankings.ini in the data folder. At most kMaxRankings in all. Also holds a class
// selection grid (by rankings grid index) and the current ranking, both shared by every ranking user.
//
// File format (both files): a line "[name]" begins a ranking; the next line lists the classes best first,
// separated by ",": a pair as two rank letters ("AA"), any other class as the higher rank letter, the
// lower one and "s" or "o" ("AKs", "AKo"), rank letters in either case. Every other line is ignored.
// Lines are trimmed of blanks; the name line is at most 2000 bytes, the ranking line at most 999.
// A user ranking is taken only when it has a name and lists each of the 169 classes exactly once.
//
// Range texts read their percentage tokens with it when handed it in a RankingChoice. Changed on the
// user-interface thread only.
class CPredefinedHandRanges : public CHandRankingsSource
{
  public:
    static constexpr int kMaxRankings = 100;
    static constexpr const char* kProgramFileName = "HandRankings.ini";
    static constexpr const char* kUserFileName = "UserdefinedHandRankings.ini";

    // Current ranking 3; loads both files (LoadRankings). The all-hands keyword and the Decimals setting
    // come from pSettings while it is given (it outlives this object).
    explicit CPredefinedHandRanges(const CAppSettings* pSettings = nullptr);
    CPredefinedHandRanges(const CPredefinedHandRanges&) = delete;
    CPredefinedHandRanges& operator=(const CPredefinedHandRanges&) = delete;

    // Every ranking emptied (name, user flag, positions), count 0, selection cleared.
    void Clear();
    // Unmarks the 169 classes of the selection grid.
    void ClearSelection();

    int GetCount() const override;
    // The ranking's name; "" for an index outside 0 .. count - 1.
    std::string GetRankingName(int nIndex) const;
    // The user flag; false for an index outside 0 .. count - 1.
    bool IsUserdefined(int nIndex) const;
    // Stored form: the class names in order, three characters each, concatenated ("AAoKKoAKs..."; a pair
    // with "o"). "" for an index outside 0 .. count - 1.
    std::string GetRankingText(int nIndex) const;
    // Position of the class (rankings grid index) in the ranking, percent 0-100; -1.0 for a bad index.
    double GetClassPosition(int nIndex, int nGrid) const override;
    // The current ranking (3 after construction).
    int GetCurrentRanking() const { return m_nCurrent; }
    // The grid entry of the class (rankings grid index); false for a bad index.
    bool IsClassSelected(int nGrid) const;

    // Stores a ranking at nIndex (0 .. kMaxRankings - 1; others are ignored) from its text, classes
    // separated by ",". Tokens that name no class are skipped; a class not listed keeps position 0. Does
    // not change the count.
    void SetRanking(int nIndex, const std::string& strText, const std::string& strName, bool bUserdefined);

    // Reads HandRankings.ini and then the user file. A missing HandRankings.ini is reported with
    // ReportMissingProgramFile (common/UserNotices.h), which also asks the program to close; the user
    // file is read all the same. A missing user file is no error.
    void LoadRankings();
    // Writes the user rankings (those with a name and a text) to the user file, atomically. False when
    // the file cannot be written, or without writing when it exists but could not be read by LoadRankings.
    [[nodiscard]] bool SaveUserRankings() const;

    // True for a name the user file stores and reads back unchanged: not empty, one line, UTF-8, no blanks
    // or tabs at its ends, at most 1,998 bytes (the name line holds 2,000 with its brackets). Entry fields
    // refuse other names.
    static bool IsStorableRankingName(const std::string& strName);

    // nIndex -1 adds the ranking after all others; an index of a ranking with exactly that name replaces
    // it. Then writes the user file and reloads both files. The text is the class list as in the file and
    // must list each of the 169 classes once; the name must be storable (IsStorableRankingName). False
    // when nothing was stored: a bad text or name, a full store, an index outside 0 .. count - 1, or a
    // name that differs from the stored one.
    [[nodiscard]] bool StoreUserRanking(const std::string& strText, const std::string& strName, int nIndex);
    // Removes the user ranking at the index, writes the user file and reloads both files, so the later
    // user rankings move up by one. False for an index outside 0 .. count - 1 or a predefined ranking.
    [[nodiscard]] bool DeleteUserRanking(int nIndex);

    // Makes the ranking current (the index clamped to 0 .. count - 1) and marks every class whose
    // position lies from dFrom to dTo (percent, both included) when dTo is above 0; every other class is
    // unmarked. With no rankings nothing is marked.
    void SelectPercentRange(int nRanking, double dTo, double dFrom);
    // The marked classes as a compact range text ("JJ+,AJs+,AKo"); the settings' all-hands keyword
    // ("random" without settings) when all 169 are marked; "" when none is.
    std::string GetSelectionText() const;
    // The settings' Decimals (its declared default without settings).
    int GetWeightDecimals() const;
    // These rankings with nDefaultRanking for percentage tokens without a code and the settings' Decimals.
    RankingChoice MakeChoice(int nDefaultRanking) const;

    // Where the range of the text lies in the current ranking: *pFrom is the percentage of the ranking's
    // combinations before the first of its classes that the range holds, *pTo the end of the unbroken
    // stretch of its classes from there. 1 when the range is exactly that stretch of whole classes (also
    // for an empty range, then both 0), else 0. A percentage token in the text is read in the current
    // ranking; reading the text changes nothing.
    int GetRankingPercents(const std::string& strRangeText, double* pTo, double* pFrom) const;

    // Full paths of the two files.
    static std::string GetPredefinedFilePath();
    static std::string GetUserFilePath();

  private:
    // Reads one file; false when it cannot be opened.
    bool ReadRankingFile(const std::string& strPath, bool bUserdefined);
    // Writes the user file, then clears and reloads both files; false when the write failed.
    [[nodiscard]] bool SaveAndReload();

    const CAppSettings* m_pSettings;
    int m_bSelected[kClassCount] = {};
    HandRankingRecord m_Rankings[kMaxRankings];
    int m_nCount = 0;
    bool m_bUserFileUnreadable = false; // the user file exists but could not be read: never overwrite it
    std::string m_strRankingText[kMaxRankings];
    int m_nCurrent = 3;
};

// A ranking line (the file form) that lists each of the 169 classes exactly once; blanks around the
// class names are allowed.
bool IsCompleteRankingText(const std::string& strText);
