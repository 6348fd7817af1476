#pragma once

#include <string>

// Cut and paste in the one-line range input of the node range dialogs. Positions count characters; a
// selection is [nStart, nEnd) and nStart = nEnd is the caret without a selection. A negative position
// means no selection is known: nothing is cut and nothing is pasted.

struct TextCut
{
    std::wstring strText; // the input's text afterwards
    std::wstring strCut;  // the text for the clipboard
    long nCaret = 0;      // where the caret stands afterwards
};

// The selected characters leave the text and go to the clipboard; the caret stands where they began.
TextCut CutSelection(const std::wstring& strText, long nStart, long nEnd);

// The selection is replaced by the pasted text (at the caret without a selection) and every carriage
// return, line feed and tab of the whole result is removed. The caret goes to the end of the result.
std::wstring PasteIntoSelection(const std::wstring& strText, long nStart, long nEnd,
                                const std::wstring& strPasted);

// A typed character as the range inputs take it: the rank letters a, j, k, q and t in upper case, except an
// "a" typed into an input that holds exactly "r" (the start of the all-hands keyword); 0 for any other
// character (it is taken as typed).
wchar_t UpperCaseRankLetter(wchar_t c, bool bInputIsLoneR);
