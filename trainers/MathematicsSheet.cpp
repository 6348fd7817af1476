#include "trainers/MathematicsSheet.h"

#include "controls/NativeStyle.h"
#include "platform/ui/ResourceCatalogue.h"
#include "trainers/MathematicsPages.h"
#include "sharedobjects/WindowContext.h"
#include "platform/ui/Screens.h"

#include <wx/app.h>
#include <wx/icon.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>
#include <iterator>

namespace {
constexpr int s_nIcon = 100;
const char* const s_pszSection = "Mathematics";
constexpr int s_nBorder = 8;
// Room left for the window manager's frame, not known before the sheet is shown.
constexpr int s_nFrameAllowance = 16;
// Room a tab takes beside its caption.
constexpr int s_nTabPadding = 40;
const char* const s_apszTabs[] = {"Foldfrequency",    "Odds and Outs", "Overcards",
                                  "Facing Openraise", "Facing 3Bet",   "Commiting Stack"};

wxWindow* NewPage(wxWindow* pParent, CWindowContext& context, size_t nPage)
{
    switch (nPage) {
    case 0:
        return new CMathematicsPage1(pParent, context.Drawing());
    case 1:
        return new CMathematicsPage2(pParent, context.Drawing());
    case 2:
        return new CMathematicsPage3(pParent, context.Drawing());
    case 3:
        return new CMathematicsPage4(pParent, context.Drawing());
    case 4:
        return new CMathematicsPage5(pParent, context.Drawing());
    default:
        return new CMathematicsPage6(pParent, context.Drawing());
    }
}

// The width of all tabs side by side.
int TabRowWidth(const wxWindow& window)
{
    int nWidth = 0;
    for (const char* pszTab : s_apszTabs)
        nWidth += window.GetTextExtent(pszTab).x + s_nTabPadding;
    return nWidth;
}

// The width of the work area the sheet opens on: that of its owner (the main window without a parent).
int WorkAreaWidth(wxWindow* pParent)
{
    wxWindow* pOwner = pParent ? pParent : wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return GetWorkAreaOf(pOwner).width;
}
} // namespace

CMathematicsSheet::CMathematicsSheet(const wxString& strCaption, wxWindow* pParent, CWindowContext& context,
                                     int nFirstPage)
    : CBrantelDialogBase(pParent, strCaption)
{
    const wxBitmap icon = LoadResourceBitmap(s_nIcon);
    if (icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    // The tabs stand side by side above the pages where the screen's work area holds them all; on a
    // narrower screen (or with larger text) they are stacked at the pages' left, each still whole.
    const int nTabRow = TabRowWidth(*this);
    const bool bTabsAbove = nTabRow + 2 * s_nBorder + s_nFrameAllowance <= WorkAreaWidth(pParent);
    m_pNotebook =
        new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, bTabsAbove ? 0 : wxNB_LEFT);
    for (size_t i = 0; i < std::size(s_apszTabs); ++i)
        m_pNotebook->AddPage(NewPage(m_pNotebook, context, i), s_apszTabs[i]);
    if (!bTabsAbove)
        ShowSideTabCaptionsLevel(m_pNotebook);
    else
        m_pNotebook->SetMinSize(wxSize(std::max(nTabRow, m_pNotebook->GetBestSize().x), -1));
    if (nFirstPage >= 0 && nFirstPage < kPageCount)
        m_pNotebook->SetSelection(static_cast<size_t>(nFirstPage));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pNotebook, 1, wxEXPAND | wxALL, s_nBorder);
    pSizer->Add(CreateButtonRow(BUTTON_CLOSE), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, s_nBorder);
    SetSizerAndFit(pSizer);
    SetPlacementSection(context.Store(), s_pszSection, false);
}
