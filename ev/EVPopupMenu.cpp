/*
 * Paints and runs a small menu of command rows in a popup window of its own. Mouse events reach it
 * directly, while keys are passed in through HandleKey; both move one highlighted row and end in
 * ChooseRow. Choosing a row dismisses the menu first and queues the command on the application, so
 * the command does not depend on the menu still existing.
 */
#include "ev/EVPopupMenu.h"

#include "platform/ui/PopupMenus.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

constexpr int s_nPadding = 8;

wxString WithoutMnemonic(const wxString& strLabel)
{
    wxString strText = strLabel;
    strText.Replace("&", "");
    return strText;
}

} // namespace

CEVPopupMenu::CEVPopupMenu(wxWindow* pParent, std::vector<Entry> aEntries, std::function<void(int)> fnCommand)
    : wxPopupWindow(pParent, wxBORDER_SIMPLE), m_aEntries(std::move(aEntries)),
      m_fnCommand(std::move(fnCommand))
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    MarkAsPopupMenu(this);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    int nWidth = 80;
    for (const Entry& entry : m_aEntries) {
        const wxSize text = GetTextExtent(WithoutMnemonic(entry.strLabel));
        // OnPaint starts the text two paddings in, and two more remain on the right: a label 100
        // wide needs 132.
        nWidth = std::max(nWidth, text.x + 4 * s_nPadding);
        // One height serves all rows, that of the tallest label, so the loop must finish before
        // the window is sized.
        m_nRowHeight = std::max(m_nRowHeight, text.y + 8);
    }
    SetClientSize(nWidth, m_nRowHeight * int(m_aEntries.size()));
    Bind(wxEVT_PAINT, &CEVPopupMenu::OnPaint, this);
    Bind(wxEVT_MOTION, &CEVPopupMenu::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CEVPopupMenu::OnLeftUp, this);
}

void CEVPopupMenu::ShowAt(const wxPoint& ptScreen)
{
    Position(ptScreen, wxSize(0, 0));
    Show();
}

void CEVPopupMenu::Dismiss()
{
    // A second call must not queue a second Destroy.
    if (m_bDismissed)
        return;
    m_bDismissed = true;
    Hide();
    // Dismiss can be running inside the menu's own mouse handler, so the window is destroyed only
    // after that has returned.
    CallAfter([this] { Destroy(); });
}

wxRect CEVPopupMenu::GetRowRect(int nRow) const
{
    return wxRect(0, nRow * m_nRowHeight, GetClientSize().x, m_nRowHeight);
}

wxRect CEVPopupMenu::GetRowScreenRect(int nRow) const
{
    wxRect rc = GetRowRect(nRow);
    rc.SetPosition(ClientToScreen(rc.GetPosition()));
    return rc;
}

int CEVPopupMenu::RowAt(const wxPoint& pt) const
{
    const int nRow = pt.y / std::max(1, m_nRowHeight);
    // Integer division rounds toward zero, so y = -5 would give row 0; the sign test rules that
    // out.
    return pt.x >= 0 && pt.y >= 0 && nRow < int(m_aEntries.size()) ? nRow : -1;
}

void CEVPopupMenu::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(GetClientSize());
    dc.SetFont(GetFont());
    for (int i = 0; i < int(m_aEntries.size()); ++i) {
        const wxRect rc = GetRowRect(i);
        // The pointer can make a disabled row the current one, but it is not painted as
        // highlighted.
        const bool bHot = i == m_nHot && m_aEntries[size_t(i)].bEnabled;
        if (bHot) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(rc);
        }
        dc.SetTextForeground(!m_aEntries[size_t(i)].bEnabled
                                 ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)
                             : bHot ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
        const wxString strText = WithoutMnemonic(m_aEntries[size_t(i)].strLabel);
        dc.DrawText(strText, rc.x + 2 * s_nPadding, rc.y + (rc.height - dc.GetCharHeight()) / 2);
    }
}

void CEVPopupMenu::OnMotion(wxMouseEvent& event)
{
    const int nRow = RowAt(event.GetPosition());
    if (nRow != m_nHot) {
        m_nHot = nRow;
        Refresh();
    }
}

void CEVPopupMenu::OnLeftUp(wxMouseEvent& event)
{
    ChooseRow(RowAt(event.GetPosition()));
}

void CEVPopupMenu::ChooseRow(int nRow)
{
    if (nRow < 0 || nRow >= int(m_aEntries.size()) || !m_aEntries[size_t(nRow)].bEnabled || m_bDismissed)
        return;
    const int nId = m_aEntries[size_t(nRow)].nId;
    // The function and the id are copied because the menu, which owns the originals, may be
    // destroyed before the command runs. For the same reason the call is queued on the
    // application: events pending on a window are lost with it.
    auto fnCommand = m_fnCommand;
    Dismiss();
    // The command may open dialogs or replace the tree: it runs once the menu is gone.
    wxTheApp->CallAfter([fnCommand, nId] {
        if (fnCommand)
            fnCommand(nId);
    });
}

void CEVPopupMenu::HighlightFirstRow()
{
    // With no row highlighted, the Down key starts its search at the first row.
    m_nHot = -1;
    HandleKey(WXK_DOWN);
}

bool CEVPopupMenu::HandleKey(int nKey)
{
    const int nRows = int(m_aEntries.size());
    switch (nKey) {
    case WXK_ESCAPE:
        Dismiss();
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        // With nothing highlighted this passes -1, which ChooseRow ignores; the key still counts
        // as used.
        ChooseRow(m_nHot);
        return true;
    case WXK_UP:
    case WXK_DOWN: {
        // Adding nRows - 1 modulo nRows is one step back: with 4 rows, Up from row 0 gives (0 + 3)
        // % 4 = 3.
        const int nStep = nKey == WXK_DOWN ? 1 : nRows - 1;
        // With no highlight the start lies one step before the wanted row: with 4 rows Down starts
        // at 3 and reaches 0, Up starts at 0 and reaches 3.
        int nRow = m_nHot < 0 ? (nKey == WXK_DOWN ? nRows - 1 : 0) : m_nHot;
        // At most one full round, so the search ends even when no row is enabled; the test after
        // it then leaves the highlight alone.
        for (int n = 0; n < nRows; ++n) {
            nRow = (nRow + nStep) % nRows;
            if (m_aEntries[size_t(nRow)].bEnabled)
                break;
        }
        if (nRows > 0 && m_aEntries[size_t(nRow)].bEnabled && nRow != m_nHot) {
            m_nHot = nRow;
            Refresh();
        }
        return true;
    }
    default:
        break;
    }
    if (nKey > 0 && nKey < 128 && wxIsalnum(nKey)) {
        for (int i = 0; i < nRows; ++i) {
            const wxString& strLabel = m_aEntries[size_t(i)].strLabel;
            const int nMark = strLabel.Find('&');
            // The letter after the first "&" counts, in either case: "f" chooses "&Fold". A
            // disabled row is passed over, so a later row with the same letter can still match.
            if (nMark != wxNOT_FOUND && size_t(nMark) + 1 < strLabel.length() &&
                wxToupper(strLabel[size_t(nMark) + 1]) == wxToupper(nKey) && m_aEntries[size_t(i)].bEnabled) {
                ChooseRow(i);
                return true;
            }
        }
    }
    // The key was not used, so the window that has the focus can handle it itself.
    return false;
}
