/*
 * Offers the board categories in a pop-up list and leaves the chosen row in m_nSelected.
 * OnInitDialog fills the list in the order of the pool, so a row number is also an index into the
 * pool. OnSelect follows the highlight, while a double-click and the loss of activation both end
 * the dialog with IDOK; m_bEnding lets only the first of them do so.
 */
#include "app/CategoryDialog.h"

#include "app/BrantelApp.h"
#include "controls/OwnerdrawedListBox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/BoardManagerCategoriesPool.h"

#include <wx/sizer.h>

namespace {
constexpr int kListWidth = 200;
constexpr int kListHeight = 240;
} // namespace

// The display form of a category: user-defined names carry a trailing degree sign.
wxString CategoryDisplayName(const CBoardManagerCategoriesPoolEntry& entry)
{
    return ToWx(entry.GetName()) + (entry.m_bUserdefined ? wxString::FromUTF8("\xC2\xB0") : wxString());
}

CCategoryDialog::CCategoryDialog(wxWindow* pParent, const CControlDrawing& drawing)
    : CBrantelDialogBase(pParent, wxString(), wxBORDER_SIMPLE, 271)
{
    m_pList = new COwnerdrawedListBox(this, drawing, IDC_CATEGORY_LIST, wxDefaultPosition,
                                      wxSize(kListWidth, kListHeight), wxBORDER_SIMPLE | wxVSCROLL);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pList, 1, wxEXPAND);
    SetSizerAndFit(pSizer);
    Bind(wxEVT_INIT_DIALOG, &CCategoryDialog::OnInitDialog, this);
    m_pList->Bind(wxEVT_LISTBOX, &CCategoryDialog::OnSelect, this);
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, &CCategoryDialog::OnDoubleClick, this);
    Bind(wxEVT_ACTIVATE, &CCategoryDialog::OnActivate, this);
}

void CCategoryDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    // Emptied first, so that showing the same dialog again does not list the categories twice.
    m_pList->Clear();
    if (const CBrantelApp* pApp = GetBrantelApp(); pApp && pApp->m_pBoardManagerCategoriesPool) {
        const CBoardManagerCategoriesPool& pool = *pApp->m_pBoardManagerCategoriesPool;
        for (int i = 0; i < pool.GetSize(); ++i)
            m_pList->Append(CategoryDisplayName(*pool.GetAt(i)));
    }
    // An index outside the list, such as any index when the pool is empty, selects nothing here.
    if (m_nSelected >= 0 && m_nSelected < m_pList->GetCount()) {
        m_pList->SetSelection(m_nSelected);
        m_pList->ScrollToRow(static_cast<size_t>(m_nSelected));
    }
    // Both coordinates must be set. With a y of 500 and a height of 240 the top goes to 260, so
    // the pop-up stands above the point.
    if (m_nPlaceX != -1 && m_nPlaceY != -1)
        Move(m_nPlaceX, m_nPlaceY - GetSize().y);
    m_pList->SetFocus();
}

void CCategoryDialog::OnSelect(wxCommandEvent&)
{
    m_nSelected = m_pList->GetSelection();
}

void CCategoryDialog::OnDoubleClick(wxCommandEvent&)
{
    m_nSelected = m_pList->GetSelection();
    if (!m_bEnding) {
        // Set before EndDialog because closing takes the activation away, and OnActivate would
        // then end the dialog a second time.
        m_bEnding = true;
        EndDialog(IDOK);
    }
}

void CCategoryDialog::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // A click anywhere else accepts the highlighted category.
    if (!event.GetActive() && IsModal() && !m_bEnding) {
        m_bEnding = true;
        EndDialog(IDOK);
    }
}
