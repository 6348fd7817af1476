#pragma once

// Functions of the toolkit the program already runs on (GTK, ATK, GLib, GObject, cairo), found by name in
// the running process, for the few calls wxWidgets does not wrap. A missing function gives null; callers
// then do nothing and report so.
#include <dlfcn.h>

// The function named pszName as a pointer of type Fn, null when the process has none.
template <typename Fn> Fn FindToolkitCall(const char* pszName)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, pszName));
}

// FindToolkitCall into fn, its type taken from fn.
template <typename Fn> void FindToolkitCall(Fn& fn, const char* pszName)
{
    fn = FindToolkitCall<Fn>(pszName);
}
