#pragma once

#include <wx/dialog.h>

#include <array>

// " Suit selection": the small modeless pop-up beside a range editor's "&Suits" button that restricts a
// matrix click to chosen suit pairs. A 4 x 4 grid of pair buttons (row = suit of the second card, column
// = suit of the first card, suit 0 diamonds, 1 hearts, 2 spades, 3 clubs), all ticked on opening, and five
// group buttons (all pairs with a diamond, heart, spade or club, and all 16). A press on a pair flips it;
// dragging on gives every pair passed over the same state. Escape or the close box posts
// WM_SUITS_POPUP_CLOSED to the owner, which destroys the pop-up. It owns no range.
class CSuitsDialogWindow : public wxDialog
{
  public:
    enum
    {
        IDC_SUITS_DIAMONDS = 1442,
        IDC_SUITS_HEARTS = 1443,
        IDC_SUITS_SPADES = 1444,
        IDC_SUITS_CLUBS = 1445,
        IDC_SUITS_ALL = 1446,
    };
    // The control id of grid button (row, column); 1435 is not used.
    static int GetPairId(int nRow, int nColumn);

    explicit CSuitsDialogWindow(wxWindow* pOwner);
    ~CSuitsDialogWindow() override;

    // Wanted top-left corner in screen pixels (-1: not placed), set before Create.
    int m_nPosX = -1;
    int m_nPosY = -1;
    // Creates and shows the window; a corner beyond the virtual screen's right or bottom edge is pulled
    // back so that the window ends at most one pixel beyond it.
    bool Create();

    // A pop-up of pOwner created and shown with its top-left corner right of the button's top-right
    // corner; null when it could not be created.
    static CSuitsDialogWindow* OpenBeside(wxWindow* pOwner, const wxWindow* pButton);
    // Moves the pop-up back beside the button (the owner moved).
    void MoveBeside(const wxWindow* pButton);

    // The tick of (row, column); false outside 0..3.
    bool IsSuitComboChecked(int nRow, int nColumn) const;
    bool AreAllSuitCombosChecked() const;
    // All sixteen ticks, [row][column].
    void CopyTicks(bool abTicks[4][4]) const;

  private:
    class CPairButton;
    void FocusOwner();
    // While its owner's window or the pop-up itself is active, the pop-up stays in the window manager's
    // layer above the normal windows: raised with a modal owner, a window manager stacks that owner above
    // the owner's own pop-ups. It leaves that layer when the user works in another window.
    void OnActivateChange(wxActivateEvent& event);
    void KeepAboveWhileActive();
    wxWindow* m_pOwnerTop = nullptr;
    void OnGroup(wxCommandEvent& event);
    void OnPairMouse(wxMouseEvent& event);
    void OnEscape(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    CPairButton* PairAt(const wxPoint& ptScreen) const;

    wxWindow* m_pOwner;
    std::array<std::array<CPairButton*, 4>, 4> m_pPairs{};
    bool m_bMouseDown = false;
    int m_nPaintState = -1; // the tick being painted by a drag; -1 none
};
