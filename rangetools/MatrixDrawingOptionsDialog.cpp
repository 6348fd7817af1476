/*
 * Lets the user choose how the hand matrix is drawn: the coloured parts, the direction, the
 * numbers and the text colours. A choice goes straight into the live application settings, so the
 * windows that show the matrix follow while the dialog is open. The constructor first takes a
 * snapshot of the settings; OK writes the live values to the profile, Cancel puts the snapshot
 * back. The constant tables tie control ids to settings by index, so their rows must stay in step.
 */
#include "rangetools/MatrixDrawingOptionsDialog.h"

#include "common/SettingKeys.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/DialogColours.h"
#include "rangetools/MatrixOptionPictures.h"
#include "sharedobjects/model/SharedObjects.h"

#include <algorithm>
#include <iterator>

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/generic/statbmpg.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
constexpr int s_nInfoIcon = 4283;

// The radio buttons: id, label and the value they give their option (0 method, 1 direction, 2 numbers,
// 3 text method).
struct OptionRadio
{
    int nId;
    const char* pszLabel;
    int nOption;
    int nValue;
};
// nOption is an index into s_aGroups, s_apOptionSettings and the value arrays below. Rows of one
// option appear in the order given here. The ids are not consecutive, so a row is found by
// comparing ids, not by arithmetic. Example: id 1205 has option 2 and value 1, so choosing it sets
// Setting::ShowCombos to 1.
constexpr OptionRadio s_aRadios[] = {
    {1208, "Tr&eat parent as 100%", 0, 0},
    {1209, "Treat &all hands as 100%", 0, 1},
    {1210, "&Rectangle with parent weights and current weight", 0, 2},
    {1211, "&Top to bottom", 1, 0},
    {1212, "&Left to right", 1, 1},
    {1216, "&No numbers", 2, 0},
    {1205, "Display num of &hands", 2, 1},
    {1206, "Display percentage of average &weights", 2, 2},
    {1207, "Display &percentage of average num of hands", 2, 3},
    {1213, "Onl&y this color", 3, 0},
    {1214, "&Smart automatic colors", 3, 1},
    {1215, "&Inverted colors", 3, 2},
};

// The colour buttons: caption of the picker and the label beside the button.
struct ColorButton
{
    const char* pszCaption;
    const char* pszLabel;
};
// Entry 0 belongs to "Only this color", entries 1 to 3 to "Smart automatic colors" and 4 to 5 to
// "Inverted colors"; the two methods have separate colours, hence the repeated captions.
constexpr ColorButton s_aButtons[CMatrixDrawingOptionsDialog::kColorButtons] = {
    {"Please choose the new text color", "Text color"},
    {"Please choose the new text color on light background", "light background"},
    {"Please choose the new text color on dark background", "dark background"},
    {"Please choose the new text color on mixed background", "mixed background"},
    {"Please choose the new text color on light background", "light background"},
    {"Please choose the new text color on dark background", "dark background"},
};

// The groups: title, information icon and HTML resource of its tip.
struct OptionGroup
{
    const char* pszTitle;
    // Serves twice: as window id of the icon and as the tool id that OnTooltipDisplay compares.
    int nInfoId;
    int nHtml;
};
constexpr OptionGroup s_aGroups[] = {
    {"Colored parts", CMatrixDrawingOptionsDialog::IDC_INFO_PARTS, 290},
    {"Drawing direction", CMatrixDrawingOptionsDialog::IDC_INFO_DIRECTION, 291},
    {"Numbers", CMatrixDrawingOptionsDialog::IDC_INFO_NUMBERS, 292},
    {"Text options", CMatrixDrawingOptionsDialog::IDC_INFO_TEXT, 293},
};

// The settings of the four option groups and of the six colour buttons, in their order.
constexpr const IntSetting* s_apOptionSettings[] = {&Setting::DrawingMethod, &Setting::DrawingDirection,
                                                    &Setting::ShowCombos, &Setting::TextDrawingMethod};
// Same index as s_aButtons and Options::crColors. Example: button 1524 is number 4, so it uses
// entry 3, TDM2Color3, the colour for mixed backgrounds.
constexpr const ColorSetting* s_apColorSettings[CMatrixDrawingOptionsDialog::kColorButtons] = {
    &Setting::TDM1Color,  &Setting::TDM2Color1, &Setting::TDM2Color2,
    &Setting::TDM2Color3, &Setting::TDM3Color1, &Setting::TDM3Color2};
} // namespace

// ReadOptions uses m_context, so the class must declare m_context before m_original: members are
// initialised in the order of their declaration, not of this list.
CMatrixDrawingOptionsDialog::CMatrixDrawingOptionsDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Matrix drawing options"), m_context(context), m_original(ReadOptions()),
      m_tooltip(context.Drawing())
{
    RegisterMatrixOptionPictures();
    // m_groups only carries the colours for the buttons. Its groups count from 1 and crColors from
    // 0, so group n holds colour n - 1. This is filled before CreateControls hands m_groups to the
    // buttons.
    for (int n = 1; n <= kColorButtons; ++n)
        m_groups.SetGroup(n, std::string(), m_original.crColors[size_t(n - 1)], 0);
    m_groups.m_nCurrentGroup = -1; // no button is the current one
    CreateControls();
    ApplyDialogColours(this);
    CentreOnParent();

    m_tooltip.Create(this);
    m_tooltip.SetColorBk(0xE1FFFF, 0xE1FFFF, 0xE1FFFF);
    m_tooltip.SetInitialDelay(200);
    m_tooltip.SetDisplayTime(90000);
    // FindWindow needs the icons to exist, so this runs after CreateControls. The tools get no
    // text here; OnTooltipDisplay supplies it when a tip is about to show.
    for (const OptionGroup& group : s_aGroups)
        m_tooltip.AddTool(FindWindow(group.nInfoId));
    Bind(WM_TOOLTIP_DISPLAY, &CMatrixDrawingOptionsDialog::OnTooltipDisplay, this);
}

// Compares addresses, not keys or values: a setting matches only if it is the very object listed
// in one of the two tables.
bool CMatrixDrawingOptionsDialog::IsOption(const SettingKey& setting)
{
    return std::find(std::begin(s_apOptionSettings), std::end(s_apOptionSettings), &setting) !=
               std::end(s_apOptionSettings) ||
           std::find(std::begin(s_apColorSettings), std::end(s_apColorSettings), &setting) !=
               std::end(s_apColorSettings);
}

CMatrixDrawingOptionsDialog::Options CMatrixDrawingOptionsDialog::ReadOptions() const
{
    const CAppSettings& settings = m_context.Settings();
    Options options{};
    // Must keep the order of s_apOptionSettings, because the loop pairs both by index; a new
    // option needs the same place in each, and in WriteMembers and CreateControls.
    int* const apValues[] = {&options.nDrawingMethod, &options.nDrawingDirection, &options.nShowCombos,
                             &options.nTextDrawingMethod};
    for (size_t i = 0; i < std::size(apValues); ++i)
        *apValues[i] = *settings.Find(*s_apOptionSettings[i]);
    for (size_t i = 0; i < options.crColors.size(); ++i)
        options.crColors[i] = *settings.Find(*s_apColorSettings[i]);
    return options;
}

// Each changed value tells the windows that show the matrix.
void CMatrixDrawingOptionsDialog::WriteMembers(const Options& options)
{
    CAppSettings& settings = m_context.Settings();
    const int anValues[] = {options.nDrawingMethod, options.nDrawingDirection, options.nShowCombos,
                            options.nTextDrawingMethod};
    for (size_t i = 0; i < std::size(anValues); ++i)
        settings.Change(*s_apOptionSettings[i], anValues[i]);
    for (size_t i = 0; i < options.crColors.size(); ++i)
        settings.Change(*s_apColorSettings[i], options.crColors[i]);
}

// Builds one box per option and scans the whole radio table for each, picking the rows of that
// option. The initial selection comes from m_original, which equals the live settings at this
// point.
void CMatrixDrawingOptionsDialog::CreateControls()
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    const int anValues[] = {m_original.nDrawingMethod, m_original.nDrawingDirection, m_original.nShowCombos,
                            m_original.nTextDrawingMethod};
    const wxBitmap info = LoadResourceBitmapMasked(s_nInfoIcon);
    for (int nOption = 0; nOption < 4; ++nOption) {
        const OptionGroup& group = s_aGroups[nOption];
        auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, group.pszTitle);
        wxWindow* pPanel = pBox->GetStaticBox();
        auto* pTop = new wxBoxSizer(wxHORIZONTAL);
        auto* pRadios = new wxBoxSizer(wxVERTICAL);
        bool bFirst = true;
        for (const OptionRadio& radio : s_aRadios) {
            if (radio.nOption != nOption)
                continue;
            // wxRB_GROUP on the first button starts a new set, so a choice in one box leaves the
            // other boxes alone.
            auto* pRadio = new wxRadioButton(pPanel, radio.nId, radio.pszLabel, wxDefaultPosition,
                                             wxDefaultSize, bFirst ? wxRB_GROUP : 0);
            bFirst = false;
            pRadio->SetValue(anValues[nOption] == radio.nValue);
            // Command events travel up from the static box to the dialog, so binding here by id is
            // enough. The id is captured by value because the handler outlives the loop.
            Bind(
                wxEVT_RADIOBUTTON, [this, nId = radio.nId](wxCommandEvent&) { OnOptionRadio(nId); },
                radio.nId);
            auto* pRow = new wxBoxSizer(wxHORIZONTAL);
            pRow->Add(pRadio, 0, wxALIGN_CENTER_VERTICAL);
            // The text options carry their colour buttons on the radio button's line.
            if (nOption == 3) {
                // The row is the radio button's value, 0 fills unused places. Value 1 gets the
                // buttons 1522, 1523 and 1524. A further text method needs a further row.
                const int anButtons[3][3] = {{1521, 0, 0}, {1522, 1523, 1524}, {1525, 1526, 0}};
                for (int nId : anButtons[radio.nValue]) {
                    if (nId == 0)
                        continue;
                    auto* pButton = new COwnerdrawedColorSelectionButton(pPanel, m_context.Drawing(), nId);
                    pButton->SetGroupedRange(&m_groups);
                    // Ids 1521 to 1526 become groups 1 to 6, the numbering the constructor used
                    // for m_groups.
                    pButton->m_nGroup = nId - 1520;
                    pButton->m_bShowNumber = false;
                    pButton->SetToolTip(s_aButtons[nId - IDC_COLOR_FIRST].pszLabel);
                    m_apButtons[size_t(nId - IDC_COLOR_FIRST)] = pButton;
                    pRow->Add(pButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
                    pRow->Add(new wxStaticText(pPanel, wxID_ANY, s_aButtons[nId - IDC_COLOR_FIRST].pszLabel),
                              0, wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
                    Bind(
                        wxEVT_BUTTON, [this, nId](wxCommandEvent&) { OnTextColorButton(nId); }, nId);
                }
            }
            pRadios->Add(pRow, 0, wxTOP, 3);
        }
        pTop->Add(pRadios, 1);
        // A window of its own (a native picture has none), so the tip sees the mouse on it.
        pTop->Add(new wxGenericStaticBitmap(pPanel, group.nInfoId, info), 0, wxALIGN_TOP | wxLEFT, 8);
        pBox->Add(pTop, 0, wxEXPAND | wxALL, 4);
        pSizer->Add(pBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    }
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pSizer);
}

// Changes the live setting only; the profile is untouched until OnOK. Example: id 1212 has option
// 1 and value 1, so DrawingDirection becomes 1.
void CMatrixDrawingOptionsDialog::OnOptionRadio(int nId)
{
    for (const OptionRadio& radio : s_aRadios)
        if (radio.nId == nId)
            m_context.Settings().Change(*s_apOptionSettings[radio.nOption], radio.nValue);
}

void CMatrixDrawingOptionsDialog::OnTextColorButton(int nId)
{
    const int n = nId - 1520;
    // Keeps n - 1 a valid index into the button and setting tables.
    if (n < 1 || n > kColorButtons)
        return;
    COLORREF crColor = m_groups.GetGroupColor(n);
    // crColor goes in as the present colour and comes back as the chosen one; if the picker
    // returns false, nothing changes.
    if (!ChooseColorBelow(this, m_context, GetColorButton(nId), s_aButtons[n - 1].pszCaption, crColor))
        return;
    m_context.Settings().Change(*s_apColorSettings[n - 1], crColor);
    // The next picker starts from m_groups, not from the settings, so both must get the new
    // colour.
    m_groups.SetGroupColor(n, crColor);
    GetColorButton(nId)->Refresh();
}

void CMatrixDrawingOptionsDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    // The text stays empty if the tool belongs to no group or its HTML resource is not found.
    event.m_strText.clear();
    for (const OptionGroup& group : s_aGroups) {
        std::string strHtml;
        if (event.m_nToolId == group.nInfoId && FindHtmlResource(group.nHtml, strHtml))
            event.m_strText = wxString::FromUTF8(strHtml);
    }
}

// Reads the live settings rather than the controls, since the handlers have already stored each
// choice there. All options and colours are written, changed or not.
void CMatrixDrawingOptionsDialog::OnOK(wxCommandEvent& event)
{
    const CAppSettings& settings = m_context.Settings();
    CIniProfile& profile = m_context.Store();
    for (const IntSetting* pSetting : s_apOptionSettings)
        profile.Write(*pSetting, *settings.Find(*pSetting));
    for (const ColorSetting* pSetting : s_apColorSettings)
        profile.Write(*pSetting, *settings.Find(*pSetting));
    CBrantelDialogBase::OnOK(event);
}

void CMatrixDrawingOptionsDialog::OnCancel(wxCommandEvent& event)
{
    // The profile has not been written yet, so restoring the live settings is enough. This covers
    // all options and colours, also those changed elsewhere since the dialog was constructed.
    WriteMembers(m_original);
    CBrantelDialogBase::OnCancel(event);
}
