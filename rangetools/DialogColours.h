#pragma once

#include <initializer_list>

class wxWindow;

// The light dialog background (0xF5F5F5) shared by the range tools' dialogs: set on the dialog and on
// each child control except push, check and radio buttons (native widgets that draw on the dialog's
// background themselves) and the controls listed in
// aKeepDefault (edit fields and lists that keep their white field).
void ApplyDialogColours(wxWindow* pDialog, std::initializer_list<int> aKeepDefault = {});
