#include "platform/ui/ToolWindowRegistry.h"

#include <wx/toplevel.h>

#include <vector>

CToolWindowRegistry::CToolWindowRegistry(wxTopLevelWindow* pFrame) : m_pFrame(pFrame)
{
    if (m_pFrame)
        m_pFrame->Bind(wxEVT_ICONIZE, &CToolWindowRegistry::OnFrameIconize, this);
}

CToolWindowRegistry::~CToolWindowRegistry()
{
    if (m_pFrame)
        m_pFrame->Unbind(wxEVT_ICONIZE, &CToolWindowRegistry::OnFrameIconize, this);
}

wxWindow* CToolWindowRegistry::Get(int nKind) const
{
    const auto it = m_windows.find(nKind);
    return it == m_windows.end() ? nullptr : it->second.get();
}

wxWindow* CToolWindowRegistry::Open(int nKind, const std::function<wxWindow*()>& fnCreate)
{
    if (wxWindow* pOpen = Get(nKind)) {
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pOpen)) {
            if (pTop->IsIconized())
                pTop->Iconize(false);
            pTop->Show();
        }
        pOpen->Raise();
        pOpen->SetFocus();
        return pOpen;
    }
    wxWindow* pWindow = fnCreate ? fnCreate() : nullptr;
    if (!pWindow)
        return nullptr;
    Add(nKind, pWindow);
    pWindow->Show();
    return pWindow;
}

void CToolWindowRegistry::Add(int nKind, wxWindow* pWindow)
{
    m_windows[nKind] = pWindow;
    // A tool window restored from the task bar brings a minimised frame back with it.
    if (m_pFrame && pWindow)
        pWindow->Bind(wxEVT_ICONIZE, [pFrame = wxWeakRef<wxTopLevelWindow>(m_pFrame)](wxIconizeEvent& event) {
            event.Skip();
            if (!event.IsIconized() && pFrame && pFrame->IsIconized())
                pFrame->Iconize(false);
        });
}

void CToolWindowRegistry::Forget(int nKind)
{
    m_windows.erase(nKind);
}

void CToolWindowRegistry::MinimiseAll()
{
    m_bMinimised = true;
    for (auto& [nKind, pWindow] : m_windows)
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow.get()))
            pTop->Iconize(true);
}

void CToolWindowRegistry::RestoreAll()
{
    m_bMinimised = false;
    for (auto& [nKind, pWindow] : m_windows)
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow.get())) {
            pTop->Iconize(false);
            pTop->Show();
        }
}

void CToolWindowRegistry::DestroyAll()
{
    // The map is ordered by kind; a window's destruction may post its closing message, which then finds
    // the kind already forgotten.
    std::vector<wxWindow*> aOpen;
    for (auto& [nKind, pWindow] : m_windows)
        if (pWindow)
            aOpen.push_back(pWindow.get());
    m_windows.clear();
    for (wxWindow* pWindow : aOpen)
        pWindow->Destroy();
}

int CToolWindowRegistry::GetOpenCount() const
{
    int nCount = 0;
    for (const auto& [nKind, pWindow] : m_windows)
        if (pWindow)
            ++nCount;
    return nCount;
}

void CToolWindowRegistry::OnFrameIconize(wxIconizeEvent& event)
{
    event.Skip();
    if (event.IsIconized())
        MinimiseAll();
    else
        RestoreAll();
}
