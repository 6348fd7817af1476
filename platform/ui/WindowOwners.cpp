#include "platform/ui/WindowOwners.h"

#include "common/OwnerChain.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <unordered_map>

namespace {

// Owner records by window. Each window in the map, as key or as owner, has a destroy handler bound
// that removes its records.
std::unordered_map<const wxWindow*, wxWindow*> s_mapOwners;

void ForgetWindow(const wxWindow* pWindow)
{
    s_mapOwners.erase(pWindow);
    for (auto it = s_mapOwners.begin(); it != s_mapOwners.end();) {
        if (it->second == pWindow)
            it = s_mapOwners.erase(it);
        else
            ++it;
    }
}

void WatchDestruction(wxWindow* pWindow)
{
    pWindow->Bind(wxEVT_DESTROY, [pWindow](wxWindowDestroyEvent& event) {
        // Destroy events of children reach their parents too; only the window's own counts.
        if (event.GetEventObject() == pWindow)
            ForgetWindow(pWindow);
        event.Skip();
    });
}

class CWxOwnerChainWindows : public COwnerChainWindows
{
  public:
    CWxOwnerChainWindows(const CMessageEventType& type, const wxString& strText)
        : m_type(type), m_strText(strText)
    {
    }

    Handle GetOwner(Handle hWindow) const override { return GetWindowOwner(ToWindow(hWindow)); }
    Handle GetParent(Handle hWindow) const override { return ToWindow(hWindow)->GetParent(); }
    Handle GetParentFrame(Handle hWindow) const override { return ::GetParentFrame(ToWindow(hWindow)); }

    std::intptr_t Send(Handle hReceiver, unsigned, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return SendPrivateMessage(const_cast<wxWindow*>(ToWindow(hReceiver)), m_type, wParam, lParam,
                                  m_strText);
    }

  private:
    static const wxWindow* ToWindow(Handle hWindow) { return static_cast<const wxWindow*>(hWindow); }

    const CMessageEventType& m_type;
    const wxString& m_strText;
};

} // namespace

void SetWindowOwner(wxWindow* pWindow, wxWindow* pOwner)
{
    if (!pWindow)
        return;
    if (!pOwner) {
        s_mapOwners.erase(pWindow);
        return;
    }
    const bool bKnownWindow = s_mapOwners.count(pWindow) > 0;
    bool bKnownOwner = s_mapOwners.count(pOwner) > 0;
    for (const auto& entry : s_mapOwners)
        bKnownOwner = bKnownOwner || entry.second == pOwner;
    s_mapOwners[pWindow] = pOwner;
    if (!bKnownWindow)
        WatchDestruction(pWindow);
    if (!bKnownOwner)
        WatchDestruction(pOwner);
}

wxWindow* GetWindowOwner(const wxWindow* pWindow)
{
    if (!pWindow)
        return nullptr;
    const auto it = s_mapOwners.find(pWindow);
    return it != s_mapOwners.end() ? it->second : pWindow->GetParent();
}

wxWindow* GetParentFrame(const wxWindow* pWindow)
{
    for (wxWindow* pParent = pWindow ? pWindow->GetParent() : nullptr; pParent;
         pParent = pParent->GetParent())
        if (dynamic_cast<wxFrame*>(pParent))
            return pParent;
    return nullptr;
}

std::intptr_t SendMessageToOwnerChain(wxWindow* pWindow, const CMessageEventType& type, std::uintptr_t wParam,
                                      std::intptr_t lParam, const wxString& strText)
{
    CWxOwnerChainWindows windows(type, strText);
    return SendMessageToOwnerChain(windows, pWindow, static_cast<unsigned>(static_cast<wxEventType>(type)),
                                   wParam, lParam);
}
