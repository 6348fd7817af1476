#include "platform/ui/MessageEvent.h"

#include <wx/window.h>

CMessageEvent::CMessageEvent(wxEventType nType, std::uintptr_t wParam, std::intptr_t lParam,
                             const wxString& strText)
    : wxEvent(0, nType), m_wParam(wParam), m_lParam(lParam), m_strText(strText)
{
}

std::intptr_t SendPrivateMessage(wxEvtHandler* pTarget, CMessageEvent& event)
{
    if (!pTarget)
        return 0;
    event.SetResult(0);
    if (wxWindow* pWindow = dynamic_cast<wxWindow*>(pTarget))
        pWindow->ProcessWindowEvent(event);
    else
        pTarget->ProcessEvent(event);
    return event.GetResult();
}

std::intptr_t SendPrivateMessage(wxEvtHandler* pTarget, const CMessageEventType& type, std::uintptr_t wParam,
                                 std::intptr_t lParam, const wxString& strText)
{
    CMessageEvent event(type, wParam, lParam, strText);
    return SendPrivateMessage(pTarget, event);
}

void PostPrivateMessage(wxEvtHandler* pTarget, const CMessageEvent& event)
{
    if (!pTarget)
        return;
    wxEvent* pCopy = event.Clone();
    // wxString's copy shares its buffer; give the queued event a text of its own for other threads.
    static_cast<CMessageEvent*>(pCopy)->m_strText = event.m_strText.Clone();
    if (wxWindow* pWindow = dynamic_cast<wxWindow*>(pTarget))
        pTarget = pWindow->GetEventHandler();
    wxQueueEvent(pTarget, pCopy);
}

void PostPrivateMessage(wxEvtHandler* pTarget, const CMessageEventType& type, std::uintptr_t wParam,
                        std::intptr_t lParam, const wxString& strText)
{
    PostPrivateMessage(pTarget, CMessageEvent(type, wParam, lParam, strText));
}
