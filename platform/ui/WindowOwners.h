#pragma once

#include "platform/ui/MessageEvent.h"

#include <cstdint>

class wxWindow;

// Window owners and the delivery of control notifications up the owner chain.

// Makes pOwner the owner of pWindow (the window that receives its notifications in place of its
// parent); null removes the owner. The record is dropped when either window is destroyed.
void SetWindowOwner(wxWindow* pWindow, wxWindow* pOwner);

// The owner set with SetWindowOwner, else the parent (a top-level window's parent is its owner); null
// when there is neither.
wxWindow* GetWindowOwner(const wxWindow* pWindow);

// The nearest frame (wxFrame) above the window, the window itself excluded; null when there is none.
wxWindow* GetParentFrame(const wxWindow* pWindow);

// Sends the message to the window's owner; while the result is 0 or less, to that owner's owner; and
// last to the window's own parent when it differs from the first receiver, else to its parent frame.
// A result above 0 stops the chain and is returned; the last receiver's result is returned whatever it
// is. A null window gives 0. Every receiver gets a fresh event with the same parameters and text.
std::intptr_t SendMessageToOwnerChain(wxWindow* pWindow, const CMessageEventType& type,
                                      std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
                                      const wxString& strText = wxString());
