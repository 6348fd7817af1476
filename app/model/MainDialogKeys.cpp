/*
 * Stateless key rules that answer by return value alone: a key without a rule comes back as the
 * same character or as -1.
 */
#include "app/model/MainDialogKeys.h"

int TransformTypedChar(int nChar, bool bRangeField, std::wstring_view strFieldText)
{
    switch (nChar) {
    case 't':
    case 'j':
    case 'q':
    case 'k':
        return nChar - 'a' + 'A';
    case 'a':
        return bRangeField && strFieldText == L"r" ? nChar : 'A';
    default:
        return nChar;
    }
}

int BoardFieldForFunctionKey(int nFunctionKey)
{
    return nFunctionKey >= 1 && nFunctionKey <= 4 ? nFunctionKey - 1 : -1;
}
