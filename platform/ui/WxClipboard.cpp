/*
 * Connects the window-free text functions to wxTheClipboard through one static access object,
 * which is lent by pointer and outlives its use. An operation holds a CClipboardLock on its stack,
 * so the clipboard is closed again on early returns too. Text crosses this border as UTF-8 and is
 * converted with ToWx and ToUtf8.
 */
#include "platform/ui/WxClipboard.h"

#include "common/Clipboard.h"
#include "platform/base/Encoding.h"
#include "platform/ui/WxText.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <string_view>

namespace {

// Opens the clipboard for one operation and closes it again, whatever happens in between.
class CClipboardLock
{
  public:
    CClipboardLock() : m_bOpen(wxTheClipboard && wxTheClipboard->Open()) {}
    ~CClipboardLock()
    {
        // Close has to pair with an Open that succeeded, hence the remembered result.
        if (m_bOpen)
            wxTheClipboard->Close();
    }
    bool IsOpen() const { return m_bOpen; }

  private:
    bool m_bOpen;
};

class CWxClipboardAccess : public CClipboardAccess
{
  public:
    bool SetText(std::string_view strText) override
    {
        CClipboardLock lock;
        if (!lock.IsOpen())
            return false;
        wxTheClipboard->Clear();
        // The clipboard takes ownership of the object passed to SetData, so it must come from new
        // and is not deleted here.
        return wxTheClipboard->SetData(new wxTextDataObject(ToWx(strText)));
    }

    std::string GetText() override
    {
        CClipboardLock lock;
        if (!lock.IsOpen() || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
            return std::string();
        wxTextDataObject data;
        if (!wxTheClipboard->GetData(data))
            return std::string();
        return ToUtf8(data.GetText());
    }
};

CWxClipboardAccess s_clipboard;

} // namespace

void InstallWxClipboard()
{
    SetClipboardAccess(&s_clipboard);
}

void RemoveWxClipboard()
{
    SetClipboardAccess(nullptr);
}

bool ClipboardHoldsUnreadableText()
{
    CClipboardLock lock;
    if (!lock.IsOpen() || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject text;
    // Text that converts to something is readable; an empty result alone leads on to the raw
    // bytes.
    if (wxTheClipboard->GetData(text) && !text.GetText().empty())
        return false;
    // The bytes as offered, without the conversion that gave nothing.
    wxCustomDataObject raw(wxDF_UNICODETEXT);
    if (!wxTheClipboard->GetData(raw) || raw.GetSize() == 0)
        return false;
    std::string_view bytes(static_cast<const char*>(raw.GetData()), raw.GetSize());
    // Trailing NULs are terminators: "abc\0\0" is checked as "abc", and data of nothing but NULs
    // counts as no text.
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.remove_suffix(1);
    return !bytes.empty() && !IsValidUtf8(bytes);
}

bool SetClipboardBitmap(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return false;
    CClipboardLock lock;
    if (!lock.IsOpen())
        return false;
    wxTheClipboard->Clear();
    return wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
}
