#pragma once

#include "common/IniProfile.h"

#include <string>

// The application-wide settings, read at start-up from Brantel.ini and held as members named after their
// keys. Each member starts at the default its key falls back to. The windows that edit a setting change
// the member and write the key themselves; the application writes back only CardRemovalEffect (at exit).
// The application object is the one instance every reader sees (GetAppSettings in common/AppContext.h).
// User-interface thread only.
class CAppSettings
{
  public:
    // Reads sections "Global" and "FlopFilter" (ReadGlobalSettings) with the theme pools' sizes for the
    // clamps, and section "EV" (ReadEVSettings). Missing keys leave the defaults; colours are read as
    // "red,green,blue" (a text without both commas gives the default).
    void ReadGlobalSettings(const CIniProfile& profile, int nMatrixThemes, int nGroupingThemes,
                            int nWeightingThemes);
    void ReadEVSettings(const CIniProfile& profile);

    // A theme index from the settings kept inside a pool of nSize themes: below 0 gives 0, above
    // nSize - 1 gives nSize - 1 (-1 for an empty pool, which names no theme).
    static int ClampThemeIndex(int nIndex, int nSize);

    // The EV tree's arrow width of a street: flop, turn, river for 1, 2, 3, the preflop width for any
    // other value.
    int GetEVArrowWidth(int nStreet) const;

    // The all-hands keyword of range texts (string 5328), handed to the engine and every range parser.
    std::string m_strRandom = "random";

    // The light themed look: always 1 (a stored UsePETheme has no effect).
    int m_nUsePETheme = 1;
    // [Global] OnlyShorthanded: the main window shows the six rows of a 6-max table.
    int m_nOnlyShorthanded = 1;
    // [Global] CardRemovalEffect: matrices show the card-removal effect; written back at exit.
    int m_nCardRemovalEffect = 0;
    // [Global] UseDeadCards: the main window shows the dead-card field.
    int m_nUseDeadCards = 0;
    // [Global] UseHandstrengthDistribution: the rows' hand-strength buttons open their window.
    int m_nUseHandstrengthDistribution = 1;
    // The main window's banner: always 0 (a stored UseBanner has no effect).
    int m_nUseBanner = 0;
    // [Global] EvaluationTime, EvaluationTime2, EvaluationTime3: Monte Carlo time limits in seconds of the
    // main window, the heat map and the scenario analyser (0 = no limit).
    int m_nEvaluationTime = 0;
    int m_nEvaluationTime2 = 0;
    int m_nEvaluationTime3 = 0;
    // [Global] Decimals: most decimal places of weights. DecimalsPercentages: of percentages.
    int m_nDecimals = 0;
    int m_nDecimalsPercentages = 1;
    // [Global] ReEvalIfBoardChanged, ReEvalIfRangeChanged: evaluate again on a board or range change.
    int m_nReEvalIfBoardChanged = 0;
    int m_nReEvalIfRangeChanged = 0;
    // [Global] AllowMatrixResizing: the settings dialog's check box; no window acts on it.
    int m_nAllowMatrixResizing = 0;
    // [Global] FirstChild: hand-range windows show the first child of a grouped range.
    int m_nFirstChild = 0;
    // [Global] ShowPredefined: range trees show the predefined ranges.
    int m_nShowPredefined = 1;
    // [Global] DrawingMethod: how matrix cells measure group bars (0 parent, 1 all hands, 2 rectangle).
    int m_nDrawingMethod = 0;
    // [Global] DrawingDirection: stacking direction of the bars.
    int m_nDrawingDirection = 0;
    // [Global] ShowCombos: the corner number of matrix cells (0 none, 1 combos, 2 average weight, 3 share).
    int m_nShowCombos = 0;
    // [Global] TextDrawingMethod: 0 one colour, 1 smart automatic colours, 2 inverted colours.
    int m_nTextDrawingMethod = 1;
    // [Global] TDM1Color: text colour of method 0.
    COLORREF m_crTDM1Color = 0x000000;
    // [Global] TDM2Color1, TDM2Color2, TDM2Color3: method 1 text on a light, dark and mixed background.
    COLORREF m_crTDM2Color1 = 0x000000;
    COLORREF m_crTDM2Color2 = 0xFFFFFF;
    COLORREF m_crTDM2Color3 = 0xC0C0C0;
    // [Global] TDM3Color1, TDM3Color2: method 2 text elsewhere and over very dark bars.
    COLORREF m_crTDM3Color1 = 0x000000;
    COLORREF m_crTDM3Color2 = 0xFFFFFF;
    // [Global] SaveRangesOnlyAtEnd: range trees are saved only when the program ends.
    int m_nSaveRangesOnlyAtEnd = 0;
    // [Global] UseFlopFilter, FlopFilterActive, FlopFilterDistinct, FlopFilterWheels.
    int m_nUseFlopFilter = 1;
    int m_nFlopFilterActive = 0;
    int m_nFlopFilterDistinct = 0;
    int m_nFlopFilterWheels = 0;
    // [FlopFilter] FlopFilterDrawingOption, FlopFilterShowNumOfFlops, FlopFilterShowPercentages.
    int m_nFlopFilterDrawingOption = 0;
    int m_nFlopFilterShowNumOfFlops = 0;
    int m_nFlopFilterShowPercentages = 0;
    // [EV] EVAutomaticHU, EVAutomaticMW: automatic heads-up and multiway equity calculation.
    int m_nEVAutomaticHU = 1;
    int m_nEVAutomaticMW = 1;
    // [EV] EVIterations: thousands of Monte Carlo iterations of EV equities.
    int m_nEVIterations = 1000;
    // [EV] EVArrowWidthPreflop, ...Flop, ...Turn, ...River: arrow widths of the tree view in pixels.
    // The defaults leave room for a label such as "Raise 5000" with its share beside it.
    int m_nEVArrowWidthPreflop = 200;
    int m_nEVArrowWidthFlop = 240;
    int m_nEVArrowWidthTurn = 210;
    int m_nEVArrowWidthRiver = 210;
    // [EV] EVPostflopLongNames: postflop conditions as long names. EVPercentages: the EV view shows
    // percentages.
    int m_nEVPostflopLongNames = 1;
    int m_nEVPercentages = 0;
    // The EV option "evaluate all subconditions"; 1 at every start, not stored.
    int m_bEvaluateAllSubconditions = 1;
    // The screen's horizontal resolution in dots per inch, and whether it differs from 96 (pictures and
    // rectangles are then scaled by m_nDPI / 96).
    int m_nDPI = 96;
    int m_bScaleDPI = 0;
    // [Global] ColorTheme: the matrix theme; an index that names no theme becomes 0 (the first).
    int m_nColorTheme = 0;
    // [Global] ColorThemeGrouping, ColorThemeWeighting: clamped to their pools (ClampThemeIndex).
    int m_nColorThemeGrouping = 0;
    int m_nColorThemeWeighting = 0;
};

// The application's settings (GetAppContext().m_pSettings), or, before the application has registered
// them, one instance holding the defaults (tests change it freely). Every reader of a setting goes
// through here; there is no copy to keep in step.
CAppSettings& GetAppSettings();
