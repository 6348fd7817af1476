/*
 * Tests the flag both before queuing and at the call, since it may be set in between.
 */
#include "platform/ui/BackgroundTask.h"

#include <wx/app.h>

void CallOnUiThreadUnlessCancelled(const CCancelFlag& cancel, std::function<void()> fn)
{
    if (cancel.IsCancelled() || !wxTheApp)
        return;
    wxTheApp->CallAfter([cancel, fn = std::move(fn)] {
        if (!cancel.IsCancelled())
            fn();
    });
}
