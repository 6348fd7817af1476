#include "platform/ui/ModalDialogs.h"

#include "platform/ui/DialogIds.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <vector>

namespace {

class CModalDialogWatch : public wxModalDialogHook
{
  public:
    int m_nOpen = 0;
    std::vector<std::function<void()>> m_aWaiting;

  protected:
    int Enter(wxDialog*) override
    {
        ++m_nOpen;
        return wxID_NONE;
    }

    void Exit(wxDialog*) override
    {
        if (m_nOpen > 0)
            --m_nOpen;
        if (m_nOpen == 0)
            ReleaseWaiting();
    }

  public:
    void ReleaseWaiting()
    {
        std::vector<std::function<void()>> aWaiting;
        aWaiting.swap(m_aWaiting);
        // Queued, so that they run from the event loop after the caller of ShowModal has finished.
        for (std::function<void()>& fn : aWaiting)
            wxTheApp->CallAfter(std::move(fn));
    }
};

CModalDialogWatch* s_pWatch = nullptr;

} // namespace

void InstallModalDialogWatch()
{
    if (s_pWatch)
        return;
    static CModalDialogWatch s_watch;
    s_pWatch = &s_watch;
    s_watch.Register();
}

int GetOpenModalDialogCount()
{
    return s_pWatch ? s_pWatch->m_nOpen : 0;
}

int EndOpenModalDialogs()
{
    int nEnded = 0;
    for (wxWindow* pWindow : wxTopLevelWindows) {
        auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
        if (pDialog && pDialog->IsModal()) {
            pDialog->EndModal(IDCANCEL);
            ++nEnded;
        }
    }
    return nEnded;
}

void CallWhenNoModalDialog(std::function<void()> fn)
{
    InstallModalDialogWatch();
    if (GetOpenModalDialogCount() == 0) {
        wxTheApp->CallAfter(std::move(fn));
        return;
    }
    s_pWatch->m_aWaiting.push_back(std::move(fn));
}
