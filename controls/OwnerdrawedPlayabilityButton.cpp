/*
 * Runs one cell of an editable grid: it paints a value and a hand class, and turns spin, mouse and
 * key input into messages for its owners. Construction has two steps, the constructor storing the
 * position and Create building the window, its spin and the event bindings. Spin arrows and plus
 * or minus keys meet in Step, which changes m_dValue, repaints and then notifies. Painting goes
 * from OnPaint to Draw, which reads m_dValue and m_bPercentage afresh, so an owner that sets them
 * directly must call Refresh.
 */
#include "controls/OwnerdrawedPlayabilityButton.h"

#include "common/ui/Colors.h"
#include "controls/CellFrame.h"
#include "controls/GridFocus.h"
#include "controls/MatrixFigureFont.h"
#include "controls/OwnerDrawButton.h"
#include "controls/SmallSpinButton.h"
#include "controls/model/MatrixCellModel.h"
#include "controls/model/PlayabilityScale.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowOwners.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

// Each of these has three equal bytes, a grey, so the red and blue order of a COLORREF makes no
// difference.
constexpr COLORREF s_crFrame = 0x404040;
constexpr COLORREF s_crOuterCorner = 0x464646;
constexpr COLORREF s_crInnerCorner = 0x5A5A5A;

} // namespace

COwnerdrawedPlayabilityButton::COwnerdrawedPlayabilityButton(const CControlDrawing& drawing, int nColumn,
                                                             int nRow)
    : CHandedDrawing(drawing), m_nColumn(nColumn), m_nRow(nRow)
{
}

bool COwnerdrawedPlayabilityButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                           const wxSize& size)
{
    // OnPaint's wxAutoBufferedPaintDC requires this style, and OnPaint clears the whole client
    // area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    // With a client 60 pixels wide the spin starts at 43 and covers 43 to 58, leaving column 59
    // free. The spin is a child window, so the toolkit destroys it with the cell and m_pSpin is
    // never deleted here.
    const wxSize client = GetClientSize();
    // The spin fills the right 16 pixels from top to bottom (-1 would mean "default place" here).
    m_pSpin = new CSmallSpinButton(this, Drawing(), SPIN_ID, wxPoint(client.x - SPIN_WIDTH, 0),
                                   wxSize(SPIN_WIDTH - 1, client.y));
    m_pSpin->Bind(wxEVT_SPIN_UP, &COwnerdrawedPlayabilityButton::OnSpinUp, this);
    m_pSpin->Bind(wxEVT_SPIN_DOWN, &COwnerdrawedPlayabilityButton::OnSpinDown, this);
    Bind(wxEVT_SIZE, &COwnerdrawedPlayabilityButton::OnSize, this);
    Bind(wxEVT_PAINT, &COwnerdrawedPlayabilityButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COwnerdrawedPlayabilityButton::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &COwnerdrawedPlayabilityButton::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &COwnerdrawedPlayabilityButton::OnKeyDown, this);
    RepaintOnFocusChange(this);
    SetAccessibleRole(this, "table cell");
    SetAccessibleName(this, GetHandName());
    return true;
}

wxString COwnerdrawedPlayabilityButton::GetHandName() const
{
    // The editor's grid is the matrix turned over its diagonal: a row above the column is offsuit.
    return wxString::FromUTF8(GetMatrixClassText(m_nColumn, m_nRow));
}

void COwnerdrawedPlayabilityButton::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_pSpin)
        return;
    const wxSize client = GetClientSize();
    m_pSpin->SetSize(client.x - SPIN_WIDTH, 0, SPIN_WIDTH - 1, client.y);
    Refresh();
}

void COwnerdrawedPlayabilityButton::Step(int nDelta)
{
    // The mode picks both the size of the change and the message code, so the two agree. The value
    // is changed and painted before the message goes out, so a handler that reads m_dValue finds
    // the new one.
    const PlayabilitySpinStep step = GetPlayabilitySpinStep(nDelta, m_bPercentage);
    m_dValue += step.m_dChange;
    Refresh();
    Update();
    // Column 3 and row 5 pack to 0x00050003. The masks keep either number from spilling into the
    // other's 16 bits.
    const std::intptr_t lParam = (m_nColumn & 0xFFFF) | ((m_nRow & 0xFFFF) << 16);
    SendMessageToOwnerChain(this, WM_PLAYABILITY_SPIN, static_cast<std::uintptr_t>(step.m_nCode), lParam);
}

// The up arrow is a negative delta in the up-down control's own terms (its range runs downward).
void COwnerdrawedPlayabilityButton::OnSpinUp(wxSpinEvent&)
{
    Step(-1);
}

void COwnerdrawedPlayabilityButton::OnSpinDown(wxSpinEvent&)
{
    Step(1);
}

void COwnerdrawedPlayabilityButton::OnLeftDown(wxMouseEvent& event)
{
    // Skipping lets the toolkit's own handling of the press run as well.
    event.Skip();
    SendMessageToOwnerChain(this, WM_PLAYABILITY_CLICK, static_cast<std::uintptr_t>(m_nColumn), m_nRow);
}

void COwnerdrawedPlayabilityButton::OnRightDown(wxMouseEvent& event)
{
    event.Skip();
    SendMessageToOwnerChain(this, WM_PLAYABILITY_RCLICK, static_cast<std::uintptr_t>(m_nColumn), m_nRow);
}

void COwnerdrawedPlayabilityButton::OnKeyDown(wxKeyEvent& event)
{
    // Both grid helpers use this test to tell cells from other windows: it yields null for
    // anything else, such as a spin.
    const auto isCell = [](wxWindow* pWindow) {
        return dynamic_cast<COwnerdrawedPlayabilityButton*>(pWindow);
    };
    const int nKey = event.GetKeyCode();
    // Tab is tested before the general modifier check because Shift+Tab, which leaves backwards,
    // would be skipped there. Ctrl+Tab and Alt+Tab do fall through to that check and are passed
    // on.
    if (nKey == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        LeaveGrid(this, !event.ShiftDown(), isCell);
        return;
    }
    const int nDx = nKey == WXK_LEFT ? -1 : nKey == WXK_RIGHT ? 1 : 0;
    const int nDy = nKey == WXK_UP ? -1 : nKey == WXK_DOWN ? 1 : 0;
    // '+' is typed with Shift on many layouts.
    const bool bPlus =
        nKey == '+' || nKey == WXK_NUMPAD_ADD || (nKey == '=' && event.GetModifiers() == wxMOD_SHIFT);
    // HasAnyModifiers counts Shift too, so a plus typed as Shift and '=' needs the exemption to
    // reach Step.
    if (event.HasAnyModifiers() && !bPlus) {
        event.Skip();
    } else if (nKey == WXK_SPACE) {
        SendMessageToOwnerChain(this, WM_PLAYABILITY_CLICK, static_cast<std::uintptr_t>(m_nColumn), m_nRow);
    } else if (bPlus) {
        Step(-1); // as the spin's up arrow
    } else if (nKey == '-' || nKey == WXK_NUMPAD_SUBTRACT) {
        Step(1);
    } else if (nDx != 0 || nDy != 0) {
        // Without a neighbour in that direction the focus stays put, and the key is still
        // consumed.
        if (wxWindow* pNext = FindGridNeighbour(this, nDx, nDy, isCell))
            pNext->SetFocus();
    } else {
        event.Skip();
    }
}

void COwnerdrawedPlayabilityButton::Draw(wxDC& dc, const wxRect& rect)
{
    // r is the column where the spin starts, so the fill, frame and texts below stay clear of it.
    const int l = rect.x, t = rect.y, r = rect.x + rect.width - SPIN_WIDTH, b = rect.y + rect.height;
    const PlayabilityColors colors = GetPlayabilityColors(m_dValue, m_bPercentage);
    FillSolidRect(dc, l + 1, t + 1, r - 1, b - 1, colors.m_crFill);
    DrawSoftCellFrame(dc, l, t, r, b, s_crFrame, s_crOuterCorner, s_crInnerCorner);

    const int nSizeClass = GetMatrixFontSizeClass(rect.height);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(colors.m_crText));
    // The value at the bottom in the largest readable font that fits below the hand class; in a small
    // cell the class rises from 3 pixels below the top towards the frame to make that room.
    dc.SetFont(GetMatrixFont(Drawing().Fonts(), nSizeClass + 5));
    // GetTextExtent measures in the font currently selected, so each height is taken right after
    // its font is set. The hand class comes first because its height limits the room for the
    // value.
    const int nHandHeight = dc.GetTextExtent(GetHandName()).y;
    const wxString strValue = wxString::FromUTF8(GetPlayabilityValueText(m_dValue, m_bPercentage));
    dc.SetFont(
        GetFigureFont(Drawing().Fonts(), FindReadableFigureFont(dc, Drawing().Fonts(), strValue,
                                                                wxSize(r - l - 2, b - t - 3 - nHandHeight))));
    const int nValueHeight = dc.GetTextExtent(strValue).y;
    // In a cell 40 pixels high with text heights 18 and 16, 40 - 2 - 18 - 16 = 4 is clamped to 3.
    // At a height of 36 the result is 0 and the class moves up to 1, just inside the frame.
    const int nHandTop = std::clamp(b - t - 2 - nValueHeight - nHandHeight, 1, 3);
    dc.DrawLabel(strValue, wxRect(l + 1, t, r - l - 1, b - 2 - t),
                 wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM);
    // Measuring and drawing the value left the figure font selected, so the hand class font has to
    // be set again.
    dc.SetFont(GetMatrixFont(Drawing().Fonts(), nSizeClass + 5));
    dc.DrawLabel(GetHandName(), wxRect(l, t + nHandTop, r - l, b - t - nHandTop),
                 wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
}

void COwnerdrawedPlayabilityButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Draw covers only the face left of the spin, so the rest of the buffer must first get the
    // parent's colour. The focus frame comes last, or the face would cover it.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    Draw(dc, wxRect(GetClientSize()));
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(GetClientSize()).Deflate(2), 0);
}
