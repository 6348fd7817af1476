#include "ev/model/ConditionsEVANDList.h"

#include "common/StringTokenizer.h"
#include "ev/model/ConditionTexts.h"
#include "platform/base/NumberText.h"

#include <algorithm>

CConditionsEVANDList::CConditionsEVANDList() = default;

bool CConditionsEVANDList::AddUnique(std::unique_ptr<CConditionsEVEntry> pEntry)
{
    if (pEntry->m_dPercentage <= 0.0)
        return false;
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

bool CConditionsEVANDList::AddRangeTextCondition(const std::string& strText)
{
    std::erase_if(m_aEntries, [&strText](const std::unique_ptr<CConditionsEVEntry>& pOld) {
        return pOld->m_strRange == strText;
    });
    m_aEntries.push_back(std::make_unique<CConditionsEVEntry>(strText));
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
    double dPercentage = 100.0;
    for (const auto& pEntry : m_aEntries)
        dPercentage *= pEntry->m_dPercentage / 100.0;
    return dPercentage;
}

void CConditionsEVANDList::Copy(const CConditionsEVANDList& source)
{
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
    double NextDouble() { return LeadingDoubleC(Next()); }

  private:
    // The tokenizer hands out "" at the end and after it; so does this.
    std::string Next()
    {
        if (m_bEnded)
            return std::string();
        std::string strField = m_tokenizer.NextToken();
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
        switch (fields.NextInt()) {
        case 0: {
            const double dPercentage = fields.NextDouble();
            int anValues[16];
            for (int& n : anValues)
                n = fields.NextInt();
            pList->AddHandStrengthCondition(dPercentage, anValues);
            break;
        }
        case 1: {
            double ad[5];
            for (double& d : ad)
                d = fields.NextDouble();
            const int n1 = fields.NextInt();
            const int n2 = fields.NextInt();
            const int n3 = fields.NextInt();
            pList->AddEquityCondition(ad[0], ad[1], ad[2], ad[3], ad[4], n1, n2, n3);
            break;
        }
        case 2: {
            const std::size_t nComma = strPiece.find(',');
            pList->AddRangeTextCondition(nComma == std::string::npos ? std::string()
                                                                     : strPiece.substr(nComma + 1));
            break;
        }
        case 3: {
            const double dPercentage = fields.NextDouble();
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
    return pList;
}

std::string CConditionsEVANDList::GetDisplayText(bool bLong) const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        AppendConditionPart(strText, kConditionAndSeparator, pEntry->GetDisplayText(bLong));
    return strText;
}

std::string CConditionsEVANDList::GetHtmlText(bool bLong) const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        AppendConditionPart(strText, kConditionHtmlAnd, pEntry->GetHtmlText(bLong));
    return strText;
}
