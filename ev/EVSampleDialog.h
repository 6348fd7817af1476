#pragma once

#include "app/model/NewsCheck.h"
#include "common/ui/BrantelDialogBase.h"
#include "ev/model/SampleIndex.h"

#include <string>
#include <vector>

class COwnerdrawedListBox;
class COwnerdrawedStatic;

// Control ids of the sample dialog.
enum
{
    IDC_EVSAMPLE_LIST = 1373,
    IDC_EVSAMPLE_PREVIEW = 1593,
};

// "Brantel EV samples": the sample trees of the product's web server by name, with the selected one's
// description; "&Take this sample" (or a double click) downloads the tree. Resizable; placement in
// section "EVSamplesDialog". DoModal first reads the index: when the server cannot be reached it says so
// and ends with IDCANCEL without showing the dialog. A tree that cannot be downloaded, or is larger than
// kMaxSampleTreeBytes, is reported and the dialog stays open. After IDOK m_strName and m_strTreeText hold
// the sample (both empty when nothing was selected).
class CEVSampleDialog : public CBrantelDialogBase
{
  public:
    // strServer: the web server's address without a closing "/"; fetch: the HTTP access.
    CEVSampleDialog(wxWindow* pParent, const std::string& strServer, UrlFetch fetch);

    int DoModal() override;
    // Downloads the index and fills the list; false when the server gave nothing usable.
    bool LoadIndex();

    std::string m_strName;
    std::string m_strTreeText;

  private:
    void ShowDescription();
    void OnTake(wxCommandEvent& event);

    std::string m_strServer;
    UrlFetch m_fetch;
    std::vector<EVSample> m_aSamples;
    COwnerdrawedListBox* m_pList = nullptr;
    COwnerdrawedStatic* m_pPreview = nullptr;
};
