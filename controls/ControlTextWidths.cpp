/*
 * Measures texts in the font of the control that shows them and turns the pixels into widths for
 * columns, combo boxes and entries, or into line breaks for labels. TextWidth is the measuring
 * step they share, and each caller adds what its control draws around the text. WrapChildLabels
 * passes a label that is too wide to BreakBetweenWords. No measured size is kept between calls, so
 * after a font change the sizes must be asked for again.
 */
#include "controls/ControlTextWidths.h"

#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/model/ComboItemMarkup.h"
#include "platform/ui/ToolkitCalls.h"
#include "platform/ui/WxText.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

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
    // Starting from 0, an empty list of texts yields just the two margins.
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
        // A 40-pixel text with a 20-pixel suffix comes to 18 + 40 + 4 + 6 + 20 = 88 pixels;
        // without a suffix the gap of 6 goes too, which leaves 62.
        const std::string strSuffix = GetComboItemDataSuffix(combo.GetItemData(static_cast<int>(i)));
        if (!strSuffix.empty())
            nWidth += 6 + TextWidth(combo, ToWx(strSuffix));
        nWidest = std::max(nWidest, nWidth);
    }
    // The frame of the text area inside the control.
    return nWidest + combo.GetButtonSize().x + 8;
}

int GetEntryWidthForText(const wxTextCtrl& edit, const wxString& strText, int nMinimum)
{
    // The cursor stands after the last letter: without its two pixels the entry scrolls the text.
    constexpr int kCursor = 2;
    // nMinimum is compared with the width of the whole control, after the margins are added, not
    // with the text width.
    return std::max(nMinimum, edit.GetSizeFromTextSize(TextWidth(edit, strText) + kCursor).x);
}

int GetEntryHeightForText(const wxTextCtrl& edit, int nMinimum)
{
    int nHeight = 0;
#ifdef __WXGTK__
    using GetPreferred = void (*)(void* pWidget, int* pMinimum, int* pNatural);
    // Looked up once, and the result is kept even when null; nHeight then stays 0 and the best
    // size or nMinimum decides.
    static const auto s_pGetPreferred = FindToolkitCall<GetPreferred>("gtk_widget_get_preferred_height");
    if (void* pWidget = edit.GetHandle(); s_pGetPreferred && pWidget) {
        int nLeast = 0, nNatural = 0;
        s_pGetPreferred(pWidget, &nLeast, &nNatural);
        nHeight = std::max(nLeast, nNatural);
    }
#endif
    return std::max({nMinimum, nHeight, edit.GetBestSize().y});
}

wxString GetWidestCardsText(const wxWindow& window, int nCards)
{
    wxString strWidest;
    // The strict comparison below keeps the first of equally wide cards.
    int nWidest = -1;
    for (const char cRank : std::string("23456789TJQKA"))
        for (const char cSuit : std::string("cdhs")) {
            const wxString strCard = wxString(cRank) + cSuit;
            if (const int nWidth = TextWidth(window, strCard); nWidth > nWidest) {
                nWidest = nWidth;
                strWidest = strCard;
            }
        }
    wxString strText;
    for (int i = 0; i < nCards; ++i)
        strText += strWidest;
    return strText;
}

wxString BreakBetweenWords(const wxWindow& window, const wxString& strText, int nWidth)
{
    wxString strBroken, strLine;
    // The '\0' turns off wxSplit's escape character, so a backslash in a label stays an ordinary
    // letter.
    for (const wxString& strWord : wxSplit(strText, ' ', '\0')) {
        const wxString strLonger = strLine.empty() ? strWord : strLine + " " + strWord;
        // With nWidth 100, words of 45 and a space of 5, two words take 95 and stay together; a
        // third would make 145, so it starts the next line. The test for an empty line keeps a
        // first word that is too wide from leaving a blank line above it.
        if (!strLine.empty() && TextWidth(window, wxControl::RemoveMnemonics(strLonger)) > nWidth) {
            strBroken += strLine + "\n";
            strLine = strWord;
        } else {
            strLine = strLonger;
        }
    }
    return strBroken + strLine;
}

bool WrapChildLabels(wxWindow& parent, int nWidth)
{
    bool bChanged = false;
    for (wxWindow* pChild : parent.GetChildren()) {
        if (!dynamic_cast<wxStaticText*>(pChild) && !dynamic_cast<wxCheckBox*>(pChild) &&
            !dynamic_cast<wxRadioButton*>(pChild))
            continue;
        const wxString strLabel = pChild->GetLabel();
        // A label that already has a line break is left as it is, so a later call with another
        // width does not wrap it again.
        if (strLabel.Contains('\n') || pChild->GetBestSize().x <= nWidth)
            continue;
        // A check box's or radio button's mark stands before its text.
        const int nMark = pChild->GetBestSize().x - TextWidth(*pChild, wxControl::RemoveMnemonics(strLabel));
        // A check box 220 wide with 200 of text has a mark of 20, so nWidth 150 leaves 130 for the
        // words. The label goes in with its mnemonic marks, so that they survive SetLabel.
        const wxString strBroken = BreakBetweenWords(*pChild, strLabel, nWidth - std::max(0, nMark));
        if (strBroken != strLabel) {
            pChild->SetLabel(strBroken);
            pChild->InvalidateBestSize();
            bChanged = true;
        }
    }
    return bChanged;
}
