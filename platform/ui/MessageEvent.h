#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <any>
#include <cstdint>

// A window message as a wx event: the integers wParam and lParam, an owned text (in place of a pointer
// to a text), an optional owned payload of any copyable type (in place of a pointer to other data) and
// the receiver's result. The event does not propagate to parents: like a sent window message it reaches
// only the window it is sent to.
class CMessageEvent : public wxEvent
{
  public:
    explicit CMessageEvent(wxEventType nType = wxEVT_NULL, std::uintptr_t wParam = 0,
                           std::intptr_t lParam = 0, const wxString& strText = wxString());

    wxEvent* Clone() const override { return new CMessageEvent(*this); }

    // The receiver's answer; 0 when nobody handled the message.
    std::intptr_t GetResult() const { return m_lResult; }
    void SetResult(std::intptr_t lResult) { m_lResult = lResult; }

    std::uintptr_t m_wParam = 0;
    std::intptr_t m_lParam = 0;
    wxString m_strText;
    std::any m_payload;
    std::intptr_t m_lResult = 0;
};

using CMessageEventType = wxEventTypeTag<CMessageEvent>;
typedef void (wxEvtHandler::*CMessageEventFunction)(CMessageEvent&);

// Static event-table entry for a message: EVT_MESSAGE(WM_SET_RANGE_TEXT, CMyDialog::OnSetRangeText).
#define EVT_MESSAGE(type, func) wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(CMessageEventFunction, func))

class wxEvtHandler;

// Delivers the message synchronously (SendMessage): to a window through its event-handler chain
// (ProcessWindowEvent), to any other handler through ProcessEvent. Returns the receiver's result, 0 when
// the target is null or nobody handled it.
std::intptr_t SendPrivateMessage(wxEvtHandler* pTarget, CMessageEvent& event);
std::intptr_t SendPrivateMessage(wxEvtHandler* pTarget, const CMessageEventType& type,
                                 std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
                                 const wxString& strText = wxString());

// Queues a copy of the message for the target (PostMessage): it arrives from the event loop after the
// caller has returned, never inside this call. Does nothing when the target is null. Events still queued
// when the target is destroyed are dropped with it. Safe to call from any thread.
void PostPrivateMessage(wxEvtHandler* pTarget, const CMessageEvent& event);
void PostPrivateMessage(wxEvtHandler* pTarget, const CMessageEventType& type, std::uintptr_t wParam = 0,
                        std::intptr_t lParam = 0, const wxString& strText = wxString());
