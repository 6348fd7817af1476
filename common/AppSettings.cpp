#include "common/AppSettings.h"

namespace {
constexpr const char* kGlobal = "Global";
constexpr const char* kFlopFilter = "FlopFilter";
constexpr const char* kEV = "EV";

// The key's value, or the member's current value (its default) when the key is missing.
void ReadInt(const CIniProfile& profile, const char* pszSection, const char* pszKey, int& nMember)
{
    nMember = profile.GetInt(pszSection, pszKey, nMember);
}

void ReadColor(const CIniProfile& profile, const char* pszKey, COLORREF& crMember)
{
    crMember = profile.GetColor(kGlobal, pszKey, crMember);
}
} // namespace

int CAppSettings::ClampThemeIndex(int nIndex, int nSize)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > nSize - 1)
        nIndex = nSize - 1;
    return nIndex;
}

int CAppSettings::GetEVArrowWidth(int nStreet) const
{
    switch (nStreet) {
    case 1:
        return m_nEVArrowWidthFlop;
    case 2:
        return m_nEVArrowWidthTurn;
    case 3:
        return m_nEVArrowWidthRiver;
    default:
        return m_nEVArrowWidthPreflop;
    }
}

void CAppSettings::ReadGlobalSettings(const CIniProfile& profile, int nMatrixThemes, int nGroupingThemes,
                                      int nWeightingThemes)
{
    m_nUsePETheme = 1;
    ReadInt(profile, kGlobal, "OnlyShorthanded", m_nOnlyShorthanded);
    ReadInt(profile, kGlobal, "UseDeadCards", m_nUseDeadCards);
    m_nUseBanner = 0;
    ReadInt(profile, kGlobal, "UseHandstrengthDistribution", m_nUseHandstrengthDistribution);
    ReadInt(profile, kGlobal, "CardRemovalEffect", m_nCardRemovalEffect);
    ReadInt(profile, kGlobal, "DrawingMethod", m_nDrawingMethod);
    ReadInt(profile, kGlobal, "DrawingDirection", m_nDrawingDirection);
    ReadInt(profile, kGlobal, "ShowCombos", m_nShowCombos);
    ReadInt(profile, kGlobal, "TextDrawingMethod", m_nTextDrawingMethod);
    ReadColor(profile, "TDM1Color", m_crTDM1Color);
    ReadColor(profile, "TDM2Color1", m_crTDM2Color1);
    ReadColor(profile, "TDM2Color2", m_crTDM2Color2);
    ReadColor(profile, "TDM2Color3", m_crTDM2Color3);
    ReadColor(profile, "TDM3Color1", m_crTDM3Color1);
    ReadColor(profile, "TDM3Color2", m_crTDM3Color2);
    ReadInt(profile, kGlobal, "SaveRangesOnlyAtEnd", m_nSaveRangesOnlyAtEnd);
    ReadInt(profile, kGlobal, "UseFlopFilter", m_nUseFlopFilter);
    ReadInt(profile, kGlobal, "FlopFilterActive", m_nFlopFilterActive);
    ReadInt(profile, kGlobal, "FlopFilterDistinct", m_nFlopFilterDistinct);
    ReadInt(profile, kGlobal, "FlopFilterWheels", m_nFlopFilterWheels);
    ReadInt(profile, kFlopFilter, "FlopFilterDrawingOption", m_nFlopFilterDrawingOption);
    ReadInt(profile, kFlopFilter, "FlopFilterShowNumOfFlops", m_nFlopFilterShowNumOfFlops);
    ReadInt(profile, kFlopFilter, "FlopFilterShowPercentages", m_nFlopFilterShowPercentages);

    ReadInt(profile, kGlobal, "ColorTheme", m_nColorTheme);
    if (m_nColorTheme < 0 || m_nColorTheme >= nMatrixThemes)
        m_nColorTheme = 0;
    ReadInt(profile, kGlobal, "ColorThemeGrouping", m_nColorThemeGrouping);
    m_nColorThemeGrouping = ClampThemeIndex(m_nColorThemeGrouping, nGroupingThemes);
    ReadInt(profile, kGlobal, "ColorThemeWeighting", m_nColorThemeWeighting);
    m_nColorThemeWeighting = ClampThemeIndex(m_nColorThemeWeighting, nWeightingThemes);

    ReadInt(profile, kGlobal, "EvaluationTime", m_nEvaluationTime);
    ReadInt(profile, kGlobal, "EvaluationTime2", m_nEvaluationTime2);
    ReadInt(profile, kGlobal, "EvaluationTime3", m_nEvaluationTime3);
    ReadInt(profile, kGlobal, "Decimals", m_nDecimals);
    ReadInt(profile, kGlobal, "DecimalsPercentages", m_nDecimalsPercentages);
    ReadInt(profile, kGlobal, "ReEvalIfBoardChanged", m_nReEvalIfBoardChanged);
    ReadInt(profile, kGlobal, "ReEvalIfRangeChanged", m_nReEvalIfRangeChanged);
    ReadInt(profile, kGlobal, "AllowMatrixResizing", m_nAllowMatrixResizing);
    ReadInt(profile, kGlobal, "FirstChild", m_nFirstChild);
    ReadInt(profile, kGlobal, "ShowPredefined", m_nShowPredefined);
}

void CAppSettings::ReadEVSettings(const CIniProfile& profile)
{
    ReadInt(profile, kEV, "EVAutomaticHU", m_nEVAutomaticHU);
    ReadInt(profile, kEV, "EVAutomaticMW", m_nEVAutomaticMW);
    ReadInt(profile, kEV, "EVIterations", m_nEVIterations);
    ReadInt(profile, kEV, "EVArrowWidthPreflop", m_nEVArrowWidthPreflop);
    ReadInt(profile, kEV, "EVArrowWidthFlop", m_nEVArrowWidthFlop);
    ReadInt(profile, kEV, "EVArrowWidthTurn", m_nEVArrowWidthTurn);
    ReadInt(profile, kEV, "EVArrowWidthRiver", m_nEVArrowWidthRiver);
    ReadInt(profile, kEV, "EVPostflopLongNames", m_nEVPostflopLongNames);
    ReadInt(profile, kEV, "EVPercentages", m_nEVPercentages);
    m_bEvaluateAllSubconditions = 1;
}
