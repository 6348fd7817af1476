#pragma once

// The toolkit's types, as its headers declare them (only the GTK sources of this layer include those).
typedef struct _GtkWidget GtkWidget;
typedef union _GdkEvent GdkEvent;

// The program's hooks into a top-level window's events, all installed here. The toolkit asks them about each
// event bound for the window or a control inside it before anything else sees the event: before the control
// under the pointer or with the focus, the menu bar's mnemonics and the accelerators. They are asked in the
// order below; the first that takes the event ends it, and a hook the window had there before (the toolkit's
// or wxWidgets' own) is asked after the last of them.
enum class EWindowHook
{
    // A window whose input is held back (CWindowInputBlock) lets no click or key through, a menu's letter
    // included: first, so that a blocked window opens no menu.
    InputBlock,
    // Alt and a menu's letter open that menu of the frame's bar (OpenMenusByTheirLetters).
    MenuLetters,
    Count
};

// A hook: true when it has taken the event, which then reaches nothing after it.
using WindowHookFunction = bool (*)(GtkWidget* pWindow, GdkEvent* pEvent);

// Sets the hook of that kind on the top-level window's widget, replacing the one set there before, or removes
// it (fn null). The hooks go with the widget; once none is left the window is as it was. User-interface
// thread only.
void SetWindowHook(GtkWidget* pWindow, EWindowHook hook, WindowHookFunction fn);
// The hook of that kind set on the window, null for none.
WindowHookFunction GetWindowHook(GtkWidget* pWindow, EWindowHook hook);
