#include "ev/EVSampleDialog.h"

#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/Encoding.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/sizer.h>

CEVSampleDialog::CEVSampleDialog(wxWindow* pParent, CWindowContext& context, const std::string& strServer,
                                 UrlFetch fetch)
    : CBrantelDialogBase(pParent, "Brantel EV samples",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      m_strServer(strServer), m_fetch(std::move(fetch)), m_pTask(std::make_unique<CBackgroundTask>())
{
    m_pList = new COwnerdrawedListBox(this, context.Drawing(), IDC_EVSAMPLE_LIST, wxDefaultPosition,
                                      wxSize(200, 360));
    m_pPreview = new COwnerdrawedStatic(this, context.Drawing(), IDC_EVSAMPLE_PREVIEW,
                                        "Board:", wxDefaultPosition, wxSize(360, 360));
    m_pPreview->m_bBorder = true;
    m_pPreview->m_bCenterVertically = false;
    auto* pPanes = new wxBoxSizer(wxHORIZONTAL);
    pPanes->Add(m_pList, 0, wxEXPAND | wxRIGHT, 6);
    pPanes->Add(m_pPreview, 1, wxEXPAND);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pTake = new wxButton(this, IDOK, "&Take this sample");
    m_pTake->SetDefault();
    pButtons->Add(m_pTake, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Cancel"));
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pPanes, 1, wxEXPAND | wxALL, 8);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pMain);
    SetPlacementSection(context.Store(), "EVSamplesDialog", true);

    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowDescription(); });
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, &CEVSampleDialog::OnTake, this);
    Bind(wxEVT_BUTTON, &CEVSampleDialog::OnTake, this, IDOK);
}

CEVSampleDialog::~CEVSampleDialog()
{
    m_pTask->Cancel();
}

namespace {
// The given fetch, or the program's HTTP stopped by the download's flag.
UrlFetch FetchWithCancel(const UrlFetch& given, const CCancelFlag& cancel)
{
    return given ? given : MakeHttpFetch(5000, 10000, cancel);
}
} // namespace

int CEVSampleDialog::DoModal()
{
    LoadIndex();
    return CBrantelDialogBase::DoModal();
}

bool CEVSampleDialog::IsDownloading() const
{
    return m_pTask->IsRunning();
}

void CEVSampleDialog::LoadIndex()
{
    m_pPreview->SetLabel("Reading the list of samples ...");
    m_pTake->Disable();
    m_pTask->Start<std::optional<std::string>>(
        [fetch = m_fetch,
         strUrl = GetSampleIndexUrl(m_strServer)](const CCancelFlag& cancel) -> std::optional<std::string> {
            std::string bytes;
            if (!FetchWithCancel(fetch, cancel)(strUrl, kSampleIndexBytes, bytes))
                return std::nullopt;
            return bytes;
        },
        [this](std::optional<std::string>& bytes) {
            if (!bytes || !ShowIndex(*bytes)) {
                ShowMessageBoxEV(GetParent(), MB_OK | MB_ICONEXCLAMATION,
                                 "Cannot acces to the sample server.");
                EndDialog(IDCANCEL);
            }
        });
}

bool CEVSampleDialog::ShowIndex(const std::string& strBytes)
{
    const std::string strText = DecodeLegacyText(strBytes.substr(0, kSampleIndexBytes));
    if (IsSampleErrorPage(strText))
        return false;
    m_aSamples = ParseSampleIndex(strText);
    m_pList->Clear();
    for (const EVSample& sample : m_aSamples)
        m_pList->Append(ToWx(sample.m_strName));
    if (!m_aSamples.empty())
        m_pList->SetSelection(0);
    m_pPreview->SetLabel(wxString());
    ShowDescription();
    m_pTake->Enable();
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
    if (IsDownloading())
        return;
    m_strName.clear();
    m_strTreeText.clear();
    const int nItem = m_pList->GetSelection();
    std::string strUrl;
    if (nItem < 0 || nItem >= int(m_aSamples.size())) {
        EndDialog(IDOK);
        return;
    }
    const std::string strName = m_aSamples[size_t(nItem)].m_strName;
    if (!GetSampleTreeUrl(m_strServer, strName, strUrl)) {
        TakeTree(strName, std::nullopt);
        return;
    }
    m_pTake->Disable();
    m_pTask->Start<std::optional<std::string>>(
        [fetch = m_fetch, strUrl](const CCancelFlag& cancel) -> std::optional<std::string> {
            std::string bytes;
            // One byte beyond the cap tells an over-long tree from one that just fits.
            if (!FetchWithCancel(fetch, cancel)(strUrl, kMaxSampleTreeBytes + 1, bytes) || bytes.empty())
                return std::nullopt;
            return bytes;
        },
        [this, strName](std::optional<std::string>& bytes) { TakeTree(strName, bytes); });
}

void CEVSampleDialog::TakeTree(const std::string& strName, const std::optional<std::string>& bytes)
{
    m_pTake->Enable();
    if (!bytes) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONEXCLAMATION, "The sample %s could not be downloaded.",
                         strName.c_str());
        return;
    }
    if (bytes->size() > kMaxSampleTreeBytes) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONEXCLAMATION,
                         "The sample %s is too large (more than %zu bytes) and was not taken.",
                         strName.c_str(), kMaxSampleTreeBytes);
        return;
    }
    m_strTreeText = DecodeTreeFileBytes(*bytes);
    m_strName = strName;
    EndDialog(IDOK);
}

void CEVSampleDialog::OnCancel(wxCommandEvent& event)
{
    m_pTask->Cancel();
    CBrantelDialogBase::OnCancel(event);
}
