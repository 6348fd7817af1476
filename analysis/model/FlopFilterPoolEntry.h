#pragma once

#include <string>
#include <string_view>

// One flop filter: which kinds of flop it wants, their options and the allowed ranks. Options are those
// of MatchFlopFilterOption (FlopTable.h): 0-27 unpaired, 28-36 paired; option 37 is the trips kind flag.
// All flags are 0 or 1; a new entry sets everything (the filter of an empty definition).
//
// Definition text: 148 characters, "1" for set and "0" for clear:
//   0 unpaired, 1-28 options 0-27, 29-38 "----------", 39-51 / 52-64 / 65-77 unpaired top / middle /
//   bottom ranks A to 2, 78 paired, 79-87 options 28-36, 88-97 "----------", 98-110 / 111-123 paired top /
//   bottom ranks, 124 trips, 125-134 "----------", 135-147 trips ranks.
// Reading: a shorter text is padded with "1", characters past 148 are ignored; a flag or option is set by
// "1" alone, a rank is allowed by anything but "0"; the fillers are not looked at.
class CFlopFilterPoolEntry
{
  public:
    static constexpr int kDefinitionLength = 148;

    CFlopFilterPoolEntry();

    // The definition text of the flags.
    std::string GetDefinitionText() const;
    // Sets every flag from a definition text by the reading rule (name and m_bUserDefined stay).
    void ReadDefinitionText(std::string_view strText);

    // Whether the option (0-37) is set; option 37 is m_bTrips. False outside 0-37.
    bool IsOptionSet(int nOption) const;
    void SetOption(int nOption, bool bSet);

    // Copies kind flags, options and ranks (not name and m_bUserDefined).
    void CopySettings(const CFlopFilterPoolEntry& other);

    std::string m_strName;
    int m_bUserDefined = 0;
    int m_bUnpaired;
    int m_bUnpairedOptions[28];
    int m_bPaired;
    int m_bPairedOptions[9];
    int m_bTrips;
    int m_bUnpairedRanks[13][3];
    int m_bPairedRanks[13][2];
    int m_bTripsRanks[13];
};
