/*
 * Offers a message to the owner and then to the owner's owner, stopping at the first result above
 * 0, and last to the parent or the parent frame.
 */
#include "common/OwnerChain.h"

std::intptr_t SendMessageToOwnerChain(COwnerChainWindows& windows, COwnerChainWindows::Handle hWindow,
                                      unsigned nMessage, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!hWindow)
        return 0;
    std::intptr_t nResult = 0;
    const COwnerChainWindows::Handle hFirst = windows.GetOwner(hWindow);
    if (hFirst) {
        nResult = windows.Send(hFirst, nMessage, wParam, lParam);
        if (nResult > 0)
            return nResult;
        if (const COwnerChainWindows::Handle hSecond = windows.GetOwner(hFirst)) {
            nResult = windows.Send(hSecond, nMessage, wParam, lParam);
            if (nResult > 0)
                return nResult;
        }
    }
    COwnerChainWindows::Handle hLast = windows.GetParent(hWindow);
    // When the owner is also the parent, it has had the message already, so the frame is taken
    // instead.
    if (!hLast || hLast == hFirst)
        hLast = windows.GetParentFrame(hWindow);
    if (!hLast)
        return nResult;
    return windows.Send(hLast, nMessage, wParam, lParam);
}
