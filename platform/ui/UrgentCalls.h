#pragma once

#include <functional>

// Runs fn once on the user-interface thread from the toolkit's loop, at the GLib priority given (lower runs
// first: G_PRIORITY_HIGH is -100, the toolkit's layout and drawing 110 to 120, idle 200). Callable from any
// thread; it runs in whichever loop turns next, nested ones included.
void CallFromToolkitLoop(int nPriority, std::function<void()> fn);

// Runs fn once on the user-interface thread at the toolkit's next turn, ahead of the layout and drawing it
// has queued and of wxWidgets' pending calls (CallAfter). Callable from any thread; fn must be safe to run
// inside any event loop, nested ones included.
void CallBeforeDrawing(std::function<void()> fn);
