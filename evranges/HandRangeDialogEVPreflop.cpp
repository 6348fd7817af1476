// The preflop range dialog of decision-tree actions: controls, matrix painting limited to the parent
// range, weight, the range tools, placement and closing.
#include "evranges/HandRangeDialogEVPreflop.h"

#include "common/AppContext.h"
#include "common/AppSettings.h"
#include "common/Clipboard.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "app/BrantelApp.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/TooltipSliderCtrl.h"
#include "evranges/DialogAtPoint.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/model/MatrixHints.h"
#include "evranges/model/ParentRange.h"
#include "evranges/model/RangeTextInput.h"
#include "evranges/model/PointPlacement.h"
#include "platform/ui/DialogIds.h"
#include "common/ui/MessageBox.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/ColorThemeDialog.h"

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// [HandrangeDialog] keys shared with the main range editor, and their defaults.
constexpr const char* kKeyShowCombos = "ShowCombos";         // 0
constexpr const char* kKeyShowHints = "ShowHandrangeHints";  // 0
constexpr const char* kKeyCurrentEquity = "CurrentEquity";   // 2
constexpr const char* kKeyUsePlayability = "UsePlayability"; // written 0 at every opening
constexpr const char* kKeyMethod = "Method";                 // 0, 0-3
constexpr const char* kKeyAbsolute = "Absolute";             // 1
// [EVHandrangePreflop]: the size, used only when the dialog opens at a point.
constexpr const char* kKeyWidth = "Width";
constexpr const char* kKeyHeight = "Height";

constexpr int kCellSize = 29;
constexpr int kCellPitch = 31;

// The styled runs as the ESC mark-up of the owner-drawn statics.
wxString ToMarkup(const StyledText& text)
{
    wxString strText;
    for (const StyledRun& run : text)
        strText += run.m_bBold ? "\033E" + ToWx(run.m_strText) + "\033F" : ToWx(run.m_strText);
    return strText;
}

int ReadInt(const char* pszSection, const char* pszKey, int nDefault)
{
    return GetSettingsStore().GetInt(pszSection, pszKey, nDefault);
}

void WriteInt(const char* pszSection, const char* pszKey, int nValue)
{
    GetSettingsStore().WriteInt(pszSection, pszKey, nValue);
}

} // namespace

CHandRangeDialogEVPreflop::CHandRangeDialogEVPreflop(wxWindow* pParent)
    : m_pParentWindow(pParent), m_preview([this](int nRow, int nColumn) { return GetCell(nRow, nColumn); })
{
    m_nShowCombos = ReadInt(kSection, kKeyShowCombos, 0);
    m_bShowHandrangeHints = ReadInt(kSection, kKeyShowHints, 0);
    m_nCurrentEquity = ReadInt(kSection, kKeyCurrentEquity, 2);
}

CHandRangeDialogEVPreflop::~CHandRangeDialogEVPreflop()
{
    if (GetHandle())
        SaveOnClose();
}

int CHandRangeDialogEVPreflop::DoModal()
{
    if (!GetHandle()) {
        if (!Create(m_pParentWindow, kCaption, wxDEFAULT_DIALOG_STYLE, 269))
            return IDCANCEL;
        CreateControls();
    }
    InitPreflopDialog();
    return CBrantelDialogBase::DoModal();
}

void CHandRangeDialogEVPreflop::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pMain = new wxBoxSizer(wxHORIZONTAL);
    auto* pMatrix = new wxPanel(this, wxID_ANY);
    pMatrix->SetBackgroundColour(GetBackgroundColour());
    pMatrix->SetMinSize(wxSize(13 * kCellPitch, 13 * kCellPitch));
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            auto* pCell = new COwnerDrawButton(r, c, &m_model.m_range, &m_model.m_rangeFull, nullptr);
            pCell->Create(pMatrix, IDC_EVP_CELL_FIRST + 13 * r + c, wxPoint(c * kCellPitch, r * kCellPitch),
                          wxSize(kCellSize, kCellSize));
            for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK})
                pCell->Bind(type, &CHandRangeDialogEVPreflop::OnCellMouse, this);
            m_apCells[size_t(13 * r + c)] = pCell;
        }
    pMatrix->Bind(wxEVT_MOTION, &CHandRangeDialogEVPreflop::OnMatrixLeave, this);
    pMatrix->Bind(wxEVT_LEAVE_WINDOW, &CHandRangeDialogEVPreflop::OnMatrixLeave, this);
    auto* pMatrixColumn = new wxBoxSizer(wxVERTICAL);
    pMatrixColumn->Add(pMatrix, 0);
    pMain->Add(pMatrixColumn, 0, wxALL, 8);

    // The weight: the slider runs top 100 to bottom 0.
    auto* pWeight = new wxBoxSizer(wxVERTICAL);
    pWeight->Add(new wxStaticText(this, wxID_ANY, "Weight"), 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 2);
    m_pWeightSlider = new CTooltipSliderCtrl(this, IDC_EVP_WEIGHT_SLIDER, 0, 0, 100, wxDefaultPosition,
                                             wxSize(-1, 13 * kCellPitch - 90), wxSL_VERTICAL);
    m_pWeightSlider->SetTickFreq(10);
    pWeight->Add(m_pWeightSlider, 1, wxALIGN_CENTER_HORIZONTAL);
    m_pWeightEdit = new wxTextCtrl(this, IDC_EVP_WEIGHT_EDIT, "100", wxDefaultPosition, wxSize(56, -1));
    pWeight->Add(m_pWeightEdit, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 4);
    m_pWeightSpin =
        new wxSpinButton(this, IDC_EVP_WEIGHT_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pWeightSpin->SetRange(-1000, 1000);
    pWeight->Add(m_pWeightSpin, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
    pMain->Add(pWeight, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 8);

    auto* pTools = new wxBoxSizer(wxVERTICAL);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_CLEAR, "C&lear", 3169, LoadResourceString(5137)), 0,
                wxEXPAND | wxBOTTOM, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_INVERT, "&Invert range", 4291, "Inverts entire matrix"), 0,
                wxEXPAND | wxBOTTOM, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_UNDO, "Undo", 4196, "Undo"), 0, wxEXPAND | wxBOTTOM, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_REDO, "Redo", 4197, "Redo"), 0, wxEXPAND | wxBOTTOM, 4);
    pMain->Add(pTools, 0, wxTOP | wxRIGHT, 8);
    pTop->Add(pMain, 0);

    CreateRankingControls(pMatrixColumn, pTop);
    m_pCount = new COwnerdrawedStatic(this, IDC_EVP_COUNT, wxString(), wxDefaultPosition, wxSize(-1, 22));
    pTop->Add(m_pCount, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_pRangeText = new wxTextCtrl(this, IDC_EVP_RANGE_TEXT, wxString(), wxDefaultPosition, wxSize(-1, 64),
                                  wxTE_MULTILINE | wxTE_READONLY);
    pTop->Add(m_pRangeText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // The text input: a range, the method, absolute or relative weights, "Go!".
    auto* pInput = new wxBoxSizer(wxHORIZONTAL);
    pInput->Add(new wxStaticText(this, wxID_ANY, "Please enter a range:"), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pText = new wxTextCtrl(this, IDC_EVP_TEXT, wxString());
    pInput->Add(m_pText, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pMethod = new COwnerdrawedCombobox(this, IDC_EVP_METHOD, wxDefaultPosition, wxSize(170, -1));
    for (const char* pszMethod : {"Add (logical or)", "Combine (logical and)", "Overwrite", "Remove"})
        m_pMethod->Append(wxString::FromUTF8(pszMethod) +
                          wxString::FromUTF8("\u00B0\u00B0\u00B0\u00B0\u00B0"));
    m_pMethod->SetSelection(std::clamp(ReadInt(kSection, kKeyMethod, 0), 0, 3));
    pInput->Add(m_pMethod, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pInput->Add(new CXPStyleButtonST(this, IDC_EVP_GO, "Go!", 4315, "Perform the selection"), 0,
                wxALIGN_CENTER_VERTICAL);
    pTop->Add(pInput, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    auto* pWeights = new wxBoxSizer(wxHORIZONTAL);
    auto* pAbsolute = new wxRadioButton(this, IDC_EVP_ABSOLUTE, "Treat weighted input as absolute weights",
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pRelative = new wxRadioButton(this, IDC_EVP_RELATIVE, "Treat weighted input relative to parent");
    const bool bAbsolute = ReadInt(kSection, kKeyAbsolute, 1) != 0;
    pAbsolute->SetValue(bAbsolute);
    pRelative->SetValue(!bAbsolute);
    pWeights->Add(pAbsolute, 0, wxRIGHT, 12);
    pWeights->Add(pRelative);
    pTop->Add(pWeights, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(pTop);

    // Every cell is a hint tool; the texts are built when a tip opens.
    m_pToolTip = std::make_unique<CPPToolTip>();
    m_pToolTip->Create(this);
    m_pToolTip->SetInitialDelay(200);
    m_pToolTip->SetDisplayTime(90000);
    m_pToolTip->SetMaxTipWidth(800);
    for (COwnerDrawButton* pCell : m_apCells)
        m_pToolTip->AddTool(pCell, wxString(), pCell->GetId());
    Bind(WM_TOOLTIP_DISPLAY, &CHandRangeDialogEVPreflop::OnToolTipDisplay, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnClear, this, IDC_EVP_CLEAR);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnInvert, this, IDC_EVP_INVERT);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnUndo, this, IDC_EVP_UNDO);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnRedo, this, IDC_EVP_REDO);
    m_pWeightSlider->Bind(wxEVT_SLIDER, &CHandRangeDialogEVPreflop::OnWeightSlider, this);
    m_pWeightSpin->Bind(wxEVT_SPIN, &CHandRangeDialogEVPreflop::OnWeightSpin, this);
    m_pWeightEdit->Bind(wxEVT_TEXT, &CHandRangeDialogEVPreflop::OnChangeWeight, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnPerformSelection, this, IDC_EVP_GO);
    m_pText->Bind(wxEVT_TEXT, &CHandRangeDialogEVPreflop::OnTextInputChanged, this);
    Bind(wxEVT_RADIOBUTTON, &CHandRangeDialogEVPreflop::OnAbsolute, this, IDC_EVP_ABSOLUTE);
    Bind(wxEVT_RADIOBUTTON, &CHandRangeDialogEVPreflop::OnAbsolute, this, IDC_EVP_RELATIVE);
    m_pRangeText->Bind(wxEVT_CONTEXT_MENU, &CHandRangeDialogEVPreflop::OnRangeTextMenu, this);
    Bind(wxEVT_MENU, &CHandRangeDialogEVPreflop::OnCopyRange, this, IDM_EVP_COPY_BRACKETS);
    Bind(wxEVT_MENU, &CHandRangeDialogEVPreflop::OnCopyRange, this, IDM_EVP_COPY_RANGE);
}

void CHandRangeDialogEVPreflop::InitPreflopDialog()
{
    SetTitle(ToWx(PositionCaption(kCaption, m_nPlayer)));
    // The playability switch is not offered here; opening turns it off in the shared section.
    WriteInt(kSection, kKeyUsePlayability, 0);
    m_model.m_fnAnswer = [this](const std::string& strText, int nButtons) {
        return ShowMessageBoxText(this, ToWx(strText), static_cast<MessageBoxType>(nButtons));
    };
    m_model.m_nCurrentEquity = m_nCurrentEquity;
    m_model.LoadRangeText(m_strRange);
    ClipEntireRange();
    m_model.TakeSnapshot();
    // The parent shows as the cells that are not hidden (the cell's highlight would cover the selection).
    m_abOutsideParent = GetClassesOutsideParent(m_strParentRange);
    const MatrixTheme theme = GetPoolMatrixTheme(ReadInt("Global", "ColorTheme", 0));
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            COwnerDrawButton* pCell = GetCell(r, c);
            pCell->SetColorTheme(theme);
            pCell->SetHidden(m_abOutsideParent[size_t(ClassIndex(c, r))]);
            pCell->SetDisplayOptions(false, m_nShowCombos);
        }
    SetWeight(100.0);
    FillRankingCombo();
    SyncRankingSlider();
    PlaceDialogAtPoint(this, m_nPosX, m_nPosY, kOwnSection);
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnOK(wxCommandEvent&)
{
    const int g = m_model.GetEditedGroup();
    if (g >= 0 && g < m_model.m_range.GetGroupArraySize())
        m_strRange = ClipToParentRange(m_model.m_range.GetGroupText(g), m_strParentRange);
    EndDialog(IDOK);
}

void CHandRangeDialogEVPreflop::SaveOnClose()
{
    WriteInt(kSection, kKeyShowCombos, m_nShowCombos);
    WriteInt(kSection, kKeyShowHints, m_bShowHandrangeHints);
    WriteInt(kSection, kKeyCurrentEquity, m_nCurrentEquity);
    WriteInt(kSection, kKeyMethod, m_pMethod->GetSelection());
    const wxSize size = GetSize();
    WriteInt(kOwnSection, kKeyWidth, size.x);
    WriteInt(kOwnSection, kKeyHeight, size.y);
}

// ---- range ----

void CHandRangeDialogEVPreflop::ClipEntireRange()
{
    if (m_model.m_bGroupMode)
        return;
    const std::string strText = m_model.m_range.GetGroupRange(0).GetText(0);
    const std::string strClipped = ClipToParentRange(strText, m_strParentRange);
    if (strClipped != strText)
        m_model.SetEntireRangeText(strClipped);
}

void CHandRangeDialogEVPreflop::AfterRangeChange()
{
    CHandRangeBase check;
    const std::string strInput = ToUtf8(m_pText->GetValue());
    const bool bValidInput = !strInput.empty() && check.IsValidText(strInput);
    FindWindow(IDC_EVP_GO)->Enable(bValidInput);
    m_pMethod->Enable(bValidInput);
    RedrawMatrix();
    double dCombos = 0.0;
    m_pCount->SetLabel(ToMarkup(m_model.GetStatusLine(&dCombos)));
    m_pRangeText->ChangeValue(ToWx(m_model.GetRangeInfoText()));
    FindWindow(IDC_EVP_CLEAR)->Enable(dCombos > 0.0);
    FindWindow(IDC_EVP_UNDO)->Enable(!m_model.m_undoStack.IsEmpty());
    FindWindow(IDC_EVP_REDO)->Enable(!m_model.m_redoStack.IsEmpty());
}

void CHandRangeDialogEVPreflop::RedrawMatrix()
{
    for (COwnerDrawButton* pCell : m_apCells)
        pCell->Refresh();
}

void CHandRangeDialogEVPreflop::OnClear(wxCommandEvent&)
{
    m_model.Clear();
    SyncRankingSlider();
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnInvert(wxCommandEvent&)
{
    // The inversion is cut back to the parent before it becomes the undo step.
    m_model.Invert();
    m_model.m_undoStack.Pop();
    ClipEntireRange();
    m_model.TakeSnapshot();
    SyncRankingSlider();
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnUndo(wxCommandEvent&)
{
    m_model.Undo();
    SyncRankingSlider();
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnRedo(wxCommandEvent&)
{
    m_model.Redo();
    SyncRankingSlider();
    AfterRangeChange();
}

// ---- matrix mouse ----

void CHandRangeDialogEVPreflop::OnCellMouse(wxMouseEvent& event)
{
    auto* pCell = dynamic_cast<wxWindow*>(event.GetEventObject());
    const wxPoint ptScreen = pCell ? pCell->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
    const bool bShift = event.ShiftDown();
    const bool bCtrl = event.ControlDown();
    if (event.LeftUp()) {
        if (pCell && pCell->HasCapture())
            pCell->ReleaseMouse();
        if (m_model.EndPaint()) {
            SyncRankingSlider();
            AfterRangeChange();
        }
        return;
    }
    int r = -1;
    int c = -1;
    if (!m_preview.HitTest(ptScreen, r, c)) {
        event.Skip();
        return;
    }
    if ((event.Moving() || event.Dragging()) && (r != m_nLastHoverRow || c != m_nLastHoverColumn)) {
        // Classes outside the parent are never previewed.
        std::vector<int> anClasses = CHandRangeEditModel::GetPreviewClasses(r, c, bShift, bCtrl);
        std::erase_if(anClasses, [this](int nClass) { return m_abOutsideParent[size_t(nClass)]; });
        m_preview.Show(anClasses);
        m_nLastHoverRow = r;
        m_nLastHoverColumn = c;
    }
    const bool bPress = event.LeftDown() || event.LeftDClick();
    if (bPress || (event.Dragging() && m_model.IsDragging())) {
        if (bPress && pCell && !pCell->HasCapture())
            pCell->CaptureMouse();
        if (!m_model.PaintCell(r, c, bShift, bCtrl, bPress).empty()) {
            // Nothing outside the parent range stays selected.
            ClipEntireRange();
            RedrawMatrix();
        }
        return;
    }
    event.Skip();
}

void CHandRangeDialogEVPreflop::OnMatrixLeave(wxMouseEvent& event)
{
    event.Skip();
    m_preview.Clear();
    m_nLastHoverRow = m_nLastHoverColumn = -1;
}

// ---- weight ----

void CHandRangeDialogEVPreflop::SetWeight(double dWeight)
{
    m_model.m_dWeight = dWeight;
    m_bWritingWeight = true;
    m_pWeightSlider->SetValue(m_weight.SliderPosition(dWeight));
    m_pWeightSlider->m_dValue = dWeight;
    m_pWeightEdit->ChangeValue(ToWx(CWeightControl::EditText(dWeight)));
    m_bWritingWeight = false;
}

void CHandRangeDialogEVPreflop::OnWeightSlider(wxCommandEvent&)
{
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
}

void CHandRangeDialogEVPreflop::OnWeightSpin(wxSpinEvent& event)
{
    const int nDelta = event.GetPosition() > 0 ? 1 : -1;
    m_pWeightSpin->SetValue(0);
    SetWeight(m_weight.SpinStep(m_pWeightSlider->GetValue(), nDelta));
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
}

void CHandRangeDialogEVPreflop::OnChangeWeight(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    SetWeight(CWeightControl::ParseTypedWeight(ToUtf8(m_pWeightEdit->GetValue())));
    m_pWeightEdit->SetInsertionPointEnd();
}

// ---- clipboard ----

void CHandRangeDialogEVPreflop::OnRangeTextMenu(wxContextMenuEvent&)
{
    const std::string strText = m_model.GetRangeInfoText();
    wxMenu menu;
    menu.Append(IDM_EVP_COPY_RANGE, "&Copy")->Enable(!strText.empty());
    menu.Append(IDM_EVP_COPY_BRACKETS, "Copy with &weights in square brackets")
        ->Enable(strText.find(':') != std::string::npos);
    PopupMenu(&menu);
}

void CHandRangeDialogEVPreflop::OnCopyRange(wxCommandEvent& event)
{
    const std::string strText = m_model.GetRangeInfoText();
    SetClipboardText(event.GetId() == IDM_EVP_COPY_BRACKETS ? WeightedHandsToBracketText(strText) : strText);
}

// ---- hints ----

void CHandRangeDialogEVPreflop::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    event.m_strText.clear();
    wxWindow* pFocus = wxWindow::FindFocus();
    const bool bFocusHere = pFocus && (pFocus == this || pFocus->GetParent() == this || IsDescendant(pFocus));
    if (!bFocusHere || !m_bShowHandrangeHints)
        return;
    const int nCell = event.m_nToolId - IDC_EVP_CELL_FIRST;
    if (nCell < 0 || nCell >= kClassCount)
        return;
    const int nRow = nCell / 13;
    const int nColumn = nCell % 13;
    MatrixHintOptions options;
    options.nDecimals = GetAppSettings().m_nDecimals;
    options.nDecimalsPercentages = GetAppSettings().m_nDecimalsPercentages;
    options.crClassColor = GetCell(nRow, nColumn)->GetBaseColor();
    event.m_strText = ToWx(BuildMatrixHint(m_model.m_range, m_model.m_bGroupMode, nRow, nColumn, options));
}

// ---- text input ----

void CHandRangeDialogEVPreflop::OnTextInputChanged(wxCommandEvent&)
{
    const std::string strNow = ToUtf8(m_pText->GetValue());
    const CBrantelApp* pApp = GetBrantelApp();
    // Pasted tables (CSV too), frequencies and brackets become range syntax at once.
    if (const auto rewritten = RewriteChangedRangeText(strNow, m_strPreviousText, GetClipboardText(), true,
                                                       pApp ? pApp->m_strRandom : std::string("random")))
        m_pText->ChangeValue(ToWx(*rewritten));
    m_strPreviousText = strNow;
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnPerformSelection(wxCommandEvent&)
{
    const bool bAbsolute = static_cast<wxRadioButton*>(FindWindow(IDC_EVP_ABSOLUTE))->GetValue();
    m_model.SelectByRangeText(ToUtf8(m_pText->GetValue()), m_pMethod->GetSelection(), bAbsolute);
    ClipEntireRange();
    m_model.TakeSnapshot();
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnAbsolute(wxCommandEvent&)
{
    WriteInt(kSection, kKeyAbsolute,
             static_cast<wxRadioButton*>(FindWindow(IDC_EVP_ABSOLUTE))->GetValue() ? 1 : 0);
}
