#pragma once

#include "common/SettingDeclaration.h"

// The program-wide settings of Brantel.ini: each key once, with its section and default. The settings
// record (CAppSettings) holds the ones the whole program reads; the others belong to the window that
// keeps them. Windows keep the options only they use in sections of their own, declared in their .cpp.
namespace Setting {

inline constexpr const char* kGlobal = "Global";
inline constexpr const char* kFlopFilter = "FlopFilter";
inline constexpr const char* kEV = "EV";

// ---- The settings record (CAppSettings) ----
// The main window's rows, fields and buttons.
inline constexpr IntSetting OnlyShorthanded{kGlobal, "OnlyShorthanded", 1};
inline constexpr IntSetting UseDeadCards{kGlobal, "UseDeadCards", 0};
inline constexpr IntSetting UseHandstrengthDistribution{kGlobal, "UseHandstrengthDistribution", 1};
// Matrices show the card-removal effect; written back only at exit.
inline constexpr IntSetting CardRemovalEffect{kGlobal, "CardRemovalEffect", 0};
// The matrix drawing options (0 parent, 1 all hands, 2 rectangle; 0 none, 1 combos, 2 average weight,
// 3 share; 0 one colour, 1 smart, 2 inverted) and the text colours of the three text methods.
inline constexpr IntSetting DrawingMethod{kGlobal, "DrawingMethod", 0, 0, 2};
inline constexpr IntSetting DrawingDirection{kGlobal, "DrawingDirection", 0};
inline constexpr IntSetting ShowCombos{kGlobal, "ShowCombos", 0, 0, 3};
inline constexpr IntSetting TextDrawingMethod{kGlobal, "TextDrawingMethod", 1, 0, 2};
inline constexpr ColorSetting TDM1Color{kGlobal, "TDM1Color", 0x000000};
inline constexpr ColorSetting TDM2Color1{kGlobal, "TDM2Color1", 0x000000};
inline constexpr ColorSetting TDM2Color2{kGlobal, "TDM2Color2", 0xFFFFFF};
inline constexpr ColorSetting TDM2Color3{kGlobal, "TDM2Color3", 0xC0C0C0};
inline constexpr ColorSetting TDM3Color1{kGlobal, "TDM3Color1", 0x000000};
inline constexpr ColorSetting TDM3Color2{kGlobal, "TDM3Color2", 0xFFFFFF};
inline constexpr IntSetting SaveRangesOnlyAtEnd{kGlobal, "SaveRangesOnlyAtEnd", 0};
// The flop filter.
inline constexpr IntSetting UseFlopFilter{kGlobal, "UseFlopFilter", 1};
inline constexpr IntSetting FlopFilterActive{kGlobal, "FlopFilterActive", 0};
inline constexpr IntSetting FlopFilterDistinct{kGlobal, "FlopFilterDistinct", 0};
inline constexpr IntSetting FlopFilterWheels{kGlobal, "FlopFilterWheels", 0};
inline constexpr IntSetting FlopFilterDrawingOption{kFlopFilter, "FlopFilterDrawingOption", 0};
inline constexpr IntSetting FlopFilterShowNumOfFlops{kFlopFilter, "FlopFilterShowNumOfFlops", 0};
inline constexpr IntSetting FlopFilterShowPercentages{kFlopFilter, "FlopFilterShowPercentages", 0};
// The colour themes: indexes into their pools (the record clamps them when it reads them).
inline constexpr IntSetting ColorTheme{kGlobal, "ColorTheme", 0};
inline constexpr IntSetting ColorThemeGrouping{kGlobal, "ColorThemeGrouping", 0};
inline constexpr IntSetting ColorThemeWeighting{kGlobal, "ColorThemeWeighting", 0};
// The settings dialog: Monte Carlo time limits in seconds (0 = none), decimals, re-evaluation.
inline constexpr IntSetting EvaluationTime{kGlobal, "EvaluationTime", 0};
inline constexpr IntSetting EvaluationTime2{kGlobal, "EvaluationTime2", 0};
inline constexpr IntSetting EvaluationTime3{kGlobal, "EvaluationTime3", 0};
inline constexpr IntSetting Decimals{kGlobal, "Decimals", 0};
inline constexpr IntSetting DecimalsPercentages{kGlobal, "DecimalsPercentages", 1};
inline constexpr IntSetting ReEvalIfBoardChanged{kGlobal, "ReEvalIfBoardChanged", 0};
inline constexpr IntSetting ReEvalIfRangeChanged{kGlobal, "ReEvalIfRangeChanged", 0};
inline constexpr IntSetting AllowMatrixResizing{kGlobal, "AllowMatrixResizing", 0};
// Range trees.
inline constexpr IntSetting FirstChild{kGlobal, "FirstChild", 0};
inline constexpr IntSetting ShowPredefined{kGlobal, "ShowPredefined", 1};
// The EV window. The arrow widths (pixels) leave room for a label such as "Raise 5000" with its share.
inline constexpr IntSetting EVAutomaticHU{kEV, "EVAutomaticHU", 1};
inline constexpr IntSetting EVAutomaticMW{kEV, "EVAutomaticMW", 1};
inline constexpr IntSetting EVIterations{kEV, "EVIterations", 1000};
inline constexpr IntSetting EVArrowWidthPreflop{kEV, "EVArrowWidthPreflop", 200};
inline constexpr IntSetting EVArrowWidthFlop{kEV, "EVArrowWidthFlop", 240};
inline constexpr IntSetting EVArrowWidthTurn{kEV, "EVArrowWidthTurn", 210};
inline constexpr IntSetting EVArrowWidthRiver{kEV, "EVArrowWidthRiver", 210};
inline constexpr IntSetting EVPostflopLongNames{kEV, "EVPostflopLongNames", 1};
inline constexpr IntSetting EVPercentages{kEV, "EVPercentages", 0};

// ---- Kept by the windows that use them ----
// The main frame: tool bar and status bar shown, and the placement state of the main window (3 maximised).
inline constexpr IntSetting ViewToolbar{kGlobal, "ViewToolbar", 1};
inline constexpr IntSetting ViewStatusbar{kGlobal, "ViewStatusbar", 0};
inline constexpr IntSetting MainWindowState{kGlobal, "State", 0};
// The main dialog: calculation mode (1 enumerate every deal), evaluation street (0 flop .. 2 river),
// clipboard format (0-7) and the flop filter box.
inline constexpr IntSetting EnumerateAll{kGlobal, "EnumerateAll", 1};
inline constexpr IntSetting EvaluationStreet{kGlobal, "EvaluationStreet", 2, 0, 2};
inline constexpr IntSetting ClipboardFormat{kGlobal, "ClipboardFormat", 0};
inline constexpr IntSetting FlopFilterChecked{kGlobal, "FlopFilterChecked", 0};
// The hand ranking chosen last in the hand-range window: the ranking of percentage tokens without a code.
inline constexpr IntSetting HandRangeRanking{"HandrangeDialog", "CurrentEquity", 2};
// The forbidden-process guard as last switched in its window.
inline constexpr IntSetting CheckForbiddenProcesses{kGlobal, "CheckForbiddenProcesses", 1};
// The hand-strength distribution window shows its hints.
inline constexpr IntSetting ShowHandstrengthHints{kGlobal, "ShowHandstrengthHints", 0};
// This installation's identifier (16 lower-case hex digits), made once.
inline constexpr TextSetting InstallationId{kGlobal, "InstallationId"};
// The product's web address and the news pages; their defaults come from the string table.
inline constexpr TextSetting WebSiteURL{kGlobal, "WebSiteURL"};
inline constexpr TextSetting NewsFeedPath{kGlobal, "NewsFeedPath"};
inline constexpr TextSetting VersionFilePath{kGlobal, "VersionFilePath"};
inline constexpr TextSetting DownloadPagePath{kGlobal, "DownloadPagePath"};
// The update offer the user chose not to see again ("major.minor.build").
inline constexpr TextSetting SuppressUpdateVersion{kGlobal, "SuppressUpdateVersion"};
// Which suits the diagrams show ("1" or "0" per suit).
inline constexpr TextSetting DiagramSuits{kGlobal, "DiagramSuits"};
// The equity trainer's last hero name.
inline constexpr TextSetting EquityTrainerLastHero{kGlobal, "EquityTrainerLastHero"};
// Equity bounds of the heat map and the hand-range calculator, as typed.
inline constexpr TextSetting HeatmapFrom{kGlobal, "HeatmapFrom", "35.00 %"};
inline constexpr TextSetting HeatmapTo{kGlobal, "HeatmapTo", "100.00 %"};
inline constexpr TextSetting HeatmapFrom2{kGlobal, "HeatmapFrom2"};
inline constexpr TextSetting HeatmapTo2{kGlobal, "HeatmapTo2"};
inline constexpr TextSetting HandrangeCalculatorFrom{kGlobal, "HandrangeCalculatorFrom"};
inline constexpr TextSetting HandrangeCalculatorTo{kGlobal, "HandrangeCalculatorTo"};
// The folders last used by the file dialogs, and the export file names.
inline constexpr TextSetting DirectoryHHLoad{kGlobal, "DirectoryHHLoad"};
inline constexpr TextSetting DirectoryScenarioLoad{kGlobal, "DirectoryScenarioLoad"};
inline constexpr TextSetting DirectoryScenarioSave{kGlobal, "DirectoryScenarioSave"};
inline constexpr TextSetting DirectoryHandrangeImport{kGlobal, "DirectoryHandrangeImport"};
inline constexpr TextSetting DirectoryHandrangeExport{kGlobal, "DirectoryHandrangeExport"};
inline constexpr TextSetting FileHandrangeExport{kGlobal, "FileHandrangeExport"};
inline constexpr TextSetting DirectoryHandrangeMatrixExport{kGlobal, "DirectoryHandrangeMatrixExport"};
inline constexpr TextSetting FileHandrangeMatrixExport{kGlobal, "FileHandrangeMatrixExport"};
inline constexpr TextSetting DirectoryPlayabilityImport{kGlobal, "DirectoryPlayabilityImport"};
inline constexpr TextSetting DirectoryPlayabilityExport{kGlobal, "DirectoryPlayabilityExport"};
inline constexpr TextSetting DirectoryHeatmapExport{kGlobal, "DirectoryHeatmapExport"};
inline constexpr TextSetting DirectoryHandstrengthExport{kGlobal, "DirectoryHandstrengthExport"};
inline constexpr TextSetting FileHandstrengthExport{kGlobal, "FileHandstrengthExport"};
inline constexpr TextSetting DirectoryMFEExport{kGlobal, "DirectoryMFEExport"};
inline constexpr TextSetting DirectoryMFRRExport{kGlobal, "DirectoryMFRRExport"};
inline constexpr TextSetting DirectoryHandrange{kGlobal, "DirectoryHandrange"};
inline constexpr TextSetting DirectoryHeatmap{kGlobal, "DirectoryHeatmap"};
inline constexpr TextSetting DirectoryAnalyser{kGlobal, "DirectoryAnalyser"};
inline constexpr TextSetting EquityGraphDirectory{kGlobal, "EquityGraphDirectory"};

} // namespace Setting
