#pragma once

#include <string>
#include <string_view>

// Unicode text on the clipboard for window-free code. The window layer installs the real clipboard at
// start-up; until then (and in window-free tests without one) nothing is stored and "" is read, as with
// a clipboard that cannot be opened.

class CClipboardAccess
{
  public:
    virtual ~CClipboardAccess() = default;
    // Replaces the clipboard's content by the UTF-8 text; false when the clipboard cannot be opened.
    virtual bool SetText(std::string_view strText) = 0;
    // The clipboard's text as UTF-8, "" when it holds none or cannot be opened.
    virtual std::string GetText() = 0;
};

// Installs the clipboard (not owned; it must outlive its use); null removes it. Returns the previous one.
CClipboardAccess* SetClipboardAccess(CClipboardAccess* pAccess);

// Puts the text on the clipboard; does nothing when no clipboard is installed or it cannot be opened.
void SetClipboardText(std::string_view strText);

// As SetClipboardText; false when no clipboard is installed or it could not take the text.
bool TrySetClipboardText(std::string_view strText);

// The clipboard's text, "" when there is none.
std::string GetClipboardText();
