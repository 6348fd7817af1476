#pragma once

#include "common/ui/Colors.h"
#include "controls/ControlDrawing.h"
#include "controls/model/MatrixCellModel.h"

#include <wx/control.h>

#include <array>

class CFontContainer;
class CHandRangeBase;
class CRangeWithGroups;
class wxDC;
class wxFont;

// One cell of the 13 x 13 hand matrix. It stands for the hand class at (row, column) (rank indices
// 0 = A ... 12 = 2: a pair on the diagonal, suited above it, offsuit below it) and paints, at every
// repaint, what the grouped range holds of the class: the glossy colour of the hand type, the bars of the
// range's groups, a rounded frame whose colours tell whether the class is selected, the class text and an
// optional number in the lower right corner. The cell keeps no copy of range data; the ranges belong to
// the owner and must outlive the cell. A right click sends WM_CARD_BUTTON_RCLICK (wParam 0, lParam 0)
// through the owner chain.
//
// The drawing options (drawing method and direction, text method and colours, background colour) come
// from the cell's drawing at every paint; the fonts from GetMatrixFont of its font cache.
class COwnerDrawButton : public wxControl, public CHandedDrawing
{
  public:
    // The cell of a grouped range (range windows, colour-theme previews). pRange2 and pWeightColors (the
    // application's 1326 weight colours) are kept for the owner; the drawing does not read them.
    COwnerDrawButton(const CControlDrawing& drawing, int nRow, int nColumn, CRangeWithGroups* pGroupedRange,
                     CHandRangeBase* pRange2, const COLORREF* pWeightColors);
    // The cell of a plain range: it shows pRange (pRange2 while the card-removal display is on) as one
    // group.
    COwnerDrawButton(const CControlDrawing& drawing, int nRow, int nColumn, CHandRangeBase* pRange,
                     CHandRangeBase* pRange2, const COLORREF* pWeightColors);

    // Creates the window (the preview dialogs use 29 x 29 pixels).
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size);

    // Paints the cell into rc: off screen, then copied once. Tests call it on a memory DC.
    void Draw(wxDC& dc, const wxRect& rc);

    // Class.
    void SetHandClass(int nRow, int nColumn); // rebuilds colours and text; does not repaint
    void GetHandClass(int* pRow, int* pColumn) const;
    const wxString& GetHandClassText() const { return m_strHandClass; }

    // Looks. Unless stated otherwise they only store; the owner repaints.
    void SetColorTheme(const MatrixTheme& theme); // repaints
    const MatrixTheme& GetColorTheme() const { return m_crTheme; }
    COLORREF GetBaseColor() const; // the theme's selected colour of the hand type
    void SetDisplayOptions(bool bCardRemovalEffect, int nShowCombos);
    void SetHighlightRange(CHandRangeBase* pRange) { m_pHighlightRange = pRange; } // null: off
    CHandRangeBase* GetHighlightRange() const { return m_pHighlightRange; }
    void SetDisabled(bool bDisabled) { m_bDisabled = bDisabled; }
    void SetHidden(bool bHidden) { m_bHidden = bHidden; }
    bool IsHidden() const { return m_bHidden; }
    void SetSoloGroup(int nGroup) { m_nSoloGroup = nGroup; }
    void ClearSoloGroup() { m_nSoloGroup = -1; }
    void SetHot(bool bRedraw);
    void ClearHot(bool bRedraw);
    bool IsHot() const { return m_bHot; }
    void SetForcedState(int nState, bool bRedraw); // a MatrixDisplayState
    void ClearForcedState(bool bRedraw);

    // The figures of the latest paint (for the owner's tooltips and for tests).
    const MatrixCellFigures& GetLastFigures() const { return m_lastFigures; }

    // Makes the cell reachable from the keyboard as part of its matrix (the cells of one parent): Tab enters
    // the matrix at its first (Shift+Tab at its last) cell and leaves it from any cell, the arrow keys move
    // over it, a dotted frame shows the focus, and Space acts as a left click on the cell (a press and a
    // release at its middle, sent to the handlers the owner bound). Screen readers read every cell as a
    // table cell named by its class ("AKs") whether or not this is called. Called before Create.
    void EnableKeyboard();
    bool AcceptsFocusFromKeyboard() const override
    {
        return m_bKeyboard && wxControl::AcceptsFocusFromKeyboard();
    }

    // Compares the class against one reference range (set directly by the owner).
    bool m_bReferenceMode = false;
    CHandRangeBase* m_pReferenceRange = nullptr;

  private:
    void Init(int nRow, int nColumn);
    void BuildStateColors();
    void Repaint();
    COLORREF Hover(COLORREF cr) const;
    void DrawFrame(wxDC& dc, const wxRect& rc, COLORREF crLine, COLORREF crOuter, COLORREF crInner) const;
    bool DrawReference(wxDC& dc, const wxRect& rc);
    void OnPaint(wxPaintEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    bool m_bKeyboard = false;
    int m_nRow = 0;
    int m_nColumn = 0;
    bool m_bCardRemovalEffect = false;
    int m_nShowCombos = 0;
    CHandRangeBase* m_pRange = nullptr;
    CHandRangeBase* m_pRange2 = nullptr;
    CHandRangeBase* m_pHighlightRange = nullptr;
    CRangeWithGroups* m_pGroupedRange = nullptr;
    bool m_bDisabled = false;
    bool m_bHidden = false;
    [[maybe_unused]] const COLORREF* m_pWeightColors = nullptr; // kept for the owner, not drawn
    // Colours by brush index: unselected, selected and card-removal colour of the type, marked, disabled.
    std::array<COLORREF, 5> m_crState{};
    wxString m_strHandClass;
    MatrixTheme m_crTheme = GetDefaultMatrixTheme();
    bool m_bHot = false;
    bool m_bForced = false;
    int m_nForcedState = 0;
    int m_nSoloGroup = -1;
    MatrixCellFigures m_lastFigures;
};

// The application's ten matrix fonts: [0]-[4] Arial bold 8 to 12 pixels, [5] MS Sans Serif 11 normal,
// [6]-[9] Arial bold 13, 15, 17, 19 (character heights), from the cache. An index outside 0..9 gives font 5.
const wxFont& GetMatrixFont(CFontContainer& fonts, int nIndex);
