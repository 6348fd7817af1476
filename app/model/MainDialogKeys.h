#pragma once

#include <string_view>

// The main dialog's keyboard rules, without windows.

// The character a key press types into a range or board field: 't', 'j', 'q' and 'k' become upper case;
// 'a' becomes 'A' unless the focused field is a range field whose whole text is "r" (so "random" can be
// typed). Every other character is returned unchanged.
int TransformTypedChar(int nChar, bool bRangeField, std::wstring_view strFieldText);

// The board field that F1 (0, flop), F2 (1, turn), F3 (2, river) or F4 (3, dead cards) focuses; -1 for
// other keys. nFunctionKey is 1 for F1 and so on.
int BoardFieldForFunctionKey(int nFunctionKey);
