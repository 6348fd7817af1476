/*
 * Edits the colours of seven weight levels on a working copy and shows each change in sample
 * controls and, by message, in the main window. m_crOriginal keeps the colours found at opening;
 * choosing a colour or loading a theme changes only m_crWorking, so OnCancelled can send the
 * original ones again. Both colour tables are indexed by the level itself, whereas the control
 * arrays start with level 1 at index 0. The base class reaches the pool and the stored index
 * through the overridden methods.
 */
#include "rangetools/ColorThemeDialogWeighting.h"

#include "controls/OwnerDrawPercent.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/DialogColours.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/brush.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
// Matched to the fields of Texts by position, so the order of the strings matters.
const CUserColorThemeDialogBase::Texts s_textsColorThemeDialogWeighting = {
    "1. Select color theme for grouping",
    "Weighting color theme \"%s\" has been changed!\nBy selecting a new Weighting color theme, all changes "
    "will "
    "be lost.\n\nAre you sure to select the new gouping color theme?",
    "Save Weighting color theme as ...",
    "Please enter a new Weighting color theme name.",
    "Do your really want to delete the selected user-defined Weighting color theme \"%s\"?",
    "Weighting color theme %s has been changed!\nDo you want to save these changes?",
    "Weighting color theme %s has been changed!\r\nBy closing this dialog with cancel, all changes will be "
    "lost.\n\nAre you sure to close this dialog?",
};
} // namespace

CColorThemeDialogWeighting::CColorThemeDialogWeighting(wxWindow* pParent, CWindowContext& context)
    : CUserColorThemeDialogOf(pParent, context, "Weighting color themes", s_textsColorThemeDialogWeighting)
{
    CSharedObjects& app = m_context.Shared();
    m_pPool = app.m_pColorThemePoolWeighting.get();
    CreateLayout(CreateLevelControls());
    InitThemes();
    // Without a theme at the stored index the tables hold the colours of the current weight brushes, so
    // that Cancel sends defined colours.
    if (const CColorThemePoolWeightingEntry* pEntry = m_pPool ? m_pPool->GetEntry(SettingMember()) : nullptr)
        m_crOriginal = pEntry->m_crColors;
    else {
        const CWindowServices& services = m_context.Services();
        for (size_t i = 0; i < m_crOriginal.size(); ++i) {
            const wxBrush& brush = services.GetWeightBrush(int(i));
            // Decided for each brush: a valid one gives its colour, an invalid one is replaced by
            // the shared weighting colour of the same index.
            m_crOriginal[i] = brush.IsOk() ? FromWxColour(brush.GetColour()) : app.GetWeightingColors()[i];
        }
    }
    // Both tables start out equal, so cancelling without a change sends the colours that were
    // already in use.
    m_crWorking = m_crOriginal;
    ShowLevels();
    UpdateButtons();
    ApplyDialogColours(this);
    GetThemeList()->SetFocus();
    CentreOnParent();
}

wxSizer* CColorThemeDialogWeighting::CreateLevelControls()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "2. Assign colors to weighted groups");
    wxWindow* pPanel = pBox->GetStaticBox();
    auto* pGrid = new wxFlexGridSizer(2, 4, 10);
    for (int k = 1; k <= kLevels; ++k) {
        const size_t i = size_t(k - 1);
        auto* pLevel = new COwnerDrawPercent(pPanel, m_context.Drawing(), kLevelControls[i],
                                             wxDefaultPosition, wxSize(40, 30));
        pLevel->SetSettings(m_context.Settings());
        pLevel->SetCursor(wxCursor(wxCURSOR_HAND));
        // wxRB_GROUP on the first button starts the group and the other six join it, so only one
        // of them can be on.
        auto* pRadio = new wxRadioButton(pPanel, kLevelRadios[i], wxString::Format("Weighting %d", k),
                                         wxDefaultPosition, wxDefaultSize, k == 1 ? wxRB_GROUP : 0);
        m_apLevels[i] = pLevel;
        pGrid->Add(pLevel, 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(pRadio, 0, wxALIGN_CENTER_VERTICAL);
        // Every click opens the choice, also on the radio button that is already on.
        pLevel->Bind(wxEVT_LEFT_UP, [this, k, pLevel](wxMouseEvent&) { ChooseLevelColor(k, pLevel); });
        pRadio->Bind(wxEVT_LEFT_UP, [this, k, pRadio](wxMouseEvent& event) {
            // Without Skip the radio button would not get the release of the mouse and could not
            // switch itself on.
            event.Skip();
            // A release outside the button is not a click. CallAfter puts the picker off until
            // this mouse event is finished; opened right here, its modal loop would run before the
            // button had handled the release.
            if (wxRect(pRadio->GetClientSize()).Contains(event.GetPosition()))
                CallAfter([this, k, pRadio] { ChooseLevelColor(k, pRadio); });
        });
    }
    pBox->Add(pGrid, 0, wxALL, 6);
    return pBox;
}

void CColorThemeDialogWeighting::ShowLevels()
{
    // The whole table is passed, including index 0, because the controls are given the level
    // number k as it is.
    const std::vector<COLORREF> aColors(m_crWorking.begin(), m_crWorking.end());
    for (int k = 1; k <= kLevels; ++k) {
        COwnerDrawPercent* pLevel = m_apLevels[size_t(k - 1)];
        pLevel->SetBrushes(aColors);
        // Level 3, for example, gets the sample weight 90 from index 2.
        pLevel->SetValue(k, kSampleWeights[size_t(k - 1)]);
        pLevel->Refresh();
    }
}

// Takes the table as a parameter because both the working and the original colours are sent this
// way.
void CColorThemeDialogWeighting::SendWeightColors(const CColorThemePoolWeightingEntry::Colors& crColors)
{
    CMessageEvent event(WM_WEIGHT_COLORS_CHANGED);
    event.m_payload = crColors;
    SendPrivateMessage(m_context.MainWindow().GetWindow(), event);
}

// Index 0 of the table is not an editable level, so 0 is refused as well as numbers above 7.
void CColorThemeDialogWeighting::ChooseLevelColor(int nLevel, wxWindow* pControl)
{
    if (nLevel < 1 || nLevel > kLevels)
        return;
    COLORREF crColor = m_crWorking[size_t(nLevel)];
    if (!ChooseColorBelow(this, m_context, pControl,
                          wxString::Format("Please choose the new color for weighting %d", nLevel), crColor))
        return;
    // Reached only after OK in the picker. The working table is changed before it is sent and
    // shown, since both steps read it.
    SetModified();
    m_crWorking[size_t(nLevel)] = crColor;
    SendWeightColors(m_crWorking);
    ShowLevels();
    UpdateButtons();
}

int& CColorThemeDialogWeighting::SettingMember()
{
    return m_context.Shared().m_nColorThemeWeighting;
}

void CColorThemeDialogWeighting::LoadTheme(int nIndex)
{
    const CColorThemePoolWeightingEntry* pEntry = m_pPool ? m_pPool->GetEntry(nIndex) : nullptr;
    if (!pEntry)
        return;
    // Here the weight brushes are created directly, before the message goes out; ChooseLevelColor
    // leaves that to the receiver of its message.
    m_context.Services().CreateWeightBrushes(pEntry->m_crColors.data());
    // m_crOriginal is left alone, so Cancel still leads back to the colours at opening, however
    // many themes were loaded in between.
    m_crWorking = pEntry->m_crColors;
    ShowLevels();
    SendWeightColors(m_crWorking);
}

bool CColorThemeDialogWeighting::SaveWorkingCopy(const std::string& strName, bool bNew)
{
    if (!m_pPool)
        return true;
    // The working table holds all that a theme needs, so it is passed as it is. The pool takes it
    // before the file is written, and the result is that of the write.
    m_pPool->SaveTheme(strName, m_crWorking, bNew);
    return m_pPool->WriteUserFile();
}

// Sends colours only; the stored theme index is not touched here.
void CColorThemeDialogWeighting::OnCancelled()
{
    SendWeightColors(m_crOriginal);
}
