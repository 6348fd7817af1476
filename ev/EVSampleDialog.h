#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "ev/model/SampleIndex.h"
#include "platform/base/UrlFetch.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBackgroundTask;
class CWindowContext;
class COwnerdrawedListBox;
class wxButton;
class COwnerdrawedStatic;

// Control ids of the sample dialog.
enum
{
    IDC_EVSAMPLE_LIST = 1373,
    IDC_EVSAMPLE_PREVIEW = 1593,
};

// "Brantel EV samples": the sample trees of the product's web server by name, with the selected one's
// description; "&Take this sample" (or a double click) downloads the tree. Resizable; placement in
// section "EVSamplesDialog". The dialog opens at once and reads the index off the window's thread: when
// the server cannot be reached it says so and ends with IDCANCEL. A tree that cannot be downloaded, or is
// larger than kMaxSampleTreeBytes, is reported and the dialog stays open. Cancel, Escape and the close
// box end a running download at once. After IDOK m_strName and m_strTreeText hold the sample (both empty
// when nothing was selected).
class CEVSampleDialog : public CBrantelDialogBase
{
  public:
    // strServer: the web server's address without a closing "/"; fetch: the HTTP access, called on the
    // network worker (empty: the program's HTTP).
    CEVSampleDialog(wxWindow* pParent, CWindowContext& context, const std::string& strServer,
                    UrlFetch fetch = {});
    ~CEVSampleDialog() override;

    int DoModal() override;
    // Starts the index download; the list is filled when it arrives.
    void LoadIndex();
    // True while the dialog waits for the server.
    bool IsDownloading() const;

    std::string m_strName;
    std::string m_strTreeText;

  private:
    // Fills the list from the index's bytes; false when they are nothing usable.
    bool ShowIndex(const std::string& strBytes);
    void ShowDescription();
    void OnTake(wxCommandEvent& event);
    void TakeTree(const std::string& strName, const std::optional<std::string>& bytes);
    void OnCancel(wxCommandEvent& event) override;

    std::string m_strServer;
    UrlFetch m_fetch;
    std::vector<EVSample> m_aSamples;
    COwnerdrawedListBox* m_pList = nullptr;
    COwnerdrawedStatic* m_pPreview = nullptr;
    wxButton* m_pTake = nullptr;
    std::unique_ptr<CBackgroundTask> m_pTask;
};
