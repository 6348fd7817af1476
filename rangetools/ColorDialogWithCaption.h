#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <array>

class wxPanel;
class wxSpinCtrl;

// The program's colour picker: a grid of basic colours, red, green and blue fields and a preview, with a
// caption of its own and an optional position next to the control that opened it. Placed at (m_nX, m_nY)
// (screen pixels; -1 in either leaves it where it opens) as its top-left corner, or with m_bAbove as its
// bottom-left corner; it is then kept inside the virtual screen on the right and at the bottom (top with
// m_bAbove): a dialog that would pass the edge is moved so that it ends one pixel past it. The left edge
// is not tested.
class CColorDialogWithCaption : public CBrantelDialogBase
{
  public:
    // Control ids: the three colour fields, the preview and the first of the basic colours.
    enum
    {
        IDC_COLOR_RED = 706,
        IDC_COLOR_GREEN = 707,
        IDC_COLOR_BLUE = 708,
        IDC_COLOR_PREVIEW = 709,
        IDC_BASIC_FIRST = 720,
    };
    static constexpr int kBasicColorCount = 48;

    CColorDialogWithCaption(COLORREF crInitial, wxWindow* pParent, CWindowContext& context);

    // Places the dialog (see above), sets the caption, runs it: IDOK or IDCANCEL.
    int DoModal() override;

    // The chosen colour (the initial one until the user changes it).
    COLORREF GetColor() const { return m_crColor; }
    void SetColor(COLORREF cr);

    // The colour of the three fields.
    bool TransferDataFromWindow() override;

    // Where a dialog of the size lands for the requested point inside the virtual screen (see above).
    static wxPoint PlaceInScreen(const wxPoint& requested, const wxSize& size, const wxRect& rcScreen,
                                 bool bAbove);

    wxString m_strCaption; // empty: "Color"
    int m_nX = -1;
    int m_nY = -1;
    bool m_bAbove = false;

  private:
    CWindowContext& m_context;
    void CreateControls();
    void OnField(wxCommandEvent& event);
    void ShowColor();

    COLORREF m_crColor;
    wxSpinCtrl* m_pRed = nullptr;
    wxSpinCtrl* m_pGreen = nullptr;
    wxSpinCtrl* m_pBlue = nullptr;
    wxPanel* m_pPreview = nullptr;
    bool m_bShowing = false;
};

// Opens the picker with the caption and the colour, just below pControl (its left and bottom edges);
// true with the chosen colour in crColor after OK, false (crColor unchanged) after Cancel.
bool ChooseColorBelow(wxWindow* pParent, CWindowContext& context, wxWindow* pControl,
                      const wxString& strCaption, COLORREF& crColor);
