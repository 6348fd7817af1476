#pragma once

#include "core/engine/EVEquity.h"

#include <string>
#include <string_view>
#include <vector>

// The predefined payout structures of ICMPayoutStructures.ini (program folder, 8-bit text): one entry per
// line, each line trimmed. A line starting with "." is a structure: after the dot, fields split at ","
// (runs of commas count as one): the name, the number of paid places, then up to ten payouts of places 1,
// 2, ...; reading payouts stops at the first empty field or after ten. Any other line, an empty one too,
// is a heading without data.

struct PayoutStructure
{
    int m_nPlaces = 0;               // as written in the file (see GetRows for the rows it fills)
    double m_dPayout[kEVSeats] = {}; // places 1..10; those not given 0

    // The rows a dialog fills with this structure: its places within 2-10 and at most nMaxRows.
    int GetRows(int nMaxRows) const;
};

struct PayoutStructureEntry
{
    std::string m_strText;     // the heading line or the structure's name
    bool m_bStructure = false; // false for a heading
    PayoutStructure m_structure;
};

// The entries of the file's text, in file order (a last line without a line end included).
std::vector<PayoutStructureEntry> ParsePayoutStructures(std::string_view strText);
// The entries of the program folder's ICMPayoutStructures.ini; none when it cannot be read.
std::vector<PayoutStructureEntry> ReadPayoutStructures();

// The payouts of places 1 to 3 (percent) a tournament gets before any were chosen.
inline constexpr double kDefaultPayouts[3] = {50.0, 30.0, 20.0};
// Places 1 to 3 the usual payouts, the other places none.
void SetDefaultPayouts(double adPayout[kEVSeats]);
// Whether the payouts of places 1..10 value a tournament of nPlayers (2-10): some place paid, no place
// without payout before a paid one, and not every player paid the same (every result would be 0).
bool ArePayoutsUsable(const double adPayout[kEVSeats], int nPlayers);

constexpr const char* kPayoutStructuresFile = "ICMPayoutStructures.ini";
