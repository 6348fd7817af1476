#pragma once

#include <initializer_list>

class wxWindow;

// Puts the windows, in the order given, after all their siblings in their parent's Tab order: a button row
// created before the controls above it is reached last, as it is read.
void MoveToEndOfTabOrder(std::initializer_list<wxWindow*> windows);

// Makes Tab go through the windows (siblings) in the order given, each right after the one before it.
void SetTabOrder(std::initializer_list<wxWindow*> windows);
