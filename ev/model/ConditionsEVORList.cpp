/*
 * Keeps a set of alternative AND lists and produces the save, display and HTML texts by asking
 * each list for its own text and joining the pieces. New lists come in through Add, which refuses
 * null, or through Copy, which allocates a fresh one for each source list. The stored pointers are
 * therefore never null, and the loops use them unchecked.
 */
#include "ev/model/ConditionsEVORList.h"

#include "common/StringTokenizer.h"
#include "ev/model/ConditionTexts.h"

CConditionsEVORList& CConditionsEVORList::operator=(const CConditionsEVORList& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

bool CConditionsEVORList::Add(std::unique_ptr<CConditionsEVANDList> pList)
{
    if (!pList)
        return false;
    m_aLists.push_back(std::move(pList));
    return true;
}

CConditionsEVANDList* CConditionsEVORList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_aLists[size_t(nIndex)].get() : nullptr;
}

void CConditionsEVORList::RemoveAt(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_aLists.erase(m_aLists.begin() + nIndex);
}

void CConditionsEVORList::Copy(const CConditionsEVORList& source)
{
    // Copying onto itself would otherwise empty the source in RemoveAll before it is read.
    if (this == &source)
        return;
    RemoveAll();
    for (const auto& pSource : source.m_aLists) {
        auto pList = std::make_unique<CConditionsEVANDList>();
        pList->Copy(*pSource);
        m_aLists.push_back(std::move(pList));
    }
}

bool CConditionsEVORList::RepairUnsetOptions()
{
    bool bChanged = false;
    // The call stands left of the || so that it runs for every list; the other way round, repairs
    // would stop after the first change.
    for (const auto& pList : m_aLists)
        bChanged = pList->RepairUnsetOptions() || bChanged;
    return bChanged;
}

bool CConditionsEVORList::IsAllHands() const
{
    return GetCount() == 1 && m_aLists[0]->GetCount() == 1 && m_aLists[0]->GetAt(0)->IsAllHands();
}

std::unique_ptr<CConditionsEVORList> CConditionsEVORList::CreateAllHands()
{
    auto pList = std::make_unique<CConditionsEVORList>();
    auto pAnd = std::make_unique<CConditionsEVANDList>();
    // The remaining fifteen values are zero, so no further option or draw is set.
    const int anValues[16] = {12};
    pAnd->AddHandStrengthCondition(100.0, anValues);
    pList->Add(std::move(pAnd));
    return pList;
}

std::string CConditionsEVORList::GetSaveText() const
{
    std::string strText;
    for (const auto& pList : m_aLists)
        AppendConditionPart(strText, "|", pList->GetSaveText());
    return strText;
}

std::unique_ptr<CConditionsEVORList> CConditionsEVORList::ParseSaveText(const std::string& strText)
{
    if (strText.empty())
        return nullptr;
    auto pList = std::make_unique<CConditionsEVORList>();
    CStringTokenizer pieces('|');
    pieces.SetText(strText);
    // An empty piece ends the loop, so "a||b" reads only "a". A piece that parses to null is
    // skipped by Add.
    for (std::string strPiece = pieces.NextToken(); !strPiece.empty(); strPiece = pieces.NextToken())
        pList->Add(CConditionsEVANDList::ParseSaveText(strPiece));
    return pList;
}

std::string CConditionsEVORList::GetDisplayText(bool bLong, int nDecimals,
                                                const PlayabilityNameFn& fnPlayabilityName) const
{
    std::string strText;
    for (const auto& pList : m_aLists)
        AppendConditionPart(strText, kConditionOrSeparator,
                            pList->GetDisplayText(bLong, nDecimals, fnPlayabilityName));
    return strText;
}

std::string CConditionsEVORList::GetHtmlText(bool bLong, int nDecimals,
                                             const PlayabilityNameFn& fnPlayabilityName) const
{
    std::string strText;
    for (const auto& pList : m_aLists)
        AppendConditionPart(strText, "<br>", pList->GetHtmlText(bLong, nDecimals, fnPlayabilityName));
    // Turns bold markers that are still left in the joined pieces into tags.
    ReplaceAllText(strText, kConditionBoldOn, "<b>");
    ReplaceAllText(strText, kConditionBoldOff, "</b>");
    return strText;
}
