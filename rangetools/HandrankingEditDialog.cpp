/*
 * Lets the user reorder the 169 hand classes of a ranking by mouse, keyboard or text, and save the
 * result in the store of rankings. m_committed is the order that gets saved; m_shown is what the
 * cells display and differs from it while a drag previews a move. Moves put the former m_committed
 * on the undo stack and empty the redo stack. m_bModified guards unsaved work when another ranking
 * is chosen or the dialog closes, and ShowArrangement is the one place that writes classes into
 * the cells.
 */
#include "rangetools/HandrankingEditDialog.h"

#include "common/StringIds.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/MainBitmaps.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/model/MatrixCellModel.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "rangetools/DialogColours.h"
#include "rangetools/TextEditDialog.h"
#include "rangetools/ThemedButton.h"
#include "sharedobjects/model/SharedObjects.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include <algorithm>

namespace {
const char* const s_pszHandrankingEditDialogSection = "HandrankEditorDialog";
constexpr int s_nHandrankingEditDialogMargin = 8;
constexpr int s_nCellSize = 29;
// At creation a cell of 29 pixels in a pitch of 31 leaves a gap of 2; PlaceCells later works out
// its own pitch.
constexpr int s_nCellPitch = 31;
constexpr int s_nFrameWidth = 3; // the drag picture's offset from the cell's left edge
constexpr int s_nHighlightState = 3;
// Appended to the names of user-defined rankings in the list. OnRankingChanged takes it off again
// with a single RemoveLast, so it has to remain one character.
const wxString s_strUserMark = wxString::FromUTF8("\xC2\xB0");

// A string-table text with each "%s" replaced in turn by the (escaped) names.
wxString FormatNames(int nString, std::initializer_list<std::string> aNames)
{
    wxString strText = LoadResourceString(nString);
    for (const std::string& strName : aNames) {
        // The search finds the first placeholder still open, so "%s to %s" with A and B becomes "A
        // to B". Names beyond the last placeholder are dropped.
        const int nAt = strText.Find("%s");
        if (nAt == wxNOT_FOUND)
            break;
        strText.replace(static_cast<size_t>(nAt), 2, EscapeHtmlText(ToWx(strName)));
    }
    return strText;
}

} // namespace

CHandrankingEditDialog::CHandrankingEditDialog(wxWindow* pParent, CWindowContext& context, int nRanking)
    : CBrantelDialogBase(pParent, "Brantel - Handranking editor", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_context(context), m_arranger(this), m_committed(GetGridArrangement()), m_shown(m_committed)
{
    m_pStore = m_context.Shared().m_pPredefinedHandRanges.get();
    RegisterMainBitmaps();
    CreateControls();
    FillRankingList(nRanking);
    // Selecting a list entry from code sends no event, so the first ranking is loaded by this
    // direct call.
    OnRankingChanged();

    // Minimum: the opening size, so the Close button keeps its distance to the corner.
    SetMinClientSize(GetClientSize());
    m_arranger.ArrangeControls(true);
    m_arranger.ArrangeControls(false);
    // The cells are not registered with the arranger. They are fitted between the first cell and
    // the "Edit as text" button, so that button must have its place first.
    PlaceCells();
    ApplyDialogColours(this, {IDC_RANKINGS});
    SetPlacementSection(m_context.Store(), s_pszHandrankingEditDialogSection, true);
    CentreOnParent();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // Handlers bound later run earlier, so this one runs before the arranger's. Deferring
        // PlaceCells lets the button it measures against move first.
        CallAfter([this] { PlaceCells(); });
    });
}

CHandrankingEditDialog::~CHandrankingEditDialog()
{
    // A window must not be destroyed while it holds the mouse capture, which can happen if the
    // dialog goes away during a drag.
    if (HasCapture())
        ReleaseMouse();
}

void CHandrankingEditDialog::CreateControls()
{
    // 16 for the margins, 20 for the insets, 403 for thirteen pitches and 30 spare make 469
    // pixels.
    const int nWidth = 2 * s_nHandrankingEditDialogMargin + 2 * 10 + 13 * s_nCellPitch + 30;
    // 1. The base ranking.
    auto* pBase = new wxStaticBox(this, IDC_GROUP_BASE, "1. Select hand ranking base",
                                  wxPoint(s_nHandrankingEditDialogMargin, s_nHandrankingEditDialogMargin),
                                  wxSize(nWidth - 2 * s_nHandrankingEditDialogMargin, 64));
    wxButton* pDelete =
        MakeThemedButton(this, IDC_DELETE, "&Delete", 3460, LoadResourceString(IDS_RANKING_DELETE));
    const int nInnerRight = nWidth - s_nHandrankingEditDialogMargin - 10;
    pDelete->Move(nInnerRight - pDelete->GetSize().x, s_nHandrankingEditDialogMargin + 24);
    m_pRankings = new COwnerdrawedCombobox(
        this, IDC_RANKINGS, wxPoint(s_nHandrankingEditDialogMargin + 10, s_nHandrankingEditDialogMargin + 26),
        wxSize(pDelete->GetPosition().x - 6 - s_nHandrankingEditDialogMargin - 10, -1));
    m_pRankings->SetVisibleItems(20);
    pBase->Lower();

    // 2. The order.
    const int nOrderTop = s_nHandrankingEditDialogMargin + 64 + 8;
    // The height of 10 is provisional; the real one is set below, once the position of the "Edit
    // as text" button is known.
    auto* pOrder = new wxStaticBox(this, IDC_GROUP_ORDER, "2. Order the hand ranking by dragging",
                                   wxPoint(s_nHandrankingEditDialogMargin, nOrderTop),
                                   wxSize(nWidth - 2 * s_nHandrankingEditDialogMargin, 10));
    wxButton* pRedo =
        MakeThemedButton(this, IDC_REDO, LoadResourceString(IDS_REDO), 4197, LoadResourceString(IDS_REDO));
    wxButton* pUndo =
        MakeThemedButton(this, IDC_UNDO, LoadResourceString(IDS_UNDO), 4196, LoadResourceString(IDS_UNDO));
    pRedo->Move(nInnerRight - pRedo->GetSize().x, nOrderTop + 20);
    pUndo->Move(pRedo->GetPosition().x - 4 - pUndo->GetSize().x, nOrderTop + 20);
    // The label takes the row under Undo and Redo, as wide as the group.
    auto* pLabel =
        new COwnerdrawedStatic(this, m_context.Drawing(), IDC_ORDER_LABEL, wxString(),
                               wxPoint(s_nHandrankingEditDialogMargin + 10, pRedo->GetRect().GetBottom() + 3),
                               wxSize(nInnerRight - s_nHandrankingEditDialogMargin - 10, pRedo->GetSize().y));
    pLabel->SetLabel(ToWx("\x1b"
                          "E" +
                          ToUtf8(LoadResourceString(IDS_RANKING_ORDER)) +
                          "\x1b"
                          "F (left to right, top to bottom)"));
    const wxPoint origin(pLabel->GetPosition().x, pLabel->GetRect().GetBottom() + 6);
    for (int nPosition = 0; nPosition < kArrangementSize; ++nPosition) {
        // Positions run row by row: position 14 is row 1, column 1.
        const int nRow = nPosition / 13, nColumn = nPosition % 13;
        auto* pCell =
            new COwnerDrawButton(m_context.Drawing(), nRow, nColumn, &m_groupedRange, &m_range, nullptr);
        pCell->EnableKeyboard();
        pCell->Create(this, IDC_FIRST_CELL + nPosition,
                      origin + wxPoint(nColumn * s_nCellPitch, nRow * s_nCellPitch),
                      wxSize(s_nCellSize, s_nCellSize));
        pCell->SetColorTheme(m_context.CurrentMatrixTheme());
        pCell->SetCursor(wxCursor(wxCURSOR_HAND));
        pCell->Bind(wxEVT_LEFT_DOWN, &CHandrankingEditDialog::OnCellMouse, this);
        // The second press of a quick pair arrives as a double click instead of a button press, so
        // both have to be able to start a drag.
        pCell->Bind(wxEVT_LEFT_DCLICK, &CHandrankingEditDialog::OnCellMouse, this);
        pCell->Bind(wxEVT_KEY_DOWN, &CHandrankingEditDialog::OnCellKey, this);
        m_apCells[nPosition] = pCell;
    }
    const int nMatrixRight = origin.x + 13 * s_nCellPitch;
    const int nMatrixBottom = origin.y + 13 * s_nCellPitch;
    wxButton* pEditText = MakeThemedButton(this, IDC_EDIT_TEXT, "&Edit as text...", 4311, "Edit text");
    pEditText->Move(nMatrixRight - pEditText->GetSize().x, nMatrixBottom + 4);
    // The box ends 10 pixels below the button; its top is subtracted because SetSize takes a
    // height, not a bottom edge.
    pOrder->SetSize(wxSize(pOrder->GetSize().x, pEditText->GetRect().GetBottom() + 10 - nOrderTop));
    pOrder->Lower();

    // 3. Saving.
    const int nSaveTop = pOrder->GetRect().GetBottom() + 9;
    auto* pSaveBox = new wxStaticBox(this, IDC_GROUP_SAVE, "3. Save the hand ranking",
                                     wxPoint(s_nHandrankingEditDialogMargin, nSaveTop),
                                     wxSize(nWidth - 2 * s_nHandrankingEditDialogMargin, 10));
    wxButton* pSave = MakeThemedButton(this, IDC_SAVE, "&Save", 3459, LoadResourceString(IDS_RANKING_SAVE));
    wxButton* pSaveAs =
        MakeThemedButton(this, IDC_SAVE_AS, "Save as ...", 3459, LoadResourceString(IDS_RANKING_SAVE_AS));
    pSave->Move(s_nHandrankingEditDialogMargin + 10, nSaveTop + 22);
    pSaveAs->Move(pSave->GetRect().GetRight() + 7, nSaveTop + 22);
    // The buttons begin 22 below the top of the box, so adding 32 to their height leaves 10 pixels
    // under them.
    pSaveBox->SetSize(wxSize(pSaveBox->GetSize().x, pSave->GetSize().y + 32));
    pSaveBox->Lower();
    auto* pClose = new wxButton(this, IDCANCEL, "&Close");
    pClose->SetSize(pClose->GetBestSize());
    pClose->Move(nWidth - s_nHandrankingEditDialogMargin - pClose->GetSize().x,
                 pSaveBox->GetRect().GetBottom() + 9);
    SetClientSize(nWidth, pClose->GetRect().GetBottom() + 1 + s_nHandrankingEditDialogMargin);

    m_arranger.Add(IDC_GROUP_BASE, {EAnchor::Stretch}, {EAnchor::Fixed});
    m_arranger.Add(IDC_DELETE, {EAnchor::Trail}, {EAnchor::Fixed});
    m_arranger.Add(IDC_RANKINGS, {EAnchor::StretchBefore, IDC_DELETE}, {EAnchor::Fixed});
    m_arranger.Add(IDC_GROUP_ORDER, {EAnchor::Stretch}, {EAnchor::Stretch});
    m_arranger.Add(IDC_REDO, {EAnchor::Trail}, {EAnchor::Fixed});
    m_arranger.Add(IDC_UNDO, {EAnchor::Trail}, {EAnchor::Fixed});
    m_arranger.Add(IDC_ORDER_LABEL, {EAnchor::Stretch}, {EAnchor::Fixed});
    m_arranger.Add(IDC_EDIT_TEXT, {EAnchor::Trail}, {EAnchor::Trail});
    m_arranger.Add(IDC_GROUP_SAVE, {EAnchor::Stretch}, {EAnchor::Trail});
    m_arranger.Add(IDC_SAVE, {EAnchor::Fixed}, {EAnchor::Trail});
    m_arranger.Add(IDC_SAVE_AS, {EAnchor::Fixed}, {EAnchor::Trail});
    m_arranger.Add(IDCANCEL, {EAnchor::Trail}, {EAnchor::Trail});

    // The drag picture: a copy of the dragged cell, shown only while dragging.
    auto* pDragPicture = new wxStaticBitmap(this, wxID_ANY, wxBitmap(s_nCellSize, s_nCellSize));
    pDragPicture->Hide();
    m_pDragPicture = pDragPicture;

    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnRankingChanged(); }, IDC_RANKINGS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); }, IDC_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveAs(); }, IDC_SAVE_AS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditText(); }, IDC_EDIT_TEXT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnUndo(); }, IDC_UNDO);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnRedo(); }, IDC_REDO);
    // These are bound to the dialog, not to the cells, because BeginDrag captures the mouse for
    // the dialog and the rest of the drag arrives here.
    Bind(wxEVT_MOTION, &CHandrankingEditDialog::OnDialogMouse, this);
    Bind(wxEVT_LEFT_UP, &CHandrankingEditDialog::OnDialogMouse, this);
    // Losing the capture to another window ends the drag just as a release does, keeping the
    // preview on display.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        if (m_bDragging)
            EndDrag();
    });
}

HandClassCell CHandrankingEditDialog::GetCellClass(int nPosition) const
{
    // A position outside the matrix gives {-1, -1}. The class is read from the cell, so during a
    // drag it is the previewed one.
    HandClassCell cell{-1, -1};
    if (nPosition >= 0 && nPosition < kArrangementSize)
        m_apCells[nPosition]->GetHandClass(&cell.nFirst, &cell.nSecond);
    return cell;
}

wxWindow* CHandrankingEditDialog::GetCell(int nPosition) const
{
    return nPosition >= 0 && nPosition < kArrangementSize ? m_apCells[nPosition] : nullptr;
}

std::string CHandrankingEditDialog::GetLoadedName() const
{
    return m_strLoadedName;
}

void CHandrankingEditDialog::FillRankingList(int nWanted)
{
    m_pRankings->Clear();
    // Without a store the count is zero, the list stays empty and m_nCurrent becomes -1.
    const int nCount = m_pStore ? m_pStore->GetCount() : 0;
    int nFirstUser = -1;
    for (int i = 0; i < nCount; ++i) {
        const bool bUser = m_pStore->IsUserdefined(i);
        m_pRankings->Append(ToWx(m_pStore->GetRankingName(i)) + (bUser ? s_strUserMark : wxString()));
        if (bUser && nFirstUser < 0)
            nFirstUser = i;
    }
    m_pRankings->SetVisibleItemsAndWidth(20);
    // -1 asks for the first user-defined ranking, or entry 0 if there is none. Other values are
    // clamped: 7 with five rankings gives 4.
    if (nWanted == -1)
        nWanted = nFirstUser >= 0 ? nFirstUser : 0;
    m_nCurrent = nCount > 0 ? std::clamp(nWanted, 0, nCount - 1) : -1;
    m_pRankings->SetSelection(m_nCurrent);
}

// Puts an arrangement on the cells, highlighting one of them or, with -1, none. It leaves
// m_committed alone, which lets DragOver use it for previews.
void CHandrankingEditDialog::ShowArrangement(const HandRankingArrangement& arrangement, int nHighlight)
{
    for (int i = 0; i < kArrangementSize; ++i) {
        int nFirst = -1, nSecond = -1;
        m_apCells[i]->GetHandClass(&nFirst, &nSecond);
        // The class is set only where it differs, since a move can leave many cells unchanged; the
        // highlight is renewed on each cell regardless.
        if (HandClassCell{nFirst, nSecond} != arrangement[i])
            m_apCells[i]->SetHandClass(arrangement[i].nFirst, arrangement[i].nSecond);
        if (i == nHighlight)
            m_apCells[i]->SetForcedState(s_nHighlightState, false);
        else
            m_apCells[i]->ClearForcedState(false);
        m_apCells[i]->Refresh();
    }
    // EndDrag takes this value as the new committed order, so it has to match what the cells
    // display.
    m_shown = arrangement;
}

// Parses a stored or edited text, starting from the order now shown, and makes the outcome both
// shown and committed. m_bModified is left to the callers: choosing a ranking clears it, while
// editing as text sets it.
void CHandrankingEditDialog::LoadRankingText(const std::string& strStored)
{
    HandRankingArrangement arrangement = m_shown;
    LoadStoredRanking(strStored, arrangement);
    ShowArrangement(arrangement, -1);
    m_committed = arrangement;
}

void CHandrankingEditDialog::OnRankingChanged()
{
    const int nCount = m_pStore ? m_pStore->GetCount() : 0;
    const int nNew = m_pRankings->GetSelection();
    if (m_bModified) {
        // The selection may be -1, which would turn into a huge index as unsigned.
        wxString strNewName = m_pRankings->GetString(static_cast<unsigned>(std::max(nNew, 0)));
        if (strNewName.EndsWith(s_strUserMark))
            strNewName.RemoveLast();
        if (ShowMessageBoxText(this,
                               FormatNames(IDS_RANKING_CHANGED_SOURCE, {GetLoadedName(), ToUtf8(strNewName)}),
                               MB_YESNO | MB_ICONQUESTION) != IDYES) {
            // Refusing puts the list back on the ranking still being edited. This sends no event,
            // so the question does not come up again.
            m_pRankings->SetSelection(m_nCurrent);
            UpdateControls();
            return;
        }
    }
    // With nothing selected the loaded ranking, its name and the modified flag all stay.
    if (nNew >= 0 && nNew < nCount) {
        LoadRankingText(m_pStore->GetRankingText(nNew));
        m_bModified = false;
        m_strLoadedName = m_pStore->GetRankingName(nNew);
        m_nCurrent = nNew;
    }
    UpdateControls();
}

void CHandrankingEditDialog::UpdateControls()
{
    const int nCount = m_pStore ? m_pStore->GetCount() : 0;
    const int n = m_pRankings->GetSelection();
    const bool bUser = n >= 0 && n < nCount && m_pStore->IsUserdefined(n);
    FindWindow(IDC_DELETE)->Enable(bUser);
    // Only a user-defined ranking can be overwritten, and only after a change; a changed built-in
    // one can still be kept through "Save as".
    FindWindow(IDC_SAVE)->Enable(bUser && m_bModified);
    FindWindow(IDC_UNDO)->Enable(!m_undo.IsEmpty());
    FindWindow(IDC_REDO)->Enable(!m_redo.IsEmpty());
}

void CHandrankingEditDialog::PlaceCells()
{
    const wxWindow* pEditText = FindWindow(IDC_EDIT_TEXT);
    // Needs the button and the first cell as its reference points, so it does nothing before both
    // exist.
    if (!pEditText || !m_apCells[0])
        return;
    const wxPoint origin = m_apCells[0]->GetPosition();
    const int nRight = pEditText->GetRect().GetRight() + 1;
    const int nBottom = pEditText->GetPosition().y - 4;
    // The smaller side keeps the cells square. At the opening size both are 403, which gives a
    // pitch of 31 and cells of 30 pixels; with 410 the pitch is still 31 and the remaining 7
    // pixels stay unused.
    const int nSide = std::min(nRight - origin.x, nBottom - origin.y);
    // A pitch of at least 2 keeps every cell at least one pixel wide, even where the window leaves
    // no room.
    const int nPitch = std::max(nSide / 13, 2);
    for (int i = 0; i < kArrangementSize; ++i)
        m_apCells[i]->SetSize(origin.x + (i % 13) * nPitch, origin.y + (i / 13) * nPitch, nPitch - 1,
                              nPitch - 1);
}

int CHandrankingEditDialog::HitTestCell(const wxPoint& point) const
{
    // The widened rectangles of neighbours can overlap; the lowest position that matches wins.
    for (int i = 0; i < kArrangementSize; ++i) {
        wxRect rc = m_apCells[i]->GetRect();
        // The gaps right of and below a cell belong to it.
        rc.width += 2;
        rc.height += 2;
        if (rc.Contains(point))
            return i;
    }
    return -1;
}

void CHandrankingEditDialog::OnCellMouse(wxMouseEvent& event)
{
    auto* pCell = static_cast<wxWindow*>(event.GetEventObject());
    // The event's point is relative to the cell, while hit testing works in the dialog's client
    // coordinates, so it is converted by way of the screen.
    BeginDrag(ScreenToClient(pCell->ClientToScreen(event.GetPosition())));
}

// Moves a class without the mouse in two steps: Space on one cell marks it as the source, and
// Space on another carries out the move. Pressing Space on the source again cancels.
void CHandrankingEditDialog::OnCellKey(wxKeyEvent& event)
{
    const auto it = std::find(m_apCells.begin(), m_apCells.end(), event.GetEventObject());
    // Other keys are passed on so that the cell's normal key handling still works. Space is
    // ignored as a move key during a mouse drag, which is using the same arrangement.
    if (event.GetKeyCode() != WXK_SPACE || event.HasAnyModifiers() || m_bDragging || it == m_apCells.end()) {
        event.Skip();
        return;
    }
    const int nCell = int(it - m_apCells.begin());
    if (m_nKeySource < 0) {
        m_nKeySource = nCell;
        ShowArrangement(m_committed, nCell);
        return;
    }
    if (nCell != m_nKeySource) {
        // The old order must be saved before m_committed is overwritten, and a new move makes the
        // undone orders unreachable.
        m_undo.Push(m_committed);
        m_redo.RemoveAll();
        m_committed = MoveHandClass(m_committed, m_nKeySource, nCell);
        m_bModified = true;
    }
    m_nKeySource = -1;
    ShowArrangement(m_committed, -1);
    UpdateControls();
}

void CHandrankingEditDialog::OnDialogMouse(wxMouseEvent& event)
{
    // Outside a drag the dialog has no interest in mouse events and lets the default handling have
    // them.
    if (!m_bDragging) {
        event.Skip();
        return;
    }
    if (event.GetEventType() == wxEVT_LEFT_UP)
        EndDrag();
    else
        DragOver(event.GetPosition());
}

void CHandrankingEditDialog::UpdateCursor(const wxPoint& point)
{
    // While dragging, the no-entry cursor shows that the pointer is off the matrix and that a
    // release there would move nothing. Outside a drag the point is ignored and the default cursor
    // returns.
    if (m_bDragging)
        SetCursor(wxCursor(HitTestCell(point) >= 0 ? wxCURSOR_HAND : wxCURSOR_NO_ENTRY));
    else
        SetCursor(wxNullCursor);
}

void CHandrankingEditDialog::BeginDrag(const wxPoint& point)
{
    const int nHit = HitTestCell(point);
    // A second press during a drag must not replace the source or capture the mouse twice.
    if (nHit < 0 || m_bDragging)
        return;
    m_nSource = nHit;
    m_bDragging = true;
    // The drag picture: the source cell as it is drawn now, at the cell's bottom-left corner.
    const wxRect rcCell = m_apCells[nHit]->GetRect();
    wxBitmap bitmap(rcCell.GetSize());
    {
        // The inner block ends the memory DC before the bitmap is used, since a bitmap still
        // selected into a DC must not be handed to a control.
        wxMemoryDC dc(bitmap);
        // Drawn before the cell is highlighted below, so the picture carries the cell's ordinary
        // look.
        m_apCells[nHit]->Draw(dc, wxRect(rcCell.GetSize()));
    }
    m_pDragPicture->SetBitmap(bitmap);
    m_pDragPicture->SetSize(
        wxRect(rcCell.x + s_nFrameWidth, rcCell.GetBottom() + 1, rcCell.width, rcCell.height));
    m_pDragPicture->Show();
    m_pDragPicture->Raise();
    CaptureMouse();
    UpdateCursor(point);
    m_apCells[nHit]->SetForcedState(s_nHighlightState, true);
}

void CHandrankingEditDialog::DragOver(const wxPoint& point)
{
    UpdateCursor(point);
    const int nTarget = HitTestCell(point);
    if (nTarget >= 0) {
        const wxRect rcCell = m_apCells[nTarget]->GetRect();
        m_pDragPicture->Move(rcCell.x + s_nFrameWidth, rcCell.GetBottom() + 1);
    }
    // Off the matrix the committed order returns to the cells and to m_shown, so letting go there
    // leaves the order as it was.
    if (nTarget < 0) {
        ShowArrangement(m_committed, -1);
        return;
    }
    if (nTarget == m_nSource) {
        ShowArrangement(m_committed, nTarget);
        return;
    }
    // Each preview starts from m_committed, not from the previous preview. Dragging from 5 over 6
    // to 9 shows the single move 5 to 9, not two moves in a row.
    ShowArrangement(MoveHandClass(m_committed, m_nSource, nTarget), nTarget);
    m_bModified = true;
    UpdateControls();
}

void CHandrankingEditDialog::EndDrag()
{
    m_pDragPicture->Hide();
    m_nSource = -1;
    // Cleared before the capture is released, so that events caused by the release no longer find
    // a drag in progress.
    m_bDragging = false;
    // After a lost capture there is nothing to release, and releasing without holding it is an
    // error in wxWidgets.
    if (HasCapture())
        ReleaseMouse();
    // m_bDragging is already false, so this only restores the cursor and the position passed does
    // not matter.
    UpdateCursor(wxDefaultPosition);
    // The order matters: m_committed is saved for Undo first and then takes over the preview in
    // m_shown.
    m_undo.Push(m_committed);
    m_redo.RemoveAll();
    m_committed = m_shown;
    ShowArrangement(m_committed, -1);
    m_bModified = true;
    UpdateControls();
}

void CHandrankingEditDialog::OnUndo()
{
    if (m_undo.IsEmpty())
        return;
    // The current order changes stacks with the one restored. After A, B, C the undo stack holds A
    // and B; undoing puts C on the redo stack and commits B.
    m_redo.Push(m_committed);
    m_committed = m_undo.Pop();
    ShowArrangement(m_committed, -1);
    UpdateControls();
}

void CHandrankingEditDialog::OnRedo()
{
    if (m_redo.IsEmpty())
        return;
    // The mirror image of OnUndo: the current order goes back on the undo stack, so Undo and Redo
    // can alternate without losing a step.
    m_undo.Push(m_committed);
    m_committed = m_redo.Pop();
    ShowArrangement(m_committed, -1);
    UpdateControls();
}

void CHandrankingEditDialog::OnEditText()
{
    CTextEditDialog dialog(this);
    // The text goes in and comes back through the same member. Unless the dialog is accepted,
    // neither the arrangement nor the modified flag is touched.
    dialog.m_strText = BuildEditingText(m_committed);
    if (dialog.DoModal() != IDOK)
        return;
    m_bModified = true;
    LoadRankingText(dialog.m_strText);
    UpdateControls();
}

void CHandrankingEditDialog::OnSave()
{
    if (!m_pStore || m_nCurrent < 0)
        return;
    // Passing the current index replaces that ranking under its existing name. If storing fails
    // the modified flag stays set, so closing still asks about the changes.
    if (!m_pStore->StoreUserRanking(BuildEditingText(m_committed), m_pStore->GetRankingName(m_nCurrent),
                                    m_nCurrent)) {
        ShowMessageBoxText(this, "The hand ranking could not be saved.", MB_ICONEXCLAMATION);
        return;
    }
    m_bModified = false;
    UpdateControls();
}

void CHandrankingEditDialog::OnSaveAs()
{
    if (!m_pStore)
        return;
    // Checked before asking for a name, so the user does not type one in vain.
    if (m_pStore->GetCount() >= CPredefinedHandRanges::kMaxRankings) {
        ShowMessageBoxText(
            this,
            wxString::Format("The hand ranking store is full: it keeps at most %d hand rankings.",
                             CPredefinedHandRanges::kMaxRankings),
            MB_ICONEXCLAMATION);
        return;
    }
    CNameInputDialog dialog(this);
    dialog.m_strCaption = LoadResourceString(IDS_RANKING_SAVE_AS_CAPTION);
    dialog.m_strPrompt = LoadResourceString(IDS_RANKING_NAME_PROMPT);
    wxString strName = LoadResourceString(IDS_RANKING_COPY_PREFIX).Trim().Trim(false) + " " +
                       ToWx(m_strLoadedName) + LoadResourceString(IDS_RANKING_COPY_SUFFIX).Trim().Trim(false);
    // The proposal is prefix, blank, loaded name and suffix. Its right end is trimmed because a
    // name ending in a blank would fail the check below.
    dialog.m_strName = strName.Trim();
    if (dialog.DoModal() != IDOK)
        return;
    if (!CPredefinedHandRanges::IsStorableRankingName(ToUtf8(dialog.m_strName))) {
        ShowMessageBoxText(
            this,
            "This name cannot be stored: a hand ranking's name is one line of at most 1,998 bytes "
            "without blanks at either end.",
            MB_ICONEXCLAMATION);
        return;
    }
    // The index -1 asks for a new entry instead of replacing one.
    if (!m_pStore->StoreUserRanking(BuildEditingText(m_committed), ToUtf8(dialog.m_strName), -1)) {
        ShowMessageBoxText(this, "The hand ranking could not be saved.", MB_ICONEXCLAMATION);
        return;
    }
    m_bModified = false;
    m_strLoadedName = ToUtf8(dialog.m_strName);
    // Selects the last entry as the new ranking, which relies on the store adding at the end. The
    // cells already show the saved order, so nothing is loaded again.
    FillRankingList(m_pStore->GetCount() - 1);
    UpdateControls();
}

void CHandrankingEditDialog::OnDelete()
{
    // Built-in rankings are refused here as well, not just by the disabled button.
    if (!m_pStore || m_nCurrent < 0 || !m_pStore->IsUserdefined(m_nCurrent))
        return;
    if (ShowMessageBoxText(this,
                           FormatNames(IDS_RANKING_DELETE_QUESTION, {m_pStore->GetRankingName(m_nCurrent)}),
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const int nCurrent = m_nCurrent;
    if (!m_pStore->DeleteUserRanking(nCurrent))
        ReportSaveFailure(CPredefinedHandRanges::GetUserFilePath());
    // The same index now names the ranking that followed the deleted one. When the last of six is
    // deleted, index 5 is clamped to 4. The call after this loads the ranking selected.
    FillRankingList(nCurrent);
    OnRankingChanged();
}

void CHandrankingEditDialog::OnCancel(wxCommandEvent& event)
{
    // Answering anything but Yes keeps the dialog open with the changes intact.
    if (m_bModified && ShowMessageBoxText(this, FormatNames(IDS_RANKING_CHANGED_CLOSE, {GetLoadedName()}),
                                          MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CBrantelDialogBase::OnCancel(event);
}

// Runs the editor modally, with nRanking following the rules of FillRankingList, where -1 prefers
// a user-defined ranking. The result is read after closing and can differ from nRanking, since the
// user may have chosen, added or deleted rankings meanwhile.
int OpenHandRankingEditor(wxWindow* pParent, CWindowContext& context, int nRanking)
{
    CHandrankingEditDialog dialog(pParent, context, nRanking);
    dialog.DoModal();
    return dialog.GetCurrentRanking();
}
