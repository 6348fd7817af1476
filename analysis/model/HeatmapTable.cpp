#include "analysis/model/HeatmapTable.h"

#include "analysis/model/HeatmapModel.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>

namespace {

constexpr const char* s_pszAveraged = "\xC3\x98"; // "Ø"
constexpr const char* s_pszCsvHeader = "Hand;Equity;Win;Tie;Loss;Play.-factor;Play.equity;Combos;% of range";

std::string WithoutBlanks(std::string strText)
{
    std::erase(strText, ' ');
    return strText;
}

std::string ClassName(int r1, int r2)
{
    if (r1 == r2)
        return {kRangeRankLetters[r1], kRangeRankLetters[r1]};
    if (r1 > r2)
        return {kRangeRankLetters[r2], kRangeRankLetters[r1], 's'};
    return {kRangeRankLetters[r1], kRangeRankLetters[r2], 'o'};
}

double SortKey(const HeatmapListRow& row, int nColumn)
{
    switch (nColumn) {
    case 1:
        return row.dEquity;
    case 2:
        return row.dWin;
    case 3:
        return row.dTie;
    case 4:
        return row.dLoss;
    case 5:
        return row.dPlayabilityFactor;
    case 6:
        return row.dPlayabilityEquity;
    case 7:
        return row.dCombinations;
    case 8:
        return row.dPercentOfRange;
    default:
        return row.m_nSortValue;
    }
}

// The row of combination (r1, s1, r2, s2) of the model's values, or of the whole class with suits -1.
HeatmapListRow MakeRow(const HeatmapTableSource& source, int r1, int s1, int r2, int s2, double dCombos,
                       double dTotal)
{
    const CHeatmapModel& model = *source.pModel;
    HeatmapListRow row;
    row.strHand =
        FormatHeatmapRowText(*source.pHero, r1, s1, r2, s2, source.bShowAllSingular, source.nDecimals);
    row.dEquity = model.GetEquity(r1, r2, s1, s2);
    row.dWin = model.GetWin(r1, r2, s1, s2);
    row.dTie = model.GetTie(r1, r2, s1, s2);
    row.dPlayabilityEquity = model.GetPlayabilityEquity(r1, r2, s1, s2);
    row.dLoss = 100.0 - (row.dTie + row.dWin);
    source.playability.GetFactor(r1, r2, row.nPlayabilityKind, row.dPlayabilityFactor);
    row.dCombinations = dCombos;
    row.dPercentOfRange = dTotal > 0.0 ? dCombos * 100.0 / dTotal : 0.0;
    row.m_nRank1 = r1;
    row.m_nRank2 = r2;
    row.m_nSuit1 = s1;
    row.m_nSuit2 = s2;
    row.crEquity = GetHeatmapColorForValue(row.dEquity, source.nPlayers, source.pScale);
    row.crPlayabilityEquity = GetHeatmapColorForValue(row.dPlayabilityEquity, source.nPlayers, source.pScale);
    row.bAveraged = s1 < 0 && model.HasVaryingPlayabilityEquity(r1, r2);
    const size_t nColon = row.strHand.find(':');
    row.m_nSortValue = GetHandSortValue(
        WithoutBlanks(nColon == std::string::npos ? row.strHand : row.strHand.substr(nColon + 1)));
    return row;
}

double ComboWeight(const CHandRangeBase& hero, int r1, int s1, int r2, int s2)
{
    return hero.GetComboWeight(r1, s1, r2, s2) / 100.0;
}

} // namespace

HeatmapListRow::HeatmapListRow()
{
    dEquity = dWin = dTie = dLoss = dPlayabilityEquity = dCombinations = -1.0;
    crEquity = crPlayabilityEquity = static_cast<COLORREF>(-1);
}

std::string FormatHeatmapRowText(const CHandRangeBase& hero, int r1, int s1, int r2, int s2,
                                 bool bShowAllSingular, int nDecimals)
{
    std::string strText;
    if (bShowAllSingular || (s1 >= 0 && s2 >= 0)) {
        if (!IsRankIndex(r1) || !IsRankIndex(r2) || !CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
            return {};
        RangeCard card1{r1, s1}, card2{r2, s2};
        SortTwoCards(card1, card2);
        strText = CardToHtml(card1.m_nRank, card1.m_nSuit, false, false, false) +
                  CardToHtml(card2.m_nRank, card2.m_nSuit, false, false, false);
        const double w = hero.GetComboWeight(r1, s1, r2, s2);
        if (w < 100.0)
            strText = FormatDouble(w, nDecimals) + ": " + strText;
    } else {
        if (!IsRankIndex(r1) || !IsRankIndex(r2))
            return {};
        strText = ClassName(r1, r2);
        const double w = hero.GetClassAverageWeight(static_cast<unsigned>(r1), static_cast<unsigned>(r2));
        if (w < 100.0)
            strText = FormatDouble(w, nDecimals) + ": " + strText;
        if (hero.HasMixedClassWeights(r1, r2))
            strText = std::string(s_pszAveraged) + " " + strText;
    }
    return WithoutBlanks(strText);
}

HeatmapSortState& GetHeatmapSortState()
{
    static HeatmapSortState s_state;
    return s_state;
}

int CompareHeatmapRows(const HeatmapListRow& a, const HeatmapListRow& b, int nColumn, bool bAscending)
{
    const int nOrder = bAscending ? 1 : -1;
    for (const int nKey : {nColumn, 0}) {
        const double x = SortKey(a, nKey), y = SortKey(b, nKey);
        if (x < y)
            return -nOrder;
        if (x > y)
            return nOrder;
    }
    return 0;
}

void CHeatmapTable::BuildListRows(const HeatmapTableSource& source)
{
    m_aClassRows.clear();
    m_aComboRows.clear();
    m_aListRows.clear();
    if (!source.pModel || !source.pHero || !source.pSelected)
        return;
    const CHandRangeBase& selected = *source.pSelected;
    const CHandRangeBase& hero = *source.pHero;
    const double dTotal = selected.GetWeightedComboCount();
    for (int r2 = 0; r2 < kRankCount; ++r2)
        for (int r1 = 0; r1 < kRankCount; ++r1) {
            if (selected.IsClassComplete(r1, r2)) {
                HeatmapListRow row =
                    MakeRow(source, r1, -1, r2, -1, selected.GetWeightedClassComboCount(r2, r1), dTotal);
                if (row.dEquity >= 0.0)
                    m_aClassRows.push_back(row);
                continue;
            }
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) ||
                        !selected.GetComboFlag(r1, s1, r2, s2))
                        continue;
                    HeatmapListRow row =
                        MakeRow(source, r1, s1, r2, s2, ComboWeight(hero, r1, s1, r2, s2), dTotal);
                    if (row.dEquity >= 0.0)
                        m_aComboRows.push_back(row);
                }
        }
    for (const HeatmapListRow& classRow : m_aClassRows) {
        if (!source.bShowAllSingular) {
            m_aListRows.push_back(classRow);
            continue;
        }
        const int r1 = classRow.m_nRank1, r2 = classRow.m_nRank2;
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2)
                if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                    m_aListRows.push_back(
                        MakeRow(source, r1, s1, r2, s2, ComboWeight(hero, r1, s1, r2, s2), dTotal));
    }
    m_aListRows.insert(m_aListRows.end(), m_aComboRows.begin(), m_aComboRows.end());
}

void CHeatmapTable::SortRows(int nColumn)
{
    m_sort.nColumn = nColumn;
    const bool bAscending = m_sort.bAscending;
    std::stable_sort(m_aListRows.begin(), m_aListRows.end(),
                     [&](const HeatmapListRow& a, const HeatmapListRow& b) {
                         return CompareHeatmapRows(a, b, nColumn, bAscending) < 0;
                     });
}

int CHeatmapTable::OnColumnClick(int nColumn)
{
    const int nLast = m_sort.nLastColumn;
    if (nColumn < 0 || nColumn >= kHeatmapColumns)
        return nLast;
    bool& bColumn = m_sort.abAscending[static_cast<size_t>(nColumn)];
    bColumn = !bColumn;
    m_sort.bAscending = bColumn;
    SortRows(nColumn);
    m_sort.nLastColumn = nColumn;
    return nLast;
}

void CHeatmapTable::UpdatePlayabilityResults(const HeatmapTableSource& source, CHeatmapModel& model)
{
    const CHandRangeBase& selected = *source.pSelected;
    for (HeatmapListRow& row : m_aListRows) {
        const int r1 = row.m_nRank1, r2 = row.m_nRank2;
        double dEquity;
        if (selected.IsClassComplete(r1, r2)) {
            dEquity = model.GetEquity(r1, r2, -1, -1);
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        model.SetComboValues(
                            r1, r2, -1.0, -1.0, -1.0,
                            source.playability.Apply(r1, r2, model.GetEquity(r1, r2, s1, s2)),
                            selected.GetComboFlag(r1, s1, r2, s2), s1, s2);
        } else {
            dEquity = model.GetEquity(r1, r2, row.m_nSuit1, row.m_nSuit2);
            if (!CHandRangeBase::IsValidCombo(r1, row.m_nSuit1, r2, row.m_nSuit2) || !(dEquity >= 0.0))
                continue;
            model.SetComboValues(r1, r2, -1.0, -1.0, -1.0, source.playability.Apply(r1, r2, dEquity),
                                 selected.GetComboFlag(r1, row.m_nSuit1, r2, row.m_nSuit2), row.m_nSuit1,
                                 row.m_nSuit2);
        }
        row.dPlayabilityEquity = source.playability.Apply(r1, r2, dEquity);
        source.playability.GetFactor(r1, r2, row.nPlayabilityKind, row.dPlayabilityFactor);
        row.crEquity = GetHeatmapColorForValue(dEquity, source.nPlayers, source.pScale);
        row.crPlayabilityEquity =
            GetHeatmapColorForValue(row.dPlayabilityEquity, source.nPlayers, source.pScale);
    }
}

std::string CHeatmapTable::FormatCsv() const
{
    std::string strCsv = std::string(s_pszCsvHeader) + "\r\n";
    for (const HeatmapListRow& row : m_aListRows) {
        for (int nColumn = 0; nColumn < kHeatmapColumns; ++nColumn) {
            strCsv += WithoutBlanks(GetCellTextHeatmap(&row, nColumn));
            if (nColumn < kHeatmapColumns - 1)
                strCsv += ";";
        }
        strCsv += "\r\n";
    }
    return strCsv;
}

std::string GetDefaultHeatmapExportName(const std::array<std::string, 10>& astrRanges,
                                        const std::string& strBoard, const std::string& strBoardLabel)
{
    std::string strName;
    bool bFirst = true;
    for (const std::string& strRange : astrRanges) {
        if (strRange.empty())
            continue;
        std::string strText = strRange.size() > 8 ? strRange.substr(0, 8) + "..." : strRange;
        if (!bFirst)
            strName += " vs. ";
        strName += "[" + strText + "]";
        bFirst = false;
    }
    if (!strBoard.empty()) {
        std::string strLabel = strBoardLabel;
        std::replace(strLabel.begin(), strLabel.end(), ':', '=');
        strName += " " + strLabel + strBoard;
    }
    for (char& c : strName)
        c = c == '*' ? 'x' : c == '/' ? '-' : c == ':' ? '.' : c;
    return strName;
}
