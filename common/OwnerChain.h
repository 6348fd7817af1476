#pragma once

#include <cstdint>

// Delivery of a control's notification up its owner chain, free of any window library: the window layer
// describes its windows through COwnerChainWindows and calls SendMessageToOwnerChain with its adapter.

class COwnerChainWindows
{
  public:
    using Handle = const void*; // a window of the window layer; null for none

    virtual ~COwnerChainWindows() = default;
    // The window's owner as set by the window layer, else its parent; null when it has neither.
    virtual Handle GetOwner(Handle hWindow) const = 0;
    // The window's parent; null when it has none.
    virtual Handle GetParent(Handle hWindow) const = 0;
    // The frame window that contains the window; null when there is none.
    virtual Handle GetParentFrame(Handle hWindow) const = 0;
    // Delivers the message synchronously and returns the receiver's result (0 when it did not handle it).
    virtual std::intptr_t Send(Handle hReceiver, unsigned nMessage, std::uintptr_t wParam,
                               std::intptr_t lParam) = 0;
};

// Sends the message to the window's owner; while the result is 0 or less, to that owner's owner; and
// last to the window's own parent when it differs from the first receiver, else to the parent frame.
// A result above 0 stops the chain and is returned; the last receiver's result is returned whatever it
// is. No window gives 0; when there is no last receiver, the last result (0 when nobody was reached).
std::intptr_t SendMessageToOwnerChain(COwnerChainWindows& windows, COwnerChainWindows::Handle hWindow,
                                      unsigned nMessage, std::uintptr_t wParam, std::intptr_t lParam);
