/*
 * Builds a progress window with a message panel, an animation and a stop button, on top of the
 * base class that owns the window's life. Create hands a builder to CreateWindow, which runs it
 * before it binds the handlers, calls Place and shows the window. AppendText then lengthens the
 * panel's text while the calculation runs.
 */
#include "controls/ProgressDialogGIF.h"

#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

#include <string>

namespace {

constexpr int s_nStopBitmap = 3163;
constexpr const char* s_pszAnimation = "gif/231.gif";

} // namespace

// The drawing is kept by reference and passed to the panel, so it must outlive this object.
CProgressDialogGIF::CProgressDialogGIF(unsigned nCaptionID, const CControlDrawing& drawing)
    : CProgressDialogBase(nCaptionID), m_drawing(drawing)
{
}

bool CProgressDialogGIF::Create(wxWindow* pParent)
{
    return CreateWindow(pParent, false, [this](wxDialog* pWindow) {
        const wxSize sizePanel = pWindow->ConvertDialogToPixels(wxSize(208, 44));
        m_pPanel = new COwnerdrawedStatic(pWindow, m_drawing, IDC_PROGRESS_PANEL, wxString(),
                                          wxDefaultPosition, sizePanel);
        m_pPanel->m_bBorder = true;
        m_pPanel->m_bCenterVertically = false;
        m_pPanel->SetMinSize(sizePanel);
        m_pPicture = new wxAnimationCtrl(pWindow, IDC_PROGRESS_PICTURE, wxNullAnimation);
        std::string strBytes;
        if (FindResourceFile(s_pszAnimation, strBytes)) {
            // The stream reads the bytes of strBytes in place, so the string has to live until
            // Load returns.
            wxMemoryInputStream stream(strBytes.data(), strBytes.size());
            wxAnimation animation;
            if (animation.Load(stream) && animation.IsOk()) {
                m_pPicture->SetAnimation(animation);
                m_pPicture->Play();
            }
        }
        // The id ties the button to the cancel handler that CreateWindow binds after the builder.
        auto* pStop = new wxButton(pWindow, IDC_PROGRESS_STOP, "&Stop");
        const wxBitmap bmpStop = LoadResourceBitmapMasked(s_nStopBitmap);
        if (bmpStop.IsOk())
            pStop->SetBitmap(bmpStop);
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(m_pPicture, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 12);
        pRow->Add(pStop, 0, wxALIGN_CENTRE_VERTICAL);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pPanel, 1, wxEXPAND | wxALL, 6);
        pSizer->Add(pRow, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 6);
        pWindow->SetSizerAndFit(pSizer);
    });
}

void CProgressDialogGIF::Place()
{
    if (!m_bPlaceBottomRight)
        return;
    const wxSize size = m_pWindow->GetSize();
    const int nDisplay = wxDisplay::GetFromWindow(m_pWindow);
    // Falls back to display 0 when the window lies on none.
    const wxRect rcWork = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    int x = m_nPlaceX, y = m_nPlaceY;
    const int nRight = rcWork.GetRight() + 1, nBottom = rcWork.GetBottom() + 1;
    // With a right edge of 1920, a width of 300 and x = 1800, x becomes 1621 and the window spans
    // 1321 to 1621.
    if (x + size.x > nRight)
        x = nRight - size.x + 1;
    if (y + size.y > nBottom)
        y = nBottom - size.y + 1;
    MoveTo(x - size.x, y - size.y);
}

void CProgressDialogGIF::AppendText(const wxString& strText)
{
    // m_pPanel keeps its value after the window is destroyed; m_pWindow, then null, is what stops
    // the access.
    if (m_pPanel && m_pWindow)
        m_pPanel->SetLabel(m_pPanel->GetLabel() + strText);
}
