/*
 * Builds the equity calculator panel, wires its events and forwards most work to the part objects
 * for rows, board, results and undo. Create makes and measures the controls first, then clears the
 * input, and binds the handlers last. Queries about the input take a fresh ReadInput record and
 * pass it to free functions of the same name, so no second copy of the input has to be kept in
 * step. Changes go through the row and board parts, and board messages from other windows pass
 * through ChangeInput so that they cannot disturb a running calculation.
 */
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainPreflopMenu.h"
#include "common/SettingKeys.h"
#include "controls/CommandIds.h"
#include "app/MainBoardEntry.h"
#include "controls/MainBitmaps.h"
#include "app/MainDialogControls.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "app/MainRowWindows.h"
#include "app/MainUndoAndRecent.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

#include <wx/timer.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

#include <algorithm>

namespace {
const wxColour kDialogBackground(0xF5, 0xF5, 0xF5);
const wxColour kBottomLineDark(0xE3, 0xE3, 0xE3);
} // namespace

// The undo, row-window and preflop parts take references to *m_pRows, and undo also to *m_pBoard.
// Members are initialised in the order the class declares them, so m_pRows and m_pBoard must stay
// declared before those parts.
CBrantelDlg::CBrantelDlg()
    : m_pRows(std::make_unique<CMainPlayerRows>(*this)), m_pBoard(std::make_unique<CMainBoardEntry>(*this)),
      m_pResults(std::make_unique<CMainResults>(*this)),
      m_pUndo(std::make_unique<CMainUndoAndRecent>(*this, *m_pRows, *m_pBoard)),
      m_pRowWindows(std::make_unique<CMainRowWindows>(*this, *m_pRows)),
      m_pPreflopMenu(std::make_unique<CMainPreflopMenu>(*this, *m_pRows))
{
}
// Left to the base class, the children would be destroyed only after the unique_ptr members, and
// so after the parts.
CBrantelDlg::~CBrantelDlg()
{
    // The parts' handlers are bound to the controls: the controls go first.
    DestroyChildren();
}

// Runs in a fixed order: controls, arrangement, measuring, options, cleared input, then
// subscriptions and handlers. A false return comes before any control has been created.
bool CBrantelDlg::Create(wxWindow* pParent)
{
    RegisterMainBitmaps();
    // wxAutoBufferedPaintDC in OnPaint requires this background style; the system then erases
    // nothing, so OnPaint has to clear the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE))
        return false;
    SetBackgroundColour(kDialogBackground);
    CreateControls();
    ArrangeTemplate();
    // The first call records how the controls are anchored and the second applies those records to
    // the current width, so they cannot be swapped.
    Layout(true);
    Layout(false);
    PlaceResultPanel();
    ShowStartPage();
    MeasureResultLines();
    CBrantelApp* pApp = GetBrantelApp();
    // The subscription below reports later changes only, so a short-handed setting that is already
    // on has to be applied here.
    if (pApp && pApp->m_nOnlyShorthanded)
        ApplyShorthandedLayout();
    ReadOptions();
    ClearAll();
    UpdateDeadCardsMode();
    UpdateResultsShown();
    // The rows and the dead-card row follow their settings wherever they are switched.
    if (pApp)
        m_settingsSubscription = pApp->Subscribe([this](const SettingKey& changed) {
            if (&changed == &Setting::OnlyShorthanded)
                ApplyShorthandedLayout();
            else if (&changed == &Setting::UseDeadCards)
                UpdateDeadCardsMode();
        });

    Bind(wxEVT_SIZE, &CBrantelDlg::OnSize, this);
    Bind(wxEVT_PAINT, &CBrantelDlg::OnPaint, this);
    Bind(wxEVT_DESTROY, &CBrantelDlg::OnDestroy, this);
    Bind(wxEVT_CHAR_HOOK, &CBrantelDlg::OnCharHook, this);
    // Binds the whole id range from IDC_ENUMERATE_ALL to IDC_MONTE_CARLO to one handler, which
    // tells the buttons apart by id.
    Bind(wxEVT_RADIOBUTTON, &CBrantelDlg::OnEnumerationMode, this, IDC_ENUMERATE_ALL, IDC_MONTE_CARLO);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnEvaluate, this, IDC_EVALUATE);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnResultsButton, this, IDC_RESULTS);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnClearAllButton, this, IDC_CLEAR_ALL);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnBoardManagerButton, this, IDC_BOARD_MANAGER);
    // Character, right-button and focus events do not travel up to the parent window, so each
    // field needs its own binding; a handler on the panel would not see them.
    const auto bindField = [this](CInputWithBackground* pField) {
        pField->Bind(wxEVT_CHAR, &CBrantelDlg::OnFieldChar, this);
        pField->Bind(wxEVT_RIGHT_DOWN, &CBrantelDlg::OnFieldRightDown, this);
        pField->Bind(wxEVT_SET_FOCUS, &CBrantelDlg::OnFieldFocus, this);
    };
    for (CInputWithBackground* pField : m_pRows->GetRangeFields())
        bindField(pField);
    for (CInputWithBackground* pField : m_pBoard->GetFields())
        bindField(pField);
    // The random buttons are found by IDC_RANDOM plus the row, so their ids must stay consecutive
    // in row order.
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        if (wxWindow* pButton = FindWindow(IDC_RANDOM + nRow))
            pButton->Bind(wxEVT_RIGHT_DOWN, &CBrantelDlg::OnRandomRightDown, this);
    BindEntryHandlers();
    InstallEvaluation();
    InstallTooltips();
    InstallFileDrop();
    // Until this is set, OnSize ignores size events, so a resize during the set-up above cannot
    // lay out a half-built dialog.
    m_bCreated = true;
    FocusRow(-1);
    return true;
}

wxWindow* CBrantelDlg::GetControl(int nId) const
{
    return FindWindow(nId);
}

void CBrantelDlg::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_bCreated)
        return;
    Layout(false);
    UpdateResultsShown();
    PlaceResultPanel();
}

void CBrantelDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(kDialogBackground));
    dc.Clear();
    dc.SetPen(wxPen(kBottomLineDark));
    // The last two pixel rows form an edge: at a client height of 444 the dark line lies at y =
    // 442 and the white one at y = 443.
    dc.DrawLine(0, size.y - 2, size.x, size.y - 2);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
}

void CBrantelDlg::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows propagate up to this handler as well; without the test, the
    // options would be written again for each control that goes.
    if (event.GetEventObject() != this)
        return;
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_pIniProfile) {
        pApp->m_pIniProfile->Write(Setting::EnumerateAll, m_bEnumerateAll);
        pApp->m_pIniProfile->Write(Setting::EvaluationStreet, m_nEvaluationStreet);
        pApp->m_pIniProfile->Write(Setting::ClipboardFormat, m_nClipboardFormat);
    }
}

void CBrantelDlg::OnEnumerationMode(wxCommandEvent& event)
{
    // With two buttons in the bound range, any id other than IDC_ENUMERATE_ALL means Monte Carlo.
    m_bEnumerateAll = event.GetId() == IDC_ENUMERATE_ALL ? 1 : 0;
}

void CBrantelDlg::OnEvaluate(wxCommandEvent&)
{
    // A click on the button's left strip asks for the street first; the street chosen then evaluates
    // wherever the pointer rests.
    if (!m_bCalculating && !m_pProgressDialog && m_pResults->IsPointerInEvaluateMenuStrip()) {
        // CheckCardConflicts returns true when a card is used twice; the menu then stays closed,
        // and the click is used up without an evaluation. During a calculation the strip is not
        // tested at all, and the click goes to the installed handler.
        if (!CheckCardConflicts())
            ShowEvaluationStreetMenu();
        return;
    }
    RunEvaluateHandler();
}

void CBrantelDlg::RunEvaluateHandler()
{
    if (m_evaluateHandler)
        m_evaluateHandler(*this);
}

void CBrantelDlg::OnResultsButton(wxCommandEvent&)
{
    OnResults();
}

void CBrantelDlg::OnClearAllButton(wxCommandEvent&)
{
    ClearAll();
    FocusRow(-1);
}

void CBrantelDlg::OnBoardManagerButton(wxCommandEvent&)
{
    // The board manager is the frame's tool window.
    if (wxWindow* pMain = GetMainWindow()) {
        // The command is posted, so the main window handles it from the event loop after this
        // click handler has returned.
        wxCommandEvent command(wxEVT_MENU, ID_BOARD_MANAGER);
        wxPostEvent(pMain, command);
    }
}

// Rows and fields.

void CBrantelDlg::FocusRow(int nRow)
{
    // Row 4 is the first visible row of the short-handed layout, because rows 0 to 3 are hidden
    // there.
    if (nRow == -1)
        nRow = m_bShorthandedLayout ? 4 : 0;
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    FocusMainDialogField(m_pRows->GetRangeField(nRow));
}

bool CBrantelDlg::IsRangeField(const wxWindow* pWindow) const
{
    return m_pRows->FindRangeRow(pWindow) >= 0;
}

CInputWithBackground* CBrantelDlg::GetFocusedInput() const
{
    const wxWindow* pFocus = wxWindow::FindFocus();
    // FindRangeRow gives a negative number for a window that is no range field, null included; the
    // board and dead-card fields are tried after that.
    if (const int nRow = m_pRows->FindRangeRow(pFocus); nRow >= 0)
        return m_pRows->GetRangeField(nRow);
    for (CInputWithBackground* pField : m_pBoard->GetFields())
        if (pField == pFocus)
            return pField;
    return nullptr;
}

int CBrantelDlg::GetFocusedRangeRow() const
{
    // The -1 for "no range field" becomes 0, so a caller cannot tell focus in row 0 from no focus;
    // GetFocusedInput makes that difference.
    return std::max(0, m_pRows->FindRangeRow(wxWindow::FindFocus()));
}

wxString CBrantelDlg::GetRangeText(int nRow) const
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return wxString();
    return ToWx(ReadInput().GetRangeText(nRow));
}

wxString CBrantelDlg::GetRowRangeText(int nRow, bool bAll) const
{
    // The leading :: selects the free function. Without it the name would find this member, which
    // hides the free one inside the class; the other forwarding queries use it for the same
    // reason.
    return ToWx(::GetRowRangeText(ReadInput(), nRow, bAll));
}

void CBrantelDlg::SetRowRangeText(int nRow, const wxString& strText, bool bFocus)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    if (bFocus)
        FocusRow(nRow);
    // SetText runs first in the condition, so the text is set even while re-evaluation is blocked;
    // the block, raised while a history entry loads, only holds back the request.
    if (m_pRows->SetText(nRow, strText) && !m_bReevaluationBlocked)
        PostPrivateMessage(this, WM_REEVALUATE);
    // Done whatever SetText returned.
    m_pRows->FillStoredRangeLists();
}

void CBrantelDlg::ResetGroupedRange(int nRow)
{
    m_pRows->ResetGroupedRange(nRow);
}

const wxString& CBrantelDlg::GetGroupedRange(int nRow) const
{
    return m_pRows->GetGroupedRange(nRow);
}

const wxString& CBrantelDlg::GetStoredRange(int nRow) const
{
    return m_pRows->GetStoredRange(nRow);
}

void CBrantelDlg::GetPlayerRanges(wxString astrRanges[kPlayerRows], bool bStored) const
{
    // The free function fills std::string texts, which are converted row by row below. The
    // caller's array must have room for kPlayerRows entries, as the parameter is a plain pointer
    // and its size is not checked.
    std::string astrTexts[kPlayerRows];
    ::GetPlayerRanges(ReadInput(), astrTexts, bStored);
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        astrRanges[nRow] = ToWx(astrTexts[nRow]);
}

wxString CBrantelDlg::GetBoardText() const
{
    return ToWx(::GetBoardText(ReadInput()));
}

wxString CBrantelDlg::GetDeadCardsText() const
{
    return ToWx(ReadInput().strDead);
}

int CBrantelDlg::CountActiveRanges() const
{
    return ::CountActiveRanges(ReadInput());
}

bool CBrantelDlg::HasActiveRange() const
{
    return CountActiveRanges() > 0;
}

void CBrantelDlg::ClearEquityFields()
{
    m_pRows->ClearEquities();
}

void CBrantelDlg::ClearAll()
{
    // The board and the dead cards first, the rows last: an emptied board field alone is no undo step, so
    // the step the rows make holds the whole cleared window and Redo comes back to it.
    m_pBoard->EmptyFields();
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        m_pRows->EmptyRow(nRow);
    m_pUndo->PushSnapshot();
    // The results go after the snapshot has been taken, together with the copy button, which would
    // have no text left to copy.
    ClearEquityFields();
    m_strResultHtml.clear();
    m_pResults->EnableCopy(false);
    ShowStartPage();
    m_pPreflopMenu->Roles().Reset();
    m_pRows->ForgetLastTexts();
}

void CBrantelDlg::Undo()
{
    m_pUndo->Undo();
}

void CBrantelDlg::Redo()
{
    m_pUndo->Redo();
}

bool CBrantelDlg::CanUndo() const
{
    return m_pUndo->CanUndo();
}

bool CBrantelDlg::CanRedo() const
{
    return m_pUndo->CanRedo();
}

wxString CBrantelDlg::GetRecentInputText(int nComboId, int nIndex) const
{
    return m_pUndo->GetRecentInputText(nComboId, nIndex);
}

void CBrantelDlg::RedrawAll()
{
    Refresh(true);
    for (wxWindow* pChild : GetChildren())
        pChild->Refresh();
    // Refresh only marks areas as needing paint; Update has the panel's pending painting done now
    // instead of at the next pass of the event loop.
    Update();
}

// The board entry.

void CBrantelDlg::BindEntryHandlers()
{
    m_pBoard->BindHandlers();
    Bind(WM_TAKE_BOARD, &CBrantelDlg::OnTakeBoardMessage, this);
    BindRowEntryHandlers();
}

BoardEntryState CBrantelDlg::GetBoardEntryState() const
{
    return MakeBoardEntryState(ReadInput());
}

std::vector<RangeCard> CBrantelDlg::CollectKnownCards(int nStreets, int nExcludedRow) const
{
    return ::CollectKnownCards(GetBoardEntryState(), nStreets, nExcludedRow);
}

void CBrantelDlg::TakeBoard(int nEntry)
{
    m_pBoard->TakeBoard(nEntry);
}

void CBrantelDlg::OnTakeBoardMessage(CMessageEvent& event)
{
    // The entry number is copied into the lambda because ChangeInput may run it only after a
    // calculation has stopped, when the event no longer exists.
    ChangeInput([this, nEntry = static_cast<int>(event.m_wParam)] { TakeBoard(nEntry); });
}

void CBrantelDlg::OnFlopFilterButton()
{
    m_pBoard->OnFlopFilterButton();
}

bool CBrantelDlg::IsFlopFilterTicked() const
{
    return m_pBoard->IsFlopFilterTicked();
}
