/*
 * Stores one condition as a flat set of fields with a kind number that tells which of them count.
 * The constructors first reset everything and then fill the fields of their kind, so the unused
 * ones hold known defaults. Comparison and save text branch on the kind and look at its fields
 * alone. The sixteen hand-strength values travel as one array, whose order GetHandStrength and
 * SetHandStrength must share.
 */
#include "ev/model/ConditionsEVEntry.h"

#include "platform/base/NumberText.h"

#include <algorithm>

CConditionsEVEntry::CConditionsEVEntry()
{
    // The fields have no initializers in the class, so this call is what gives the numbers defined
    // values.
    Reset();
}

CConditionsEVEntry::CConditionsEVEntry(double dPercentage, const int (&anHandStrength)[16])
{
    // Reset has to come first, as it would wipe anything assigned before it.
    Reset();
    m_dPercentage = dPercentage;
    SetHandStrength(anHandStrength);
    m_nKind = 0;
}

// The limits are stored as given, with no check that a lower limit is below its upper one.
CConditionsEVEntry::CConditionsEVEntry(double dPercentage, double dEquityFrom, double dEquityTo,
                                       double dBestFrom, double dBestTo, int bUsePlayability,
                                       int nPlayability, int nEquityStreet)
{
    Reset();
    m_dPercentage = dPercentage;
    m_dEquityFrom = dEquityFrom;
    m_dEquityTo = dEquityTo;
    m_dBestFrom = dBestFrom;
    m_dBestTo = dBestTo;
    m_bUsePlayability = bUsePlayability;
    m_nPlayability = nPlayability;
    m_nEquityStreet = nEquityStreet;
    m_nKind = 1;
}

// Takes no percentage, so the entry keeps the 100 set by Reset.
CConditionsEVEntry::CConditionsEVEntry(const std::string& strRange, const std::string& strHands)
{
    Reset();
    m_strRange = strRange;
    m_strRangeHands = strHands;
    m_nKind = 2;
}

CConditionsEVEntry::CConditionsEVEntry(double dPercentage, const int (&anBoard)[kBoardFlags])
{
    Reset();
    m_dPercentage = dPercentage;
    std::copy(std::begin(anBoard), std::end(anBoard), m_aBoard);
    m_nKind = 3;
}

void CConditionsEVEntry::Reset()
{
    m_dPercentage = 100.0;
    // The unset value is -1 because 0 is a real choice in these fields; IsAllHands, for one, asks
    // for draws equal to 0.
    const int anNone[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    SetHandStrength(anNone);
    m_dEquityFrom = 0.0;
    m_dEquityTo = 100.0;
    m_dBestFrom = 0.0;
    m_dBestTo = 100.0;
    m_bUsePlayability = 0;
    m_nPlayability = 0;
    m_nEquityStreet = 2;
    m_strRange.clear();
    m_strRangeHands.clear();
    std::fill(std::begin(m_aBoard), std::end(m_aBoard), 0);
    m_nKind = 0;
}

void CConditionsEVEntry::GetHandStrength(int anValues[16]) const
{
    // This order is also the order of the fields in the save text, so moving one would make stored
    // conditions read back into the wrong fields. Index 0 is the made hand, 6 the flush draw and
    // 11 the straight draw.
    const int anFields[16] = {m_nMadeHand,
                              m_nMadeHandCompare,
                              m_nMadeHandOption1,
                              m_nMadeHandOption1Compare,
                              m_nMadeHandOption2,
                              m_nMadeHandOption2Compare,
                              m_nFlushDraw,
                              m_nFlushDrawCompare,
                              m_nFlushDrawNuts,
                              m_nFlushDrawNutsCompare,
                              m_nFlushDrawHoleCards,
                              m_nStraightDraw,
                              m_nStraightDrawCompare,
                              m_nStraightDrawOption,
                              m_nStraightDrawOptionCompare,
                              m_nStraightDrawHoleCards};
    std::copy(anFields, anFields + 16, anValues);
}

void CConditionsEVEntry::SetHandStrength(const int anValues[16])
{
    // Pointers to the members in the same order as the list in GetHandStrength; a field added or
    // moved there must be added or moved here too.
    int* apFields[16] = {&m_nMadeHand,
                         &m_nMadeHandCompare,
                         &m_nMadeHandOption1,
                         &m_nMadeHandOption1Compare,
                         &m_nMadeHandOption2,
                         &m_nMadeHandOption2Compare,
                         &m_nFlushDraw,
                         &m_nFlushDrawCompare,
                         &m_nFlushDrawNuts,
                         &m_nFlushDrawNutsCompare,
                         &m_nFlushDrawHoleCards,
                         &m_nStraightDraw,
                         &m_nStraightDrawCompare,
                         &m_nStraightDrawOption,
                         &m_nStraightDrawOptionCompare,
                         &m_nStraightDrawHoleCards};
    for (int i = 0; i < 16; ++i)
        *apFields[i] = anValues[i];
}

bool CConditionsEVEntry::IsAllHands() const
{
    // Entries built as another kind normally fail this test, since Reset leaves their made hand at
    // -1.
    return m_nMadeHand == 12 && m_nFlushDraw == 0 && m_nStraightDraw == 0;
}

bool CConditionsEVEntry::RepairUnsetOptions()
{
    if (m_nKind != 0)
        return false;
    bool bChanged = false;
    // Touches a field only while it is -1, so chosen values survive and a second repair of the
    // same entry reports no change.
    const auto fill = [&bChanged](int& nField, bool bListed) {
        if (nField == -1 && bListed) {
            nField = 0;
            bChanged = true;
        }
    };
    // The category, the draw kinds and every comparison always have a list; a detail only where the panel
    // shows one: below a category or draw that has details, the second detail as the first one asks.
    for (int* pField :
         {&m_nMadeHand, &m_nMadeHandCompare, &m_nMadeHandOption1Compare, &m_nMadeHandOption2Compare,
          &m_nFlushDraw, &m_nFlushDrawCompare, &m_nFlushDrawNutsCompare, &m_nStraightDraw,
          &m_nStraightDrawCompare, &m_nStraightDrawOptionCompare})
        fill(*pField, true);
    // Read after the loop above, so an unset category already counts as 0 here; it then has no
    // details and both options keep -1.
    const int c = m_nMadeHand;
    fill(m_nMadeHandOption1, c >= 1 && c <= 9);
    // Read after the first detail was filled, because the second depends on it. With category 3
    // and both details at -1, the first becomes 0 and so the second does too; with category 8 the
    // first becomes 0 and the second stays -1.
    const int d = m_nMadeHandOption1;
    // The second detail: the hole cards of a full house, flush, straight or three of a kind, the kicker
    // of trips, the set, the pair beside a pocket pair or paired hole card, the kicker of a pair.
    fill(m_nMadeHandOption2, (c == 3 && (d == 0 || d == 1)) || c == 4 || c == 5 ||
                                 (c == 6 && d >= 0 && d <= 2) || (c == 7 && d >= 1 && d <= 3) ||
                                 (c == 8 && (d == 2 || d == 4 || d == 6)));
    const bool bFlushDraw = m_nFlushDraw == 1 || m_nFlushDraw == 2;
    fill(m_nFlushDrawNuts, bFlushDraw);
    fill(m_nFlushDrawHoleCards, bFlushDraw);
    // The option applies to straight draws 1 to 3, the hole cards to 3 alone: a draw of 2 with
    // both at -1 gets option 0 and keeps hole cards -1.
    fill(m_nStraightDrawOption, m_nStraightDraw >= 1 && m_nStraightDraw <= 3);
    fill(m_nStraightDrawHoleCards, m_nStraightDraw == 3);
    return bChanged;
}

bool CConditionsEVEntry::IsSameCondition(const CConditionsEVEntry& other) const
{
    // Percentages are compared exactly, so 33.333 and 33.33 are different conditions here even
    // though both are saved as 33.33.
    if (m_nKind != other.m_nKind || m_dPercentage != other.m_dPercentage)
        return false;
    switch (m_nKind) {
    case 0: {
        int anMine[16], anOther[16];
        GetHandStrength(anMine);
        other.GetHandStrength(anOther);
        return std::equal(anMine, anMine + 16, anOther);
    }
    case 1:
        return m_dEquityFrom == other.m_dEquityFrom && m_dEquityTo == other.m_dEquityTo &&
               m_dBestFrom == other.m_dBestFrom && m_dBestTo == other.m_dBestTo &&
               m_bUsePlayability == other.m_bUsePlayability && m_nPlayability == other.m_nPlayability &&
               m_nEquityStreet == other.m_nEquityStreet;
    case 2:
        // The hands given with the text are not compared: the same text with other hands still
        // counts as the same condition.
        return m_strRange == other.m_strRange;
    case 3:
        return std::equal(std::begin(m_aBoard), std::end(m_aBoard), std::begin(other.m_aBoard));
    default:
        // An entry of an unknown kind equals nothing, not even itself.
        return false;
    }
}

std::string CConditionsEVEntry::GetSaveText() const
{
    std::string strText;
    // Each append writes its own leading comma, so the kind number has to be in strText first.
    auto appendInt = [&strText](int n) { strText += ',' + std::to_string(n); };
    auto appendDouble = [&strText](double d, int nDecimals) { strText += ',' + FormatFixedC(d, nDecimals); };
    switch (m_nKind) {
    case 0: {
        // Gives 18 fields: the kind, the percentage and the sixteen values, for example
        // "0,50.00,12,..." for made hand 12 at 50 percent.
        strText = "0";
        appendDouble(m_dPercentage, 2);
        int anValues[16];
        GetHandStrength(anValues);
        for (int n : anValues)
            appendInt(n);
        return strText;
    }
    case 1:
        strText = "1";
        appendDouble(m_dPercentage, 2);
        // One decimal place here and two for the percentage, the same as ParseSaveText applies on
        // reading; a limit of 12.34 is saved as 12.3.
        for (double d : {m_dEquityFrom, m_dEquityTo, m_dBestFrom, m_dBestTo})
            appendDouble(d, 1);
        for (int n : {m_bUsePlayability, m_nPlayability, m_nEquityStreet})
            appendInt(n);
        return strText;
    case 2:
        // The text goes out as it stands, commas included. Neither the percentage nor
        // m_strRangeHands is written, so a reloaded entry has 100 percent and reads its hands from
        // the text.
        return "2," + m_strRange;
    case 3:
        strText = "3";
        appendDouble(m_dPercentage, 2);
        // All 32 flags are written, zeros too, because the reader tells them apart by position.
        for (int n : m_aBoard)
            appendInt(n);
        return strText;
    default:
        return std::string();
    }
}
