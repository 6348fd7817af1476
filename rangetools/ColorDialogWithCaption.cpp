/*
 * Lets the user pick a colour from a grid of swatches or by red, green and blue fields, and can
 * open next to a given screen position. m_crColor is the state shared by the controls: a swatch
 * sets it through SetColor, which rewrites fields and preview, while an edited field goes through
 * OnField, which updates colour and preview only. Position and caption are applied in DoModal, so
 * they must be set before that call. ChooseColorBelow wraps the whole sequence for a caller that
 * wants the dialog under a control.
 */
#include "rangetools/ColorDialogWithCaption.h"

#include "controls/GridFocus.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/WindowServices.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {
// The basic colours, eight columns and six rows (RGB as 0xRRGGBB for reading; converted below).
constexpr std::array<unsigned, CColorDialogWithCaption::kBasicColorCount> s_aBasicRgb = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF, 0xFF0000, 0xFFFF00,
    0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF, 0x804040, 0xFF8040, 0x00FF00, 0x008080,
    0x004080, 0x8080FF, 0x800040, 0xFF0080, 0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0,
    0x800080, 0x8000FF, 0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF};
constexpr int s_nSwatch = 20;

// COLORREF keeps red in the lowest byte, the reverse of the table: 0xFF8040 becomes RGB(255, 128,
// 64), which is 0x004080FF.
COLORREF BasicColor(int i)
{
    const unsigned rgb = s_aBasicRgb[size_t(i)];
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The test that tells the grid helpers which windows belong to the swatches. It relies on the
// swatches having consecutive ids from IDC_BASIC_FIRST, as CreateControls gives them.
bool IsSwatch(wxWindow* pWindow)
{
    const int nId = pWindow->GetId();
    return nId >= CColorDialogWithCaption::IDC_BASIC_FIRST &&
           nId < CColorDialogWithCaption::IDC_BASIC_FIRST + CColorDialogWithCaption::kBasicColorCount;
}
} // namespace

CColorDialogWithCaption::CColorDialogWithCaption(COLORREF crInitial, wxWindow* pParent,
                                                 CWindowContext& context)
    : CBrantelDialogBase(pParent, "Color"), m_context(context), m_crColor(crInitial & 0xFFFFFF)
{
    // The controls must exist first, since ShowColor writes to the fields and the preview.
    CreateControls();
    ShowColor();
}

void CColorDialogWithCaption::CreateControls()
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);

    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(new wxStaticText(this, wxID_ANY, "&Basic colors:"), 0, wxBOTTOM, 4);
    auto* pGrid = new wxGridSizer(6, 8, 4, 4);
    for (int i = 0; i < kBasicColorCount; ++i) {
        auto* pSwatch = new wxPanel(this, IDC_BASIC_FIRST + i, wxDefaultPosition,
                                    wxSize(s_nSwatch, s_nSwatch), wxBORDER_SUNKEN);
        pSwatch->SetBackgroundColour(ToWxColour(BasicColor(i)));
        pSwatch->SetCursor(wxCursor(wxCURSOR_HAND));
        pSwatch->Bind(wxEVT_LEFT_DOWN, [this, i](wxMouseEvent&) { SetColor(BasicColor(i)); });
        // The swatches are one keyboard stop: arrow keys move over them, Space picks one.
        pSwatch->Bind(wxEVT_KEY_DOWN, [this, i, pSwatch](wxKeyEvent& event) {
            const int nKey = event.GetKeyCode();
            const int nDx = nKey == WXK_LEFT ? -1 : nKey == WXK_RIGHT ? 1 : 0;
            const int nDy = nKey == WXK_UP ? -1 : nKey == WXK_DOWN ? 1 : 0;
            // Tab is tested before the modifiers because Shift+Tab, which leaves the grid
            // backwards, would otherwise be caught by HasAnyModifiers and passed on.
            if (nKey == WXK_TAB && !event.ControlDown() && !event.AltDown())
                LeaveGrid(pSwatch, !event.ShiftDown(), IsSwatch);
            else if (event.HasAnyModifiers())
                event.Skip();
            else if (nKey == WXK_SPACE)
                SetColor(BasicColor(i));
            else if (nDx != 0 || nDy != 0) {
                // Without a neighbour in that direction the focus stays where it is, and the key
                // is still used up.
                if (wxWindow* pNext = FindGridNeighbour(pSwatch, nDx, nDy, IsSwatch))
                    pNext->SetFocus();
            } else
                event.Skip();
        });
        pSwatch->Bind(wxEVT_PAINT, [pSwatch](wxPaintEvent&) {
            // The paint DC is created even when no focus frame is drawn, because a paint handler
            // has to create one to mark the area as painted.
            wxPaintDC dc(pSwatch);
            if (pSwatch->HasFocus())
                wxRendererNative::Get().DrawFocusRect(pSwatch, dc, pSwatch->GetClientRect().Deflate(1), 0);
        });
        // The focus frame depends on HasFocus at paint time, so a swatch has to be repainted when
        // it gains or loses the focus.
        RepaintOnFocusChange(pSwatch);
        SetAccessibleRole(pSwatch, "table cell");
        const COLORREF cr = BasicColor(i);
        // A swatch has no text of its own, so its channel values serve as the name for screen
        // readers.
        SetAccessibleName(pSwatch, wxString::Format("Red %d, green %d, blue %d", GetRValue(cr), GetGValue(cr),
                                                    GetBValue(cr)));
        pGrid->Add(pSwatch);
    }
    pLeft->Add(pGrid);
    pColumns->Add(pLeft, 0, wxALL, 8);

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    m_pPreview = new wxPanel(this, IDC_COLOR_PREVIEW, wxDefaultPosition, wxSize(96, 64), wxBORDER_SUNKEN);
    // The preview only shows the colour, so it is no stop for the Tab key.
    m_pPreview->DisableFocusFromKeyboard();
    pRight->Add(new wxStaticText(this, wxID_ANY, "Color:"), 0, wxBOTTOM, 4);
    pRight->Add(m_pPreview, 0, wxEXPAND | wxBOTTOM, 8);
    auto* pFields = new wxFlexGridSizer(2, 4, 6);
    const auto addField = [&](int nId, const char* pszLabel) {
        pFields->Add(new wxStaticText(this, wxID_ANY, pszLabel), 0, wxALIGN_CENTER_VERTICAL);
        auto* pField = new wxSpinCtrl(this, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 0, 255, 0);
        pFields->Add(pField);
        // Both events are needed: the spin event reports the arrows, the text event a number being
        // typed.
        pField->Bind(wxEVT_SPINCTRL, &CColorDialogWithCaption::OnField, this);
        pField->Bind(wxEVT_TEXT, &CColorDialogWithCaption::OnField, this);
        return pField;
    };
    m_pRed = addField(IDC_COLOR_RED, "&Red:");
    m_pGreen = addField(IDC_COLOR_GREEN, "&Green:");
    m_pBlue = addField(IDC_COLOR_BLUE, "Bl&ue:");
    pRight->Add(pFields);
    pColumns->Add(pRight, 0, wxALL, 8);

    pSizer->Add(pColumns);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(pSizer);
}

void CColorDialogWithCaption::SetColor(COLORREF cr)
{
    m_crColor = cr & 0xFFFFFF;
    ShowColor();
}

void CColorDialogWithCaption::ShowColor()
{
    // SetValue can raise the field events. Without the flag, going from black to 10, 20, 30 could
    // run OnField after the red field alone, store 10, 0, 0 and so lose the new green and blue
    // before they are shown.
    m_bShowing = true;
    m_pRed->SetValue(GetRValue(m_crColor));
    m_pGreen->SetValue(GetGValue(m_crColor));
    m_pBlue->SetValue(GetBValue(m_crColor));
    m_bShowing = false;
    m_pPreview->SetBackgroundColour(ToWxColour(m_crColor));
    m_pPreview->Refresh();
}

void CColorDialogWithCaption::OnField(wxCommandEvent&)
{
    if (m_bShowing)
        return;
    // The fields are not written back here, as that would disturb the number the user is typing.
    m_crColor = RGB(m_pRed->GetValue(), m_pGreen->GetValue(), m_pBlue->GetValue());
    m_pPreview->SetBackgroundColour(ToWxColour(m_crColor));
    m_pPreview->Refresh();
}

bool CColorDialogWithCaption::TransferDataFromWindow()
{
    // Read from the fields once more, so that the result on OK is what they hold at that moment.
    m_crColor = RGB(m_pRed->GetValue(), m_pGreen->GetValue(), m_pBlue->GetValue());
    return true;
}

wxPoint CColorDialogWithCaption::PlaceInScreen(const wxPoint& requested, const wxSize& size,
                                               const wxRect& rcScreen, bool bAbove)
{
    // Edges as exclusive coordinates (right = x + width), so "right - w + 1" ends one pixel past it.
    const int nRight = rcScreen.x + rcScreen.width;
    const int nBottom = rcScreen.y + rcScreen.height;
    int x = requested.x, y = requested.y;
    // On a screen 1920 wide, a dialog of width 400 asked for at x = 1700 would end at 2100 and
    // moves to 1521.
    if (x + size.x > nRight)
        x = nRight - size.x + 1;
    // Here y is where the dialog's bottom edge goes. With the screen's top at 0, a height of 300
    // and y = 200, the top would be at -100; y becomes 300 and the dialog starts at 0.
    if (bAbove) {
        if (y - size.y < rcScreen.y)
            y = rcScreen.y + size.y;
        return {x, y - size.y};
    }
    if (y + size.y > nBottom)
        y = nBottom - size.y + 1;
    return {x, y};
}

int CColorDialogWithCaption::DoModal()
{
    // A value of -1 in either coordinate means that no position was asked for, and the dialog is
    // not moved.
    if (m_nX != -1 && m_nY != -1) {
        // The first display's area is the fallback for when the services report an empty virtual
        // screen.
        wxRect rcScreen = wxDisplay(0u).GetGeometry();
        if (const wxRect rcVirtual = m_context.Services().GetVirtualScreen(); !rcVirtual.IsEmpty())
            rcScreen = rcVirtual;
        Move(PlaceInScreen({m_nX, m_nY}, GetSize(), rcScreen, m_bAbove));
    }
    // An empty caption keeps the title given in the constructor.
    if (!m_strCaption.empty())
        SetTitle(m_strCaption);
    return CBrantelDialogBase::DoModal();
}

bool ChooseColorBelow(wxWindow* pParent, CWindowContext& context, wxWindow* pControl,
                      const wxString& strCaption, COLORREF& crColor)
{
    CColorDialogWithCaption dialog(crColor, pParent, context);
    dialog.m_strCaption = strCaption;
    // Without a control the position is not set here.
    if (pControl) {
        const wxRect rc = pControl->GetScreenRect();
        dialog.m_nX = rc.GetLeft();
        // GetBottom is the last pixel row inside the control, so one more is the first row below:
        // a control at y = 100 with height 20 gives 119 + 1 = 120.
        dialog.m_nY = rc.GetBottom() + 1;
    }
    // Any end other than OK leaves the caller's colour as it was.
    if (dialog.DoModal() != IDOK)
        return false;
    crColor = dialog.GetColor();
    return true;
}
