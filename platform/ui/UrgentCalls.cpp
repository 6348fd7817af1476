#include "platform/ui/UrgentCalls.h"

#include <glib.h>

void CallFromToolkitLoop(int nPriority, std::function<void()> fn)
{
    using Call = std::function<void()>;
    g_idle_add_full(
        nPriority,
        [](gpointer pData) -> gboolean {
            (*static_cast<Call*>(pData))();
            return G_SOURCE_REMOVE;
        },
        new Call(std::move(fn)), [](gpointer pData) { delete static_cast<Call*>(pData); });
}

void CallBeforeDrawing(std::function<void()> fn)
{
    // wxWidgets' pending calls wait for idle.
    CallFromToolkitLoop(G_PRIORITY_HIGH, std::move(fn));
}
