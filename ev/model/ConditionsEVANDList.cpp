/*
 * Keeps an ordered list of hand conditions joined by AND and converts it to and from text. The add
 * methods build an entry and append it after removing an equal one; ParseSaveText feeds what it
 * reads through the same methods, so loaded and newly added entries obey the same rules.
 * MatchesHand and MatchChance share one walk over the entries, TestHand, and differ in the
 * callback that settles equity and board-texture entries. Entry order matters to that walk,
 * because it stops at the first failure and a later share replaces an earlier one.
 */
#include "ev/model/ConditionsEVANDList.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/StringTokenizer.h"
#include "core/categories/RangeClassification.h"
#include "ev/model/ConditionCodes.h"
#include "ev/model/ConditionTexts.h"
#include "platform/base/NumberText.h"

#include <algorithm>

CConditionsEVANDList::CConditionsEVANDList() = default;

// Takes ownership of the entry; a refused one is destroyed on return.
bool CConditionsEVANDList::AddUnique(std::unique_ptr<CConditionsEVEntry> pEntry)
{
    if (pEntry->m_dPercentage <= 0.0)
        return false;
    // The equal entry is erased before the append, so adding a condition again moves it to the end
    // of the list instead of leaving it in place.
    std::erase_if(m_aEntries, [&pEntry](const std::unique_ptr<CConditionsEVEntry>& pOld) {
        return pEntry->IsSameCondition(*pOld);
    });
    m_aEntries.push_back(std::move(pEntry));
    return true;
}

bool CConditionsEVANDList::AddHandStrengthCondition(double dPercentage, const int (&anValues)[16])
{
    return AddUnique(std::make_unique<CConditionsEVEntry>(dPercentage, anValues));
}

bool CConditionsEVANDList::AddEquityCondition(double dPercentage, double dEquityFrom, double dEquityTo,
                                              double dBestFrom, double dBestTo, int bUsePlayability,
                                              int nPlayability, int nEquityStreet)
{
    return AddUnique(std::make_unique<CConditionsEVEntry>(dPercentage, dEquityFrom, dEquityTo, dBestFrom,
                                                          dBestTo, bUsePlayability, nPlayability,
                                                          nEquityStreet));
}

bool CConditionsEVANDList::AddBoardCondition(double dPercentage,
                                             const int (&anBoard)[CConditionsEVEntry::kBoardFlags])
{
    return AddUnique(std::make_unique<CConditionsEVEntry>(dPercentage, anBoard));
}

bool CConditionsEVANDList::AddRangeTextCondition(const std::string& strText, const std::string& strHands)
{
    // Range entries bypass AddUnique: they carry the default 100 percent, so there is no share to
    // refuse. Comparing the text alone lets a new strHands replace the one stored with the same
    // text.
    std::erase_if(m_aEntries, [&strText](const std::unique_ptr<CConditionsEVEntry>& pOld) {
        return pOld->m_nKind == 2 && pOld->m_strRange == strText;
    });
    m_aEntries.push_back(std::make_unique<CConditionsEVEntry>(strText, strHands));
    return true;
}

CConditionsEVEntry* CConditionsEVANDList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_aEntries[size_t(nIndex)].get() : nullptr;
}

void CConditionsEVANDList::RemoveAt(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_aEntries.erase(m_aEntries.begin() + nIndex);
}

double CConditionsEVANDList::GetPercentage() const
{
    // Entries of 50 and 40 percent give 100 * 0.5 * 0.4 = 20. A range entry added by text counts
    // as 100 and leaves the product as it is.
    double dPercentage = 100.0;
    for (const auto& pEntry : m_aEntries)
        dPercentage *= pEntry->m_dPercentage / 100.0;
    return dPercentage;
}

bool CConditionsEVANDList::RepairUnsetOptions()
{
    bool bChanged = false;
    // The call stands left of || so that it runs for each entry; the other way round, the first
    // change would short-circuit the remaining repairs.
    for (const auto& pEntry : m_aEntries)
        bChanged = pEntry->RepairUnsetOptions() || bChanged;
    return bChanged;
}

void CConditionsEVANDList::Copy(const CConditionsEVANDList& source)
{
    // Entries already in this list stay, so a caller that wants an exact copy empties it first.
    // The source must be another list, since appending to the vector being walked would invalidate
    // the loop's iterators.
    for (const auto& pEntry : source.m_aEntries)
        m_aEntries.push_back(std::make_unique<CConditionsEVEntry>(*pEntry));
    m_Range = source.m_Range;
    m_strRange = source.m_strRange;
}

std::string CConditionsEVANDList::GetSaveText() const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        AppendConditionPart(strText, "&", pEntry->GetSaveText());
    return strText;
}

namespace {

// The comma-separated fields of one entry's save text; a field past the last reads as 0.
class CSaveFields
{
  public:
    explicit CSaveFields(const std::string& strPiece) : m_tokenizer(',') { m_tokenizer.SetText(strPiece); }

    int NextInt() { return LeadingIntC(Next()); }
    // The number as the save text keeps it (nDecimals places), so that it reads back the same: a share
    // that the text would round to 0 is read as 0, and two entries the text cannot tell apart are one.
    double NextDouble(int nDecimals)
    {
        // With two places, 0.004 becomes "0.00" and then 0, which AddUnique refuses, while 33.333
        // becomes 33.33.
        return LeadingDoubleC(FormatFixedC(LeadingDoubleC(Next()), nDecimals));
    }

  private:
    // The tokenizer hands out "" at the end and after it; so does this.
    std::string Next()
    {
        if (m_bEnded)
            return std::string();
        std::string strField = m_tokenizer.NextToken();
        // Once an empty token has been seen the tokenizer is not asked again, so the remaining
        // fields of a short entry all read as 0.
        m_bEnded = strField.empty();
        return strField;
    }

    CStringTokenizer m_tokenizer;
    bool m_bEnded = false;
};

} // namespace

std::unique_ptr<CConditionsEVANDList> CConditionsEVANDList::ParseSaveText(const std::string& strText)
{
    if (strText.empty())
        return nullptr;
    auto pList = std::make_unique<CConditionsEVANDList>();
    CStringTokenizer pieces('&');
    pieces.SetText(strText);
    for (std::string strPiece = pieces.NextToken(); !strPiece.empty(); strPiece = pieces.NextToken()) {
        CSaveFields fields(strPiece);
        // The leading number is the kind and decides how the rest is read. The reads below must
        // keep the order in which CConditionsEVEntry::GetSaveText writes the fields.
        switch (fields.NextInt()) {
        case 0: {
            const double dPercentage = fields.NextDouble(2);
            int anValues[16];
            for (int& n : anValues)
                n = fields.NextInt();
            pList->AddHandStrengthCondition(dPercentage, anValues);
            break;
        }
        case 1: {
            double ad[5];
            // The address test picks out the first element, the percentage, which is kept with two
            // places; the four band limits have one.
            for (double& d : ad)
                d = fields.NextDouble(&d == ad ? 2 : 1);
            // Read into separate variables because C++ does not fix the order in which function
            // arguments are evaluated; reads inside the call could swap the fields.
            const int n1 = fields.NextInt();
            const int n2 = fields.NextInt();
            const int n3 = fields.NextInt();
            pList->AddEquityCondition(ad[0], ad[1], ad[2], ad[3], ad[4], n1, n2, n3);
            break;
        }
        case 2: {
            // A range text may hold commas itself, so everything after the first comma is taken
            // whole: "2,AA,KK" gives "AA,KK".
            const std::size_t nComma = strPiece.find(',');
            pList->AddRangeTextCondition(nComma == std::string::npos ? std::string()
                                                                     : strPiece.substr(nComma + 1));
            break;
        }
        case 3: {
            const double dPercentage = fields.NextDouble(2);
            int anBoard[CConditionsEVEntry::kBoardFlags];
            for (int& n : anBoard)
                n = fields.NextInt();
            pList->AddBoardCondition(dPercentage, anBoard);
            break;
        }
        default:
            break;
        }
    }
    // A list whose entries were all dropped is no list: written back it would read as nothing.
    if (pList->GetCount() == 0)
        return nullptr;
    return pList;
}

std::string CConditionsEVANDList::GetDisplayText(bool bLong, int nDecimals,
                                                 const PlayabilityNameFn& fnPlayabilityName) const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        AppendConditionPart(strText, kConditionAndSeparator,
                            pEntry->GetDisplayText(bLong, nDecimals, fnPlayabilityName));
    return strText;
}

std::string CConditionsEVANDList::GetHtmlText(bool bLong, int nDecimals,
                                              const PlayabilityNameFn& fnPlayabilityName) const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        AppendConditionPart(strText, kConditionHtmlAnd,
                            pEntry->GetHtmlText(bLong, nDecimals, fnPlayabilityName));
    return strText;
}

bool CConditionsEVANDList::MatchesHand(const std::string& strHand, const std::string& strBoard,
                                       const std::string& strKeyword, double& dPercentage) const
{
    return TestHand(strHand, strBoard, strKeyword, dPercentage, DrawConditionRandom);
}

double CConditionsEVANDList::MatchChance(const std::string& strHand, const std::string& strBoard,
                                         const std::string& strKeyword, double& dPercentage) const
{
    // Each draw the test reaches is one more condition to hold; the test goes on as if it held.
    double dChance = 1.0;
    // The callback divides by 3 and reports success, so two draws that are reached leave 1/9. A
    // later entry that fails still makes the result 0. No random number is used up.
    const bool bHolds = TestHand(strHand, strBoard, strKeyword, dPercentage, [&dChance]() {
        dChance /= 3.0;
        return true;
    });
    return bHolds ? dChance : 0.0;
}

template <class DrawFn>
bool CConditionsEVANDList::TestHand(const std::string& strHand, const std::string& strBoard,
                                    const std::string& strKeyword, double& dPercentage, DrawFn fnDrawn) const
{
    dPercentage = 100.0;
    // This shortcut needs the all-hands entry to be alone; next to others it goes through the loop
    // like any entry.
    if (GetCount() == 1 && m_aEntries[0]->IsAllHands()) {
        dPercentage = m_aEntries[0]->m_dPercentage;
        return true;
    }
    // -1 marks a card that was not read. A hand text under four characters leaves all four values
    // so, which fails range entries below but does not stop the other kinds.
    int r1 = -1, s1 = -1, r2 = -1, s2 = -1;
    if (strHand.size() >= 4) {
        ParseCardText(std::string_view(strHand).substr(0, 2), r1, s1);
        ParseCardText(std::string_view(strHand).substr(2, 2), r2, s2);
    }
    bool bResult = true;
    for (const auto& pEntry : m_aEntries) {
        switch (pEntry->m_nKind) {
        case 0: {
            // Continues the for loop, not just the switch: the entry counts as held and
            // dPercentage keeps its earlier value.
            if (strBoard.empty())
                continue;
            int nMade = -1, nFlush = -1, nStraight = -1;
            ClassifyHandText(strHand, strBoard, "", nMade, nFlush, nStraight);
            bResult = pEntry->MatchesCodes(nMade, nFlush, nStraight);
            // The share replaces the previous one rather than multiplying it: entries of 50 and
            // then 40 percent give 40 here, where GetPercentage gives 20.
            dPercentage = pEntry->m_dPercentage;
            break;
        }
        case 1:
        // A draw settles only whether the entry holds; its own percentage is not passed on to
        // dPercentage.
        case 3:
            bResult = fnDrawn();
            break;
        case 2: {
            CHandRangeBase range(strKeyword);
            range.SetText(pEntry->RangeHands(), kNoRankings);
            int a = r1, b = s1, c = r2, d = s2;
            if (a < 0 || b < 0 || c < 0 || d < 0) {
                bResult = false;
                break;
            }
            // Must come before the two lookups, so that flag and weight are read for the same
            // normalized combination.
            CHandRangeBase::NormalizeCombo(a, b, c, d);
            bResult = range.GetComboFlag(a, b, c, d) != 0;
            dPercentage = std::max(0.0, range.GetComboWeight(a, b, c, d));
            break;
        }
        default:
            break;
        }
        // The breaks above leave just the switch. This one ends the loop; without it a later entry
        // would overwrite the failure.
        if (!bResult)
            break;
    }
    return bResult;
}

std::string CConditionsEVANDList::GetEmptyBoardRange(int nStreet, const CEmptyBoardRanges& ranges,
                                                     const std::string& strKeyword, int nDecimals) const
{
    if (nStreet < 0 || nStreet > 2)
        return std::string();
    // The entries' ranges are added up, not intersected as the AND in TestHand might suggest.
    CHandRangeBase range(strKeyword);
    for (const auto& pEntry : m_aEntries)
        range.AddText(pEntry->GetEmptyBoardRange(nStreet, ranges, strKeyword, nDecimals), kNoRankings);
    return range.GetText(0, nDecimals);
}
