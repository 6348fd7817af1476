#pragma once

#include "controls/model/ConditionTextSource.h"

#include <string>

struct EVCodeRecords;
class CEmptyBoardRanges;

// One condition of a postflop action's hand filter. Kind 0 describes hand strength (made hand, flush
// draw, straight draw), kind 1 an equity band, kind 2 a range text, kind 3 a board texture. Each carries
// the share in percent (0-100) of the matching hands that take the action. Entries are not changed once
// they sit in a list; a changed condition is removed and added anew.
class CConditionsEVEntry
{
  public:
    static constexpr int kBoardFlags = 32;

    // Every field at its default (kind 0, percentage 100, all kind-0 values -1).
    CConditionsEVEntry();
    // Kind 0 from the percentage and the sixteen hand-strength values in field order.
    CConditionsEVEntry(double dPercentage, const int (&anHandStrength)[16]);
    // Kind 1: equity band, second band, playability flag and profile, street to compute to.
    CConditionsEVEntry(double dPercentage, double dEquityFrom, double dEquityTo, double dBestFrom,
                       double dBestTo, int bUsePlayability, int nPlayability, int nEquityStreet);
    // Kind 2: a range text; strHands, when not empty, the classes its percentage tokens ("10%") select.
    explicit CConditionsEVEntry(const std::string& strRange, const std::string& strHands = std::string());
    // Kind 3: the 32 board-texture flags.
    CConditionsEVEntry(double dPercentage, const int (&anBoard)[kBoardFlags]);
    virtual ~CConditionsEVEntry() = default;

    // Sets every field to its default.
    void Reset();

    // The sixteen kind-0 values in field order, read and written as one array.
    void GetHandStrength(int anValues[16]) const;
    void SetHandStrength(const int anValues[16]);

    // True for the all-hands entry: made hand 12 without flush or straight draw (kind and percentage are
    // not looked at).
    bool IsAllHands() const;

    // A kind-0 entry stored by older condition lists holds -1 ("none of these") in sub-options whose
    // drop-down list the hand-strength panel fills, where the panel stores 0 ("-" or "any" or "exactly"),
    // so it selects other hands than its text names. Sets each such field to 0, as the panel does; fields
    // whose list the panel leaves empty keep -1. True when a field changed.
    bool RepairUnsetOptions();

    // Same kind, equal percentage and equal fields of that kind.
    bool IsSameCondition(const CConditionsEVEntry& other) const;

    // The classification codes a kind-0 entry accepts (no records for other kinds).
    EVCodeRecords BuildCodeRecords() const;
    // Whether a hand with these made-hand, flush-draw and straight-draw codes (-1 none) meets the entry.
    bool MatchesCodes(int nMadeHand, int nFlushDraw, int nStraightDraw) const;
    // The range the entry stands for on a board of the street (0 flop, 1 turn, 2 river) that is not known
    // yet, from the empty-board ranges; "" for another street, the all-hands keyword strKeyword for all
    // codes.
    std::string GetEmptyBoardRange(int nStreet, const CEmptyBoardRanges& ranges,
                                   const std::string& strKeyword, int nDecimals) const;

    // Comma-separated save text, numbers in the C locale; "" for an unknown kind.
    std::string GetSaveText() const;

    // Text with the ESC mark-up (ESC "E"/"F" bold, ESC "C" digit colour) in the short or long form; ""
    // for a percentage of 0 or less. An equity condition names its playability profile by fnPlayabilityName.
    std::string GetDisplayText(bool bLong, int nDecimals, const PlayabilityNameFn& fnPlayabilityName) const;
    // The display text as HTML.
    std::string GetHtmlText(bool bLong, int nDecimals, const PlayabilityNameFn& fnPlayabilityName) const;

    double m_dPercentage;
    int m_nMadeHand;
    int m_nMadeHandCompare;
    int m_nMadeHandOption1;
    int m_nMadeHandOption1Compare;
    int m_nMadeHandOption2;
    int m_nMadeHandOption2Compare;
    int m_nFlushDraw;
    int m_nFlushDrawCompare;
    int m_nFlushDrawNuts;
    int m_nFlushDrawNutsCompare;
    int m_nFlushDrawHoleCards;
    int m_nStraightDraw;
    int m_nStraightDrawCompare;
    int m_nStraightDrawOption;
    int m_nStraightDrawOptionCompare;
    int m_nStraightDrawHoleCards;
    double m_dEquityFrom;
    double m_dEquityTo;
    double m_dBestFrom;
    double m_dBestTo;
    int m_bUsePlayability;
    int m_nPlayability;
    int m_nEquityStreet; // 0 flop, 1 turn, 2 river
    std::string m_strRange;
    // What a kind-2 entry's hands are read from: the classes given with the text, else the text.
    const std::string& RangeHands() const { return m_strRangeHands.empty() ? m_strRange : m_strRangeHands; }
    std::string m_strRangeHands;
    int m_aBoard[kBoardFlags];
    int m_nKind; // 0 hand strength, 1 equity, 2 range text, 3 board texture

  private:
    std::string GetHandStrengthText(bool bLong) const;
    std::string GetEquityText(const PlayabilityNameFn& fnPlayabilityName) const;
    std::string GetBoardText() const;
};
