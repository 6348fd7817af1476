/*
 * Lets the user tick suit pairs in a small grid that the owner then reads through
 * IsSuitComboChecked, AreAllSuitCombosChecked or CopyTicks. The ticks live in the pair buttons,
 * while the dialog handles their mouse events, because one drag can cross several buttons.
 * OpenBeside sets the wanted corner before Create, which builds the controls, places the window
 * and ties it to the owner's activation. After a click the focus goes back to the owner, and
 * closing only posts a message, so the owner decides when the window dies.
 */
#include "rangetools/SuitsDialogWindow.h"

#include "controls/WindowGroup.h"

#include "platform/ui/PrivateMessages.h"
#include "platform/ui/Screens.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace {

// The index is the suit number used throughout: grid row, grid column, colour and offset of the
// group button's id. Reordering one of these means reordering them all.
const wchar_t* const s_aSuitSymbols[4] = {L"\u2666", L"\u2665", L"\u2660", L"\u2663"};
const wxColour s_aSuitColours[4] = {wxColour(0, 0, 200), wxColour(200, 0, 0), wxColour(0, 0, 0),
                                    wxColour(0, 128, 0)};

} // namespace

// One suit-pair button: the first card's suit symbol, then the second's, on white while ticked and on grey
// with faded symbols while not.
class CSuitsDialogWindow::CPairButton : public wxWindow
{
  public:
    CPairButton(wxWindow* pParent, int nRow, int nColumn)
        : wxWindow(pParent, GetPairId(nRow, nColumn), wxDefaultPosition, wxSize(44, 28), wxBORDER_SIMPLE),
          m_nRow(nRow), m_nColumn(nColumn)
    {
        // wxAutoBufferedPaintDC needs this style; the background is then not erased first, and
        // Draw must fill the whole rectangle itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            Draw(dc, wxRect(GetClientSize()));
        });
    }

    void Draw(wxDC& dc, const wxRect& rect)
    {
        dc.SetBrush(wxBrush(m_bChecked ? *wxWHITE : wxColour(0xC8, 0xC8, 0xC8)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
        wxFont font = GetFont();
        font.SetPointSize(font.GetPointSize() + 2);
        dc.SetFont(font);
        // The column is the first card's suit, so it is drawn on the left.
        const int aSuits[2] = {m_nColumn, m_nRow};
        // Every button is centred by the width of two diamonds, so the left symbol starts at the
        // same place whatever the pair.
        int x = rect.x + (rect.width - dc.GetTextExtent(L"\u2666\u2666").x) / 2;
        for (int nSuit : aSuits) {
            const wxString strSymbol(s_aSuitSymbols[nSuit]);
            dc.SetTextForeground(m_bChecked ? s_aSuitColours[nSuit] : wxColour(0x90, 0x90, 0x90));
            const wxSize size = dc.GetTextExtent(strSymbol);
            dc.DrawText(strSymbol, x, rect.y + (rect.height - size.y) / 2);
            x += size.x;
        }
    }

    void SetChecked(bool bChecked)
    {
        if (m_bChecked != bChecked) {
            m_bChecked = bChecked;
            Refresh();
        }
    }

    const int m_nRow;
    const int m_nColumn;
    bool m_bChecked = true;
};

int CSuitsDialogWindow::GetPairId(int nRow, int nColumn)
{
    // Row 2, column 1 gives 1434; row 2, column 2 would give 1435 and becomes 1436. The last
    // button, row 3, column 3, gets 1441, just below IDC_SUITS_DIAMONDS.
    const int nId = 1425 + nRow * 4 + nColumn;
    return nId >= 1435 ? nId + 1 : nId; // 1435 is left out
}

CSuitsDialogWindow::CSuitsDialogWindow(wxWindow* pOwner) : m_pOwner(pOwner) {}

CSuitsDialogWindow::~CSuitsDialogWindow()
{
    // The handler was bound on a window that can outlive the pop-up, so it is taken off here. The
    // pointer is null when Create bound nothing.
    if (m_pOwnerTop)
        m_pOwnerTop->Unbind(wxEVT_ACTIVATE, &CSuitsDialogWindow::OnActivateChange, this);
}

void CSuitsDialogWindow::OnActivateChange(wxActivateEvent& event)
{
    // Lets each window's own activation handling run as well.
    event.Skip();
    // Both windows have told their change once the events are handled.
    CallAfter(&CSuitsDialogWindow::KeepAboveWhileActive);
}

void CSuitsDialogWindow::KeepAboveWhileActive()
{
    auto* pOwnerTop = dynamic_cast<wxTopLevelWindow*>(m_pOwnerTop);
    const bool bAbove = IsActive() || (pOwnerTop && pOwnerTop->IsActive());
    // The style is touched only when it has to change, since activation events come in pairs as
    // the user moves between the two windows.
    if (HasFlag(wxSTAY_ON_TOP) != bAbove)
        SetWindowStyleFlag(bAbove ? GetWindowStyleFlag() | wxSTAY_ON_TOP
                                  : GetWindowStyleFlag() & ~wxSTAY_ON_TOP);
}

CSuitsDialogWindow* CSuitsDialogWindow::OpenBeside(wxWindow* pOwner, const wxWindow* pButton)
{
    auto* pPopup = new CSuitsDialogWindow(pOwner);
    const wxRect button = pButton->GetScreenRect();
    // GetRight is the button's last pixel column, so the pop-up starts one further. Both
    // coordinates must be set before Create, which reads them.
    pPopup->m_nPosX = button.GetRight() + 1;
    pPopup->m_nPosY = button.y;
    if (!pPopup->Create()) {
        pPopup->Destroy();
        return nullptr;
    }
    // The owner may run modally; the pop-up still takes the mouse, and stays above its owner.
    PutIntoOwnWindowGroup(pPopup);
    KeepAboveOwner(pPopup, pOwner);
    return pPopup;
}

void CSuitsDialogWindow::MoveBeside(const wxWindow* pButton)
{
    const wxRect button = pButton->GetScreenRect();
    Move(button.GetRight() + 1, button.y);
}

bool CSuitsDialogWindow::Create()
{
    if (!wxDialog::Create(m_pOwner, 253, " Suit selection", wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxCLOSE_BOX))
        return false;
    SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pGroups = new wxBoxSizer(wxHORIZONTAL);
    const wxString astrGroups[5] = {s_aSuitSymbols[0], s_aSuitSymbols[1], s_aSuitSymbols[2],
                                    s_aSuitSymbols[3], "All"};
    for (int i = 0; i < 5; ++i) {
        // The ids run on from IDC_SUITS_DIAMONDS in suit order; OnGroup subtracts that base to
        // find the suit, and the fifth button becomes 4.
        auto* pButton = new wxButton(this, IDC_SUITS_DIAMONDS + i, astrGroups[i], wxDefaultPosition,
                                     wxDefaultSize, wxBU_EXACTFIT);
        if (i < 4)
            pButton->SetForegroundColour(s_aSuitColours[i]);
        pGroups->Add(pButton, 0, wxRIGHT, 2);
    }
    pSizer->Add(pGroups, 0, wxALL, 4);
    pSizer->Add(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 1)), 0,
                wxEXPAND | wxLEFT | wxRIGHT, 4);
    auto* pGrid = new wxGridSizer(4, 4, 2, 2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* pPair = new CPairButton(this, r, c);
            pPair->Bind(wxEVT_LEFT_DOWN, &CSuitsDialogWindow::OnPairMouse, this);
            pPair->Bind(wxEVT_MOTION, &CSuitsDialogWindow::OnPairMouse, this);
            pPair->Bind(wxEVT_LEFT_UP, &CSuitsDialogWindow::OnPairMouse, this);
            // The array only refers to the buttons; as child windows they belong to the dialog.
            // The tick queries follow these pointers without a check, so they need a successful
            // Create first.
            m_pPairs[size_t(r)][size_t(c)] = pPair;
            pGrid->Add(pPair);
        }
    pSizer->Add(pGrid, 0, wxALL, 4);
    SetSizerAndFit(pSizer);
    // Wide enough for its whole title beside the window manager's buttons.
    const int nTitle = GetTextExtent(GetTitle()).x + 120;
    if (GetSize().x < nTitle)
        SetSize(nTitle, -1);
    Bind(wxEVT_BUTTON, &CSuitsDialogWindow::OnGroup, this, IDC_SUITS_DIAMONDS, IDC_SUITS_ALL);
    Bind(wxEVT_BUTTON, &CSuitsDialogWindow::OnEscape, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CSuitsDialogWindow::OnClose, this);
    SetEscapeId(wxID_CANCEL);
    // There is no Cancel button for Escape to press: Escape cancels the pop-up itself.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        OnEscape(cancel);
    });

    if (m_nPosX != -1 && m_nPosY != -1) {
        const wxRect screen = GetVirtualScreenRect();
        const wxSize size = GetSize();
        int x = m_nPosX, y = m_nPosY;
        // With the screen's last column at 1919 and a width of 200, a wanted x of 1801 would end
        // beyond it; x becomes 1721 and the window covers columns 1721 to 1920.
        if (x + size.x > screen.GetRight() + 1)
            x = screen.GetRight() + 1 - size.x + 1;
        if (y + size.y > screen.GetBottom() + 1)
            y = screen.GetBottom() + 1 - size.y + 1;
        Move(x, y);
    }
    // Opened from its owner, which is active then.
    m_pOwnerTop = m_pOwner ? wxGetTopLevelParent(m_pOwner) : nullptr;
    if (m_pOwnerTop && m_pOwnerTop != this) {
        SetWindowStyleFlag(GetWindowStyleFlag() | wxSTAY_ON_TOP);
        m_pOwnerTop->Bind(wxEVT_ACTIVATE, &CSuitsDialogWindow::OnActivateChange, this);
        Bind(wxEVT_ACTIVATE, &CSuitsDialogWindow::OnActivateChange, this);
    } else {
        m_pOwnerTop = nullptr;
    }
    Show();
    // Queued on the owner, so the focus moves after the events already pending from showing the
    // window. The lambda holds the owner and not the pop-up, which may be gone by then.
    if (m_pOwner)
        m_pOwner->CallAfter([pOwner = m_pOwner] { pOwner->SetFocus(); });
    return true;
}

bool CSuitsDialogWindow::IsSuitComboChecked(int nRow, int nColumn) const
{
    if (nRow < 0 || nRow > 3 || nColumn < 0 || nColumn > 3)
        return false;
    return m_pPairs[size_t(nRow)][size_t(nColumn)]->m_bChecked;
}

bool CSuitsDialogWindow::AreAllSuitCombosChecked() const
{
    for (const auto& row : m_pPairs)
        for (const CPairButton* pPair : row)
            if (!pPair->m_bChecked)
                return false;
    return true;
}

void CSuitsDialogWindow::OnGroup(wxCommandEvent& event)
{
    // A suit's group is its row plus its column: seven buttons, as the pair of that suit with
    // itself lies in both but is collected once.
    const int nSuit = event.GetId() - IDC_SUITS_DIAMONDS; // 4 = all
    std::vector<CPairButton*> group;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (nSuit == 4 || r == nSuit || c == nSuit)
                group.push_back(m_pPairs[size_t(r)][size_t(c)]);
    bool bAll = true;
    for (const CPairButton* pPair : group)
        bAll = bAll && pPair->m_bChecked;
    // One unticked member is enough to tick the whole group; only a fully ticked group is cleared.
    // With six of seven ticked, the first click ticks the seventh and the second click clears all
    // seven.
    for (CPairButton* pPair : group)
        pPair->SetChecked(!bAll);
    FocusOwner();
}

CSuitsDialogWindow::CPairButton* CSuitsDialogWindow::PairAt(const wxPoint& ptScreen) const
{
    // Null in the gaps between the buttons and outside the grid, so a drag through such places
    // changes nothing.
    for (const auto& row : m_pPairs)
        for (CPairButton* pPair : row)
            if (pPair->GetScreenRect().Contains(ptScreen))
                return pPair;
    return nullptr;
}

void CSuitsDialogWindow::OnPairMouse(wxMouseEvent& event)
{
    auto* pWindow = static_cast<wxWindow*>(event.GetEventObject());
    // During a drag the captured button keeps receiving the events, with positions relative to
    // itself. Screen coordinates are needed to find the button actually under the pointer.
    const wxPoint ptScreen = pWindow->ClientToScreen(event.GetPosition());
    CPairButton* pPair = PairAt(ptScreen);
    if (event.LeftDown()) {
        if (pPair) {
            pPair->SetChecked(!pPair->m_bChecked);
            // The state the pressed pair has just taken is the one the drag paints: pressing a
            // ticked pair makes the drag clear the others.
            m_nPaintState = pPair->m_bChecked ? 1 : 0;
        }
        m_bMouseDown = true;
        // Without the capture, motion and release would go to whichever window lies under the
        // pointer.
        pWindow->CaptureMouse();
    } else if (event.Dragging() && m_bMouseDown) {
        // Pairs already in the painted state are left alone, so moving back and forth over a
        // button does not flip it again.
        if (pPair && m_nPaintState >= 0 && pPair->m_bChecked != (m_nPaintState == 1)) {
            pPair->SetChecked(m_nPaintState == 1);
        }
    } else if (event.LeftUp()) {
        if (pWindow->HasCapture())
            pWindow->ReleaseMouse();
        if (pPair) {
            m_nPaintState = -1;
            FocusOwner();
        }
        m_bMouseDown = false;
    }
}

void CSuitsDialogWindow::CopyTicks(bool abTicks[4][4]) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            abTicks[r][c] = IsSuitComboChecked(r, c);
}

void CSuitsDialogWindow::FocusOwner()
{
    // The keys go back to the range window. Not to a modal one: focusing it would leave the pop-up
    // without mouse input until the modal run ends.
    const auto* pDialog = m_pOwner ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(m_pOwner)) : nullptr;
    if (m_pOwner && !(pDialog && pDialog->IsModal()))
        m_pOwner->SetFocus();
}

void CSuitsDialogWindow::OnEscape(wxCommandEvent&)
{
    // Posted, so that the owner can destroy the pop-up after this handler has returned.
    if (m_pOwner)
        PostPrivateMessage(m_pOwner, WM_SUITS_POPUP_CLOSED);
}

// The event is not skipped, so the default close handling does not run and the window stays until
// the owner removes it.
void CSuitsDialogWindow::OnClose(wxCloseEvent&)
{
    if (m_pOwner)
        PostPrivateMessage(m_pOwner, WM_SUITS_POPUP_CLOSED);
}
