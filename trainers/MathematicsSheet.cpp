#include "trainers/MathematicsSheet.h"

#include "platform/ui/ResourceCatalogue.h"
#include "trainers/MathematicsPages.h"
#include "sharedobjects/WindowContext.h"

#include <wx/icon.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {
constexpr int s_nIcon = 100;
const char* const s_pszSection = "Mathematics";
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
    m_pNotebook = new wxNotebook(this, wxID_ANY);
    m_pNotebook->AddPage(new CMathematicsPage1(m_pNotebook, context.Drawing()), "Foldfrequency");
    m_pNotebook->AddPage(new CMathematicsPage2(m_pNotebook, context.Drawing()), "Odds and Outs");
    m_pNotebook->AddPage(new CMathematicsPage3(m_pNotebook, context.Drawing()), "Overcards");
    m_pNotebook->AddPage(new CMathematicsPage4(m_pNotebook, context.Drawing()), "Facing Openraise");
    m_pNotebook->AddPage(new CMathematicsPage5(m_pNotebook, context.Drawing()), "Facing 3Bet");
    m_pNotebook->AddPage(new CMathematicsPage6(m_pNotebook, context.Drawing()), "Commiting Stack");
    // Room for every tab side by side.
    int nTabs = 0;
    for (size_t i = 0; i < m_pNotebook->GetPageCount(); ++i)
        nTabs += GetTextExtent(m_pNotebook->GetPageText(i)).x + 40;
    m_pNotebook->SetMinSize(wxSize(std::max(nTabs, m_pNotebook->GetBestSize().x), -1));
    if (nFirstPage >= 0 && nFirstPage < kPageCount)
        m_pNotebook->SetSelection(static_cast<size_t>(nFirstPage));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pNotebook, 1, wxEXPAND | wxALL, 8);
    pSizer->Add(CreateButtonRow(BUTTON_CLOSE), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pSizer);
    SetPlacementSection(context.Store(), s_pszSection, false);
}
