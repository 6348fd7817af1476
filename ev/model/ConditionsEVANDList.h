#pragma once

#include "controls/model/ConditionTextSource.h"
#include "core/range/HandRangeBase.h"
#include "ev/model/ConditionsEVEntry.h"

#include <memory>
#include <string>
#include <vector>

// The conditions of a hand filter that must all hold, with the hands (and weights) that the list selects
// for its action once the tree has applied it. The list owns its entries; copies are deep.
// It is the condition text source of the owner-drawn list box (a header-only interface, no window code).
class CConditionsEVANDList : public CConditionTextSource
{
  public:
    CConditionsEVANDList();
    virtual ~CConditionsEVANDList() = default;
    CConditionsEVANDList(const CConditionsEVANDList&) = delete;
    CConditionsEVANDList& operator=(const CConditionsEVANDList&) = delete;

    // Each add refuses a percentage of 0 or less (false, nothing changed); otherwise it removes every
    // entry equal to the new one (same percentage and same fields of that kind) and appends it.
    bool AddHandStrengthCondition(double dPercentage, const int (&anValues)[16]);
    bool AddEquityCondition(double dPercentage, double dEquityFrom, double dEquityTo, double dBestFrom,
                            double dBestTo, int bUsePlayability, int nPlayability, int nEquityStreet);
    bool AddBoardCondition(double dPercentage, const int (&anBoard)[CConditionsEVEntry::kBoardFlags]);
    // Removes every entry whose range text equals strText (whatever its kind), appends a kind-2 entry;
    // strHands, when not empty, the classes the text's percentage tokens select.
    bool AddRangeTextCondition(const std::string& strText, const std::string& strHands = std::string());

    int GetCount() const { return int(m_aEntries.size()); }
    // The entry at nIndex; null outside 0 .. count - 1.
    CConditionsEVEntry* GetAt(int nIndex) const;
    // Deletes the entry at nIndex; an index outside the list does nothing.
    void RemoveAt(int nIndex);
    void RemoveAll() { m_aEntries.clear(); }

    // The product of the entries' percentages / 100, times 100: 100 for an empty list.
    double GetPercentage() const;

    // Tests a hand ("AhKd") on a board of three to five cards ("" when not known): every entry must hold,
    // in order, the first failing one ends the test. Hand strength needs the board (skipped without one),
    // equity and board texture are a one-in-three draw (DrawConditionRandom), a range text takes the
    // combination's flag and weight (read with the all-hands keyword strKeyword). dPercentage receives the
    // share of the last entry that set one (100 when none did); a list of only the all-hands entry gives its
    // share without a look at the hand.
    bool MatchesHand(const std::string& strHand, const std::string& strBoard, const std::string& strKeyword,
                     double& dPercentage) const;
    // The chance (0-1) that MatchesHand holds for the hand on the board, taken over its draws: each equity or
    // board-texture entry the test reaches holds in one case of three, every other entry decides. dPercentage
    // as MatchesHand gives it where the list holds.
    double MatchChance(const std::string& strHand, const std::string& strBoard, const std::string& strKeyword,
                       double& dPercentage) const;
    // The union of the entries' empty-board ranges for the street (0-2); "" for another street.
    std::string GetEmptyBoardRange(int nStreet, const CEmptyBoardRanges& ranges,
                                   const std::string& strKeyword, int nDecimals) const;

    // Repairs every entry stored in the older form (CConditionsEVEntry::RepairUnsetOptions); true when one
    // changed.
    bool RepairUnsetOptions();

    // Appends a deep copy of every entry of the source, then copies its range and range text.
    void Copy(const CConditionsEVANDList& source);

    // The entries' save texts joined by "&".
    std::string GetSaveText() const override;
    // A new list from a save text; null for an empty text and for one whose entries are all dropped.
    // Unknown kinds are skipped, missing or malformed numbers read as 0, and a kind-0, 1 or 3 entry with
    // percentage 0 or less is dropped.
    static std::unique_ptr<CConditionsEVANDList> ParseSaveText(const std::string& strText);

    // Display text (ESC mark-up) and HTML text of the whole list.
    std::string GetDisplayText(bool bLong, int nDecimals,
                               const PlayabilityNameFn& fnPlayabilityName) const override;
    std::string GetHtmlText(bool bLong, int nDecimals, const PlayabilityNameFn& fnPlayabilityName) const;

    CHandRangeBase m_Range;
    std::string m_strRange;

  private:
    bool AddUnique(std::unique_ptr<CConditionsEVEntry> pEntry);
    // The test of MatchesHand with fnDrawn deciding each equity or board-texture entry.
    template <class DrawFn>
    bool TestHand(const std::string& strHand, const std::string& strBoard, const std::string& strKeyword,
                  double& dPercentage, DrawFn fnDrawn) const;

    std::vector<std::unique_ptr<CConditionsEVEntry>> m_aEntries;
};
