#include "ev/EVSampleDialog.h"

#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/Encoding.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/sizer.h>

CEVSampleDialog::CEVSampleDialog(wxWindow* pParent, const std::string& strServer, UrlFetch fetch)
    : CBrantelDialogBase(pParent, "Brantel EV samples", wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      m_strServer(strServer), m_fetch(std::move(fetch))
{
    m_pList = new COwnerdrawedListBox(this, IDC_EVSAMPLE_LIST, wxDefaultPosition, wxSize(200, 360));
    m_pPreview = new COwnerdrawedStatic(this, IDC_EVSAMPLE_PREVIEW, "Board:", wxDefaultPosition, wxSize(360, 360));
    m_pPreview->m_bBorder = true;
    m_pPreview->m_bCenterVertically = false;
    auto* pPanes = new wxBoxSizer(wxHORIZONTAL);
    pPanes->Add(m_pList, 0, wxEXPAND | wxRIGHT, 6);
    pPanes->Add(m_pPreview, 1, wxEXPAND);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto* pTake = new wxButton(this, IDOK, "&Take this sample");
    pTake->SetDefault();
    pButtons->Add(pTake, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Cancel"));
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pPanes, 1, wxEXPAND | wxALL, 8);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pMain);
    SetPlacementSection("EVSamplesDialog", true);

    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowDescription(); });
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, &CEVSampleDialog::OnTake, this);
    Bind(wxEVT_BUTTON, &CEVSampleDialog::OnTake, this, IDOK);
}

int CEVSampleDialog::DoModal()
{
    if (!LoadIndex()) {
        ShowMessageBoxEV(GetParent(), "Cannot acces to the sample server.", MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    return CBrantelDialogBase::DoModal();
}

bool CEVSampleDialog::LoadIndex()
{
    std::string bytes;
    if (!m_fetch || !m_fetch(GetSampleIndexUrl(m_strServer), kSampleIndexBytes, bytes))
        return false;
    const std::string strText = DecodeLegacyText(bytes.substr(0, kSampleIndexBytes));
    if (IsSampleErrorPage(strText))
        return false;
    m_aSamples = ParseSampleIndex(strText);
    m_pList->Clear();
    for (const EVSample& sample : m_aSamples)
        m_pList->Append(ToWx(sample.m_strName));
    if (!m_aSamples.empty())
        m_pList->SetSelection(0);
    ShowDescription();
    return true;
}

void CEVSampleDialog::ShowDescription()
{
    const int nItem = m_pList->GetSelection();
    if (nItem >= 0 && nItem < int(m_aSamples.size()))
        m_pPreview->SetLabel(ToWx(m_aSamples[size_t(nItem)].m_strDescription));
}

void CEVSampleDialog::OnTake(wxCommandEvent&)
{
    m_strName.clear();
    m_strTreeText.clear();
    const int nItem = m_pList->GetSelection();
    if (nItem >= 0 && nItem < int(m_aSamples.size())) {
        const std::string& strName = m_aSamples[size_t(nItem)].m_strName;
        std::string strUrl;
        std::string bytes;
        // One byte beyond the cap tells an over-long tree from one that just fits.
        if (!GetSampleTreeUrl(m_strServer, strName, strUrl) || !m_fetch(strUrl, kMaxSampleTreeBytes + 1, bytes) ||
            bytes.empty()) {
            ShowMessageBoxEV(this, "The sample %s could not be downloaded.", MB_OK | MB_ICONEXCLAMATION, strName.c_str());
            return;
        }
        if (bytes.size() > kMaxSampleTreeBytes) {
            ShowMessageBoxEV(this, "The sample %s is too large (more than %zu bytes) and was not taken.",
                             MB_OK | MB_ICONEXCLAMATION, strName.c_str(), kMaxSampleTreeBytes);
            return;
        }
        m_strTreeText = DecodeTreeFileBytes(bytes);
        m_strName = strName;
    }
    EndDialog(IDOK);
}
