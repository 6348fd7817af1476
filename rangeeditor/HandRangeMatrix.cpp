// The hand-range window's matrix: the cells, mouse painting with hover previews, the Ctrl cursors, what the
// cells show, and the matrix picture.
#include "rangeeditor/HandRangeMatrix.h"

#include "common/AppSettings.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/DialogRandom.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/HandRangeTooltips.h"
#include "rangeeditor/model/MatrixGeometry.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <vector>

namespace {

// The starting size and position of a cell until the panel's first size event, after which
// LayoutCells takes both from the panel's size. The pitch also sets the panel's minimum size: 13 *
// 31 = 403 pixels each way.
constexpr int kCellSize = 29;
constexpr int kCellPitch = 31;

// The setting is read again at each call and any non-zero value counts as on, so a changed setting
// shows at the next ShowCardRemoval without being stored here.
bool CardRemovalOn(CWindowContext& context)
{
    return context.Shared().m_nCardRemovalEffect != 0;
}

} // namespace

// The preview finds cells through the lambda, which reads m_pCells when it is called. It can
// therefore be handed over before the loop below has created the cells.
CHandRangeMatrix::CHandRangeMatrix(wxWindow* pParent, CHandRangeHost& host)
    : wxPanel(pParent, wxID_ANY), m_host(host), m_model(host.GetModel()),
      m_preview([this](int nRow, int nColumn) { return GetCell(nRow, nColumn); })
{
    SetBackgroundColour(pParent->GetBackgroundColour());
    SetMinSize(wxSize(13 * kCellPitch, 13 * kCellPitch));
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            // The cells receive the addresses of the model's two ranges, so the model must outlive
            // them and must keep these range objects in place.
            auto* pCell = new COwnerDrawButton(host.Context().Drawing(), r, c, &m_model.m_range,
                                               &m_model.m_rangeFull, nullptr);
            pCell->EnableKeyboard();
            // The control id carries the position, row first: row 2, column 5 gets
            // IDC_HR_CELL_FIRST + 31. BuildCellTip divides it back and m_pCells uses the same
            // order, so the three must change together.
            pCell->Create(this, IDC_HR_CELL_FIRST + 13 * r + c, wxPoint(c * kCellPitch, r * kCellPitch),
                          wxSize(kCellSize, kCellSize));
            // Mouse events go to the cell under the pointer and do not climb to the parent, so
            // each cell is bound to the one shared handler.
            pCell->Bind(wxEVT_LEFT_DOWN, &CHandRangeMatrix::OnCellMouse, this);
            pCell->Bind(wxEVT_LEFT_UP, &CHandRangeMatrix::OnCellMouse, this);
            pCell->Bind(wxEVT_MOTION, &CHandRangeMatrix::OnCellMouse, this);
            // The second press of a quick pair arrives as a double click and not as another
            // left-down. Without this binding, fast clicking would lose every second press.
            pCell->Bind(wxEVT_LEFT_DCLICK, &CHandRangeMatrix::OnCellMouse, this);
            m_pCells[size_t(13 * r + c)] = pCell;
        }
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        LayoutCells();
    });
    // The panel itself gets motion only where no cell lies under the pointer, in the gaps or the
    // margin, so this counts as leaving the cells.
    Bind(wxEVT_MOTION, &CHandRangeMatrix::OnLeave, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHandRangeMatrix::OnLeave, this);
}

void CHandRangeMatrix::LayoutCells()
{
    // A square of whole cells from the panel's corner, one-pixel gaps between them.
    const wxSize size = GetClientSize();
    const MatrixGeometry geometry = ComputeMatrixGeometry(0, 0, size.x, size.y);
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c)
            m_pCells[size_t(13 * r + c)]->SetSize(MatrixCellX(geometry, 0, c), MatrixCellY(geometry, 0, r),
                                                  geometry.m_nPitch - 1, geometry.m_nPitch - 1);
}

COwnerDrawButton* CHandRangeMatrix::GetCell(int nRow, int nColumn) const
{
    if (!IsRankIndex(nRow) || !IsRankIndex(nColumn))
        return nullptr;
    return m_pCells[size_t(13 * nRow + nColumn)];
}

// Takes screen coordinates because the mouse events come from 169 different windows, and during a
// captured drag they come from the pressed cell wherever the pointer is.
bool CHandRangeMatrix::GetCellUnderPoint(const wxPoint& ptScreen, int& nRow, int& nColumn) const
{
    return m_preview.HitTest(ptScreen, nRow, nColumn);
}

// ---- what the cells show ----

void CHandRangeMatrix::Redraw()
{
    for (COwnerDrawButton* pCell : m_pCells)
        pCell->Refresh();
}

void CHandRangeMatrix::ShowCardRemoval()
{
    const std::array<bool, kClassCount> blocked = m_model.MarkBlockedCells(CardRemovalOn(m_host.Context()));
    const int nShowCombos = m_host.Context().Shared().m_nShowCombos;
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            COwnerDrawButton* pCell = GetCell(r, c);
            // The model's class index takes the column first and GetCell takes the row first.
            // Swapping one of them would mirror the matrix at its diagonal, exchanging suited and
            // offsuit cells.
            pCell->SetDisabled(blocked[size_t(ClassIndex(c, r))]);
            pCell->SetDisplayOptions(CardRemovalOn(m_host.Context()), nShowCombos);
        }
    Redraw();
}

// Outside group mode bHidden is false for each cell, so this also brings back cells that
// ShowSample hid.
void CHandRangeMatrix::SyncHiddenCells()
{
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            COwnerDrawButton* pCell = GetCell(r, c);
            const bool bHidden = m_model.m_bGroupMode && m_model.m_bCellHidden[size_t(ClassIndex(c, r))];
            if (pCell->IsHidden() != bHidden) {
                pCell->SetHidden(bHidden);
                pCell->Refresh();
            }
        }
}

// Each class with at least one combination gets its own draw from 0 to 99, compared with its
// average weight; an empty class hides without using up a random number. The result overwrites the
// hidden state of group mode, which SyncHiddenCells restores.
void CHandRangeMatrix::ShowSample(const CHandRangeBase& range, CDialogRandom& random)
{
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            bool bShow = false;
            if (range.HasAnyComboInClass(c, r))
                bShow = int(random.NextRandom128() % 100) <=
                        range.GetClassAverageWeight(unsigned(c), unsigned(r));
            GetCell(r, c)->SetHidden(!bShow);
        }
    Redraw();
}

void CHandRangeMatrix::HighlightHands(CHandRangeBase* pRange)
{
    for (COwnerDrawButton* pCell : m_pCells) {
        pCell->SetHighlightRange(pRange);
        pCell->Refresh();
    }
}

void CHandRangeMatrix::SetColorTheme(const MatrixTheme& theme)
{
    for (COwnerDrawButton* pCell : m_pCells)
        pCell->SetColorTheme(theme);
}

// ---- tips ----

void CHandRangeMatrix::AddToolTips(CPPToolTip& tip)
{
    // Registered without texts: the window supplies them as they show.
    for (COwnerDrawButton* pCell : m_pCells)
        tip.AddTool(pCell);
}

wxString CHandRangeMatrix::BuildCellTip(int nToolId) const
{
    if (nToolId < IDC_HR_CELL_FIRST || nToolId >= IDC_HR_CELL_FIRST + kClassCount)
        return wxString();
    // Reverses the id given in the constructor: an offset of 31 is row 31 / 13 = 2 and column 31 %
    // 13 = 5. The tip builder then takes the column before the row.
    const int nRow = (nToolId - IDC_HR_CELL_FIRST) / 13, nColumn = (nToolId - IDC_HR_CELL_FIRST) % 13;
    const CAppSettings& settings = m_host.Context().Settings();
    return ToWx(BuildRangeCellTooltipHtml(m_model.m_range, nColumn, nRow, m_model.m_bGroupMode,
                                          settings.m_nDecimals, settings.m_nDecimalsPercentages));
}

// ---- mouse ----

void CHandRangeMatrix::OnCellMouse(wxMouseEvent& event)
{
    auto* pCell = dynamic_cast<wxWindow*>(event.GetEventObject());
    // The position is relative to the cell that sent the event and lies outside it when a captured
    // drag has moved on, so only the screen point can tell which cell is meant now.
    const wxPoint ptScreen = pCell ? pCell->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
    const bool bShift = event.ShiftDown(), bCtrl = event.ControlDown();
    // The previewed classes depend on Shift and Ctrl. Forgetting the last hovered cell makes the
    // next move rebuild the preview even if the pointer is still on the same cell.
    if (bShift != m_bShiftDown || bCtrl != m_bCtrlDown) {
        m_bShiftDown = bShift;
        m_bCtrlDown = bCtrl;
        m_nLastHoverRow = m_nLastHoverCol = -1;
    }
    int r = -1, c = -1;
    const bool bOnCell = GetCellUnderPoint(ptScreen, r, c);
    // Comes before the test for a cell, so that a drag released outside the matrix still gives up
    // the mouse capture and ends the paint. The rest of the window is updated here once, not at
    // each painted cell.
    if (event.LeftUp()) {
        if (pCell && pCell->HasCapture())
            pCell->ReleaseMouse();
        if (m_model.EndPaint())
            m_host.AfterRangeChange();
        return;
    }
    // A drag that leaves the cells is not ended: the model is still dragging, and painting goes on
    // when the pointer returns.
    if (!bOnCell) {
        event.Skip();
        return;
    }
    if (event.Moving() || event.Dragging()) {
        UpdateCellCursor(pCell, r, c, bCtrl);
        if (r != m_nLastHoverRow || c != m_nLastHoverCol)
            m_preview.Show(CHandRangeEditModel::GetPreviewClasses(r, c, bShift, bCtrl));
        m_nLastHoverRow = r;
        m_nLastHoverCol = c;
    }
    const bool bPress = event.LeftDown() || event.LeftDClick();
    // A drag paints only after a press that started it in the model. Moving over the cells with a
    // button that was pressed elsewhere paints nothing.
    if (bPress || (event.Dragging() && m_model.IsDragging())) {
        // The ticks are fetched right before each paint, so a suit changed in the open pop-up
        // counts from the next painted cell.
        m_host.TakeSuitFilter();
        // With the capture, the pressed cell also receives the moves and the release outside its
        // borders. The check avoids a second capture, which would need a second release.
        if (bPress && pCell && !pCell->HasCapture())
            pCell->CaptureMouse();
        const std::vector<int> painted = m_model.PaintCell(r, c, bShift, bCtrl, bPress);
        for (int nClass : painted)
            GetCell(ClassRank2(nClass), ClassRank1(nClass))->Refresh();
        if (!painted.empty() && m_model.m_bGroupMode)
            Redraw();
        return;
    }
    // Moves that paint nothing go on to the cell's own handling, while painting events above stop
    // at this handler.
    event.Skip();
}

// Resetting the hovered cell lets the preview appear again when the pointer comes back to the cell
// it left.
void CHandRangeMatrix::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    m_preview.Clear();
    m_nLastHoverRow = m_nLastHoverCol = -1;
}

// ---- cursors ----

const wxCursor& CHandRangeMatrix::GetCtrlCursor(int nKind)
{
    // 0 pair (1003), 1 left of the diagonal (1004, offsuit), 2 right of it (1005, suited): an arrow's
    // tip with a small box naming the cells a Ctrl press paints. Over the range tree, 3 with Ctrl or Shift
    // (1011: the item is added in front of the range) and 4 with both (1012: it is removed).
    static wxCursor s_aCursors[5];
    // Each cursor is drawn on first use and kept in the static array, so the returned reference
    // stays valid. The clamp keeps an out-of-range kind inside the array.
    nKind = std::clamp(nKind, 0, 4);
    if (!s_aCursors[nKind].IsOk()) {
        wxBitmap bitmap(32, 32);
        {
            // The device context lives in its own block so that it lets go of the bitmap before
            // ConvertToImage reads it.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            const wxPoint arrow[3] = {wxPoint(0, 0), wxPoint(0, 12), wxPoint(8, 8)};
            dc.DrawPolygon(3, arrow);
            dc.SetBrush(wxBrush(wxColour(255, 255, 200)));
            dc.DrawRectangle(10, 12, 18, 16);
            dc.SetFont(wxFont(wxFontInfo(9).Bold()));
            dc.SetTextForeground(*wxBLACK);
            static const char* const s_aMarks[5] = {"P", "o", "s", "+", "-"};
            const wxString strMark = s_aMarks[nKind];
            const wxSize size = dc.GetTextExtent(strMark);
            // Centres the mark on (19, 20), the middle of the box that starts at (10, 12) and
            // measures 18 x 16. A mark 8 pixels wide starts at x = 15.
            dc.DrawText(strMark, 19 - size.x / 2, 20 - size.y / 2);
        }
        wxImage image = bitmap.ConvertToImage();
        // Pure white becomes transparent. The box is filled with a pale yellow and so stays
        // visible.
        image.SetMaskColour(255, 255, 255);
        // The hot spot is the arrow's tip, drawn at (0, 0) above.
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
        s_aCursors[nKind] = wxCursor(image);
    }
    return s_aCursors[nKind];
}

void CHandRangeMatrix::UpdateCellCursor(wxWindow* pCell, int nRow, int nColumn, bool bCtrl)
{
    if (!pCell)
        return;
    // Row 5, column 2 lies left of the diagonal and gives 1; row 2, column 5 gives 2. Without Ctrl
    // the null cursor puts the default back.
    if (bCtrl)
        pCell->SetCursor(GetCtrlCursor(nRow == nColumn ? 0 : nRow > nColumn ? 1 : 2));
    else
        pCell->SetCursor(wxNullCursor);
}

// ---- picture ----

wxBitmap CHandRangeMatrix::RenderPicture(COwnerdrawedStatic& header)
{
    // The header and the cells drawn by their own routines into a bitmap (a grab of the screen would catch
    // whatever covers the window), in the parent's client coordinates.
    m_preview.Clear();
    const COwnerDrawButton* pLast = GetCell(12, 12);
    const wxPoint ptPanel = GetPosition();
    const wxRect rcHeader = header.GetRect();
    // Cell positions are relative to this panel, the header's to the parent. Adding the panel's
    // position brings both into one system.
    const wxRect rcLast(pLast->GetPosition() + ptPanel, pLast->GetSize());
    // This constructor takes both corners as inside the rectangle: from x = 8 to x = 414 the width
    // is 407.
    const wxRect rcArea(wxPoint(rcHeader.GetLeft() - 2, rcHeader.GetTop() - 5),
                        wxPoint(rcLast.GetRight() + 2, rcLast.GetBottom() + 2));
    if (rcArea.width <= 0 || rcArea.height <= 0)
        return wxBitmap();
    wxBitmap bitmap(rcArea.GetSize(), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    // Moves the area's corner to the bitmap's origin, so the header lands at (2, 5).
    const wxPoint offset = -rcArea.GetTopLeft();
    dc.SetFont(header.GetFont());
    header.Draw(dc, wxRect(rcHeader.GetTopLeft() + offset, rcHeader.GetSize()));
    for (COwnerDrawButton* pCell : m_pCells) {
        // A memory device context does not know the window's font, so it is set before each
        // drawing.
        dc.SetFont(pCell->GetFont());
        pCell->Draw(dc, wxRect(pCell->GetPosition() + ptPanel + offset, pCell->GetSize()));
    }
    // The bitmap is released from the device context before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
