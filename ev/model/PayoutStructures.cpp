/*
 * Turns the text of the payout file into headings and structures, and supplies the default payouts
 * and the test whether payouts can be used. ReadPayoutStructures loads the file and passes it to
 * ParsePayoutStructures, which cuts structure lines into fields with SplitFields.
 */
#include "ev/model/PayoutStructures.h"

#include "common/Formatting.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace {

// The file is a few hundred bytes; anything far larger is not ours.
constexpr size_t s_nMaxFileBytes = 1u << 20;

// Fields split at commas, runs of commas counting as one.
std::vector<std::string> SplitFields(const std::string& strText)
{
    // Commas are skipped only after a field, so "A,,3" gives "A" and "3", but ",3" gives an empty
    // first field and "3". Commas at the end add no field, and an empty text gives one empty
    // field.
    std::vector<std::string> aFields;
    size_t nStart = 0;
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        aFields.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = strText.find_first_not_of(',', nEnd);
        if (nStart == std::string::npos)
            break;
    }
    return aFields;
}

} // namespace

int PayoutStructure::GetRows(int nMaxRows) const
{
    // 15 places with nMaxRows 9 give 9 rows; 0 places still give 2.
    return std::clamp(std::min(m_nPlaces, nMaxRows), 2, kEVSeats);
}

std::vector<PayoutStructureEntry> ParsePayoutStructures(std::string_view strText)
{
    std::vector<PayoutStructureEntry> aEntries;
    for (std::string strLine : SplitLines(strText)) {
        TrimChars(strLine, " \t\r\n", true, true);
        PayoutStructureEntry entry;
        if (strLine.empty() || strLine[0] != '.') {
            entry.m_strText = strLine;
            aEntries.push_back(entry);
            continue;
        }
        entry.m_bStructure = true;
        const std::vector<std::string> aFields = SplitFields(strLine.substr(1));
        entry.m_strText = aFields.empty() ? std::string() : aFields[0];
        if (aFields.size() > 1)
            entry.m_structure.m_nPlaces = LeadingIntC(aFields[1]);
        // Field i holds the payout of place i - 1: ".Top,3,50,30,20" stores 50, 30 and 20 in
        // m_dPayout[0] to [2]. The count of places is not compared with the number of payouts.
        for (size_t i = 2; i < aFields.size() && i - 2 < size_t(kEVSeats) && !aFields[i].empty(); ++i)
            entry.m_structure.m_dPayout[i - 2] = LeadingDoubleC(aFields[i]);
        aEntries.push_back(entry);
    }
    return aEntries;
}

std::vector<PayoutStructureEntry> ReadPayoutStructures()
{
    std::string strText;
    if (!ReadTextFile(GetProgramFilePath(kPayoutStructuresFile), strText, s_nMaxFileBytes))
        return {};
    return ParsePayoutStructures(strText);
}

void SetDefaultPayouts(double adPayout[kEVSeats])
{
    std::fill(adPayout, adPayout + kEVSeats, 0.0);
    std::copy(std::begin(kDefaultPayouts), std::end(kDefaultPayouts), adPayout);
}

bool ArePayoutsUsable(const double adPayout[kEVSeats], int nPlayers)
{
    const double* pEnd = adPayout + kEVSeats;
    // Written as !(d > 0.0) so that a NaN counts as unpaid too. 50, 0, 20 is refused for the paid
    // place after the gap.
    const double* pFirstUnpaid = std::find_if(adPayout, pEnd, [](double d) { return !(d > 0.0); });
    if (pFirstUnpaid == adPayout || std::any_of(pFirstUnpaid, pEnd, [](double d) { return d > 0.0; }))
        return false;
    const int n = std::clamp(nPlayers, 2, kEVSeats);
    // Only places the players can reach are compared: 50, 50, 0 is refused for two players but
    // accepted for three.
    return !std::all_of(adPayout, adPayout + n, [&](double d) { return d == adPayout[0]; });
}
