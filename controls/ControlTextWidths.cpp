#include "controls/ControlTextWidths.h"

#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/model/ComboItemMarkup.h"
#include "platform/ui/WxText.h"

#include <algorithm>

namespace {

int TextWidth(const wxWindow& window, const wxString& strText)
{
    const wxFont font = window.GetFont();
    int nWidth = 0;
    window.GetTextExtent(strText, &nWidth, nullptr, nullptr, nullptr, &font);
    return nWidth;
}

} // namespace

int GetListColumnWidthForTexts(const COwnerdrawedListCtrl& list, const std::vector<wxString>& aTexts,
                               int nMargin)
{
    int nWidest = 0;
    for (const wxString& strText : aTexts)
        nWidest = std::max(nWidest, TextWidth(list, strText));
    return nWidest + 2 * nMargin;
}

int GetComboWidthForItems(COwnerdrawedCombobox& combo)
{
    int nWidest = 0;
    for (unsigned i = 0; i < combo.GetCount(); ++i) {
        const ComboItem item = ParseComboItem(ToUtf8(combo.GetString(i)));
        // As the box lays an item out: its icon, the text, a gap and the suffix, a margin.
        int nWidth = 18 + TextWidth(combo, ToWx(item.m_strText)) + 4;
        const std::string strSuffix = GetComboItemDataSuffix(combo.GetItemData(static_cast<int>(i)));
        if (!strSuffix.empty())
            nWidth += 6 + TextWidth(combo, ToWx(strSuffix));
        nWidest = std::max(nWidest, nWidth);
    }
    // The frame of the text area inside the control.
    return nWidest + combo.GetButtonSize().x + 8;
}
