#pragma once

#include "common/IniProfile.h"
#include "common/SettingKeys.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Called with the declaration (common/SettingKeys.h) of a setting that changed; compare addresses:
// &changed == &Setting::CardRemovalEffect.
using SettingsListener = std::function<void(const SettingKey& changed)>;

// A listener's place in a settings record's change signal: it is called until this object goes (or is
// reset). Windows keep one as a member, made in their constructor, so their destructor ends it. Outliving
// the record is harmless.
class CSettingsSubscription
{
  public:
    CSettingsSubscription() = default;
    CSettingsSubscription(const CSettingsSubscription&) = delete;
    CSettingsSubscription& operator=(const CSettingsSubscription&) = delete;
    CSettingsSubscription(CSettingsSubscription&& other) noexcept;
    CSettingsSubscription& operator=(CSettingsSubscription&& other) noexcept;
    ~CSettingsSubscription();
    void Reset();

  private:
    friend class CAppSettings;
    struct Listeners;
    CSettingsSubscription(std::weak_ptr<Listeners> pListeners, int nId);
    std::weak_ptr<Listeners> m_pListeners;
    int m_nId = 0;
};

// The application-wide settings, read at start-up from Brantel.ini and held as members named after their
// keys. Each stored member is bound to its declaration (common/SettingKeys.h, IntFields, ColorFields) and
// starts at the declared default. A window that edits a setting changes it with Change (and writes it with
// ChangeAndWrite), which tells every subscribed window; the application writes back only
// CardRemovalEffect (at exit). A copy holds the values only, never the listeners. The application's shared
// objects hold the one instance the program reads; each reader is handed it. User-interface thread only.
class CAppSettings
{
  public:
    // A stored member and its declaration.
    struct IntField
    {
        const IntSetting* pSetting;
        int CAppSettings::*pMember;
    };
    struct ColorField
    {
        const ColorSetting* pSetting;
        COLORREF CAppSettings::*pMember;
    };
    static std::span<const IntField> IntFields();
    static std::span<const ColorField> ColorFields();

    // The member bound to a declaration; null for a setting the record does not hold.
    int* Find(const IntSetting& setting);
    COLORREF* Find(const ColorSetting& setting);
    const int* Find(const IntSetting& setting) const;
    const COLORREF* Find(const ColorSetting& setting) const;

    // Sets the member of a declared setting and tells the listeners; a setting the record does not hold
    // only tells them. Nothing happens when the value is already the member's.
    void Change(const IntSetting& setting, int nValue);
    void Change(const ColorSetting& setting, COLORREF crValue);
    // The same, and writes the value to the store.
    void ChangeAndWrite(CIniProfile& store, const IntSetting& setting, int nValue);
    void ChangeAndWrite(CIniProfile& store, const ColorSetting& setting, COLORREF crValue);
    // Tells the listeners that the setting changed, for a window that set the member itself.
    void NotifyChanged(const SettingKey& setting);
    // Adds a listener; it is called on every change until the subscription goes.
    [[nodiscard]] CSettingsSubscription Subscribe(SettingsListener listener);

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
    int m_nOnlyShorthanded = Setting::OnlyShorthanded.nDefault;
    // [Global] CardRemovalEffect: matrices show the card-removal effect; written back at exit.
    int m_nCardRemovalEffect = Setting::CardRemovalEffect.nDefault;
    // [Global] UseDeadCards: the main window shows the dead-card field.
    int m_nUseDeadCards = Setting::UseDeadCards.nDefault;
    // [Global] UseHandstrengthDistribution: the rows' hand-strength buttons open their window.
    int m_nUseHandstrengthDistribution = Setting::UseHandstrengthDistribution.nDefault;
    // The main window's banner: always 0 (a stored UseBanner has no effect).
    int m_nUseBanner = 0;
    // [Global] EvaluationTime, EvaluationTime2, EvaluationTime3: Monte Carlo time limits in seconds of the
    // main window, the heat map and the scenario analyser (0 = no limit).
    int m_nEvaluationTime = Setting::EvaluationTime.nDefault;
    int m_nEvaluationTime2 = Setting::EvaluationTime2.nDefault;
    int m_nEvaluationTime3 = Setting::EvaluationTime3.nDefault;
    // [Global] Decimals: most decimal places of weights. DecimalsPercentages: of percentages.
    int m_nDecimals = Setting::Decimals.nDefault;
    int m_nDecimalsPercentages = Setting::DecimalsPercentages.nDefault;
    // [Global] ReEvalIfBoardChanged, ReEvalIfRangeChanged: evaluate again on a board or range change.
    int m_nReEvalIfBoardChanged = Setting::ReEvalIfBoardChanged.nDefault;
    int m_nReEvalIfRangeChanged = Setting::ReEvalIfRangeChanged.nDefault;
    // [Global] AllowMatrixResizing: the settings dialog's check box; no window acts on it.
    int m_nAllowMatrixResizing = Setting::AllowMatrixResizing.nDefault;
    // [Global] FirstChild: hand-range windows show the first child of a grouped range.
    int m_nFirstChild = Setting::FirstChild.nDefault;
    // [Global] ShowPredefined: range trees show the predefined ranges.
    int m_nShowPredefined = Setting::ShowPredefined.nDefault;
    // [Global] DrawingMethod: how matrix cells measure group bars (0 parent, 1 all hands, 2 rectangle).
    int m_nDrawingMethod = Setting::DrawingMethod.nDefault;
    // [Global] DrawingDirection: stacking direction of the bars.
    int m_nDrawingDirection = Setting::DrawingDirection.nDefault;
    // [Global] ShowCombos: the corner number of matrix cells (0 none, 1 combos, 2 average weight, 3 share).
    int m_nShowCombos = Setting::ShowCombos.nDefault;
    // [Global] TextDrawingMethod: 0 one colour, 1 smart automatic colours, 2 inverted colours.
    int m_nTextDrawingMethod = Setting::TextDrawingMethod.nDefault;
    // [Global] TDM1Color: text colour of method 0.
    COLORREF m_crTDM1Color = Setting::TDM1Color.crDefault;
    // [Global] TDM2Color1, TDM2Color2, TDM2Color3: method 1 text on a light, dark and mixed background.
    COLORREF m_crTDM2Color1 = Setting::TDM2Color1.crDefault;
    COLORREF m_crTDM2Color2 = Setting::TDM2Color2.crDefault;
    COLORREF m_crTDM2Color3 = Setting::TDM2Color3.crDefault;
    // [Global] TDM3Color1, TDM3Color2: method 2 text elsewhere and over very dark bars.
    COLORREF m_crTDM3Color1 = Setting::TDM3Color1.crDefault;
    COLORREF m_crTDM3Color2 = Setting::TDM3Color2.crDefault;
    // [Global] SaveRangesOnlyAtEnd: range trees are saved only when the program ends.
    int m_nSaveRangesOnlyAtEnd = Setting::SaveRangesOnlyAtEnd.nDefault;
    // [Global] UseFlopFilter, FlopFilterActive, FlopFilterDistinct, FlopFilterWheels.
    int m_nUseFlopFilter = Setting::UseFlopFilter.nDefault;
    int m_nFlopFilterActive = Setting::FlopFilterActive.nDefault;
    int m_nFlopFilterDistinct = Setting::FlopFilterDistinct.nDefault;
    int m_nFlopFilterWheels = Setting::FlopFilterWheels.nDefault;
    // [FlopFilter] FlopFilterDrawingOption, FlopFilterShowNumOfFlops, FlopFilterShowPercentages.
    int m_nFlopFilterDrawingOption = Setting::FlopFilterDrawingOption.nDefault;
    int m_nFlopFilterShowNumOfFlops = Setting::FlopFilterShowNumOfFlops.nDefault;
    int m_nFlopFilterShowPercentages = Setting::FlopFilterShowPercentages.nDefault;
    // [EV] EVAutomaticHU, EVAutomaticMW: automatic heads-up and multiway equity calculation.
    int m_nEVAutomaticHU = Setting::EVAutomaticHU.nDefault;
    int m_nEVAutomaticMW = Setting::EVAutomaticMW.nDefault;
    // [EV] EVIterations: thousands of Monte Carlo iterations of EV equities.
    int m_nEVIterations = Setting::EVIterations.nDefault;
    // [EV] EVArrowWidthPreflop, ...Flop, ...Turn, ...River: arrow widths of the tree view in pixels.
    int m_nEVArrowWidthPreflop = Setting::EVArrowWidthPreflop.nDefault;
    int m_nEVArrowWidthFlop = Setting::EVArrowWidthFlop.nDefault;
    int m_nEVArrowWidthTurn = Setting::EVArrowWidthTurn.nDefault;
    int m_nEVArrowWidthRiver = Setting::EVArrowWidthRiver.nDefault;
    // [EV] EVPostflopLongNames: postflop conditions as long names. EVPercentages: the EV view shows
    // percentages.
    int m_nEVPostflopLongNames = Setting::EVPostflopLongNames.nDefault;
    int m_nEVPercentages = Setting::EVPercentages.nDefault;
    // The EV option "evaluate all subconditions"; 1 at every start, not stored.
    int m_bEvaluateAllSubconditions = 1;
    // The screen's horizontal resolution in dots per inch, and whether it differs from 96 (pictures and
    // rectangles are then scaled by m_nDPI / 96).
    int m_nDPI = 96;
    int m_bScaleDPI = 0;
    // [Global] ColorTheme: the matrix theme; an index that names no theme becomes 0 (the first).
    int m_nColorTheme = Setting::ColorTheme.nDefault;
    // [Global] ColorThemeGrouping, ColorThemeWeighting: clamped to their pools (ClampThemeIndex).
    int m_nColorThemeGrouping = Setting::ColorThemeGrouping.nDefault;
    int m_nColorThemeWeighting = Setting::ColorThemeWeighting.nDefault;

  private:
    // The listeners stay with their record: a copy starts without any, an assignment keeps its own.
    struct ListenerList
    {
        ListenerList();
        ListenerList(const ListenerList&);
        ListenerList& operator=(const ListenerList&) { return *this; }
        std::shared_ptr<CSettingsSubscription::Listeners> p;
    };
    ListenerList m_listeners;
};
