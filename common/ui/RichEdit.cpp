#include "common/ui/RichEdit.h"

#include <wx/richtext/richtextctrl.h>

#include <algorithm>
#include <cstdint>

int MillimetresToTwips(int nMillimetres)
{
    // n * 14400 / 254, rounded half away from zero as MulDiv rounds.
    const std::int64_t nProduct = std::int64_t(nMillimetres) * 14400;
    const std::int64_t nHalf = nProduct >= 0 ? 127 : -127;
    return static_cast<int>((nProduct + nHalf) / 254);
}

void AppendRichEditText(wxRichTextCtrl* pControl, const wxString& strText, bool bBold, COLORREF crText,
                        int nOffsetMm, int nIndentMm, int nPointSize)
{
    if (!pControl)
        return;
    // The current paragraph's indent, in tenths of a millimetre as the control counts it.
    wxRichTextAttr current;
    pControl->GetStyle(pControl->GetLastPosition(), current);
    const int nStartIndent = (current.HasLeftIndent() ? current.GetLeftIndent() : 0) + nIndentMm * 10;

    wxRichTextAttr attrChar;
    attrChar.SetFontWeight(bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attrChar.SetFontStyle(wxFONTSTYLE_NORMAL);
    attrChar.SetFontUnderlined(false);
    attrChar.SetTextColour(ToWxColour(crText));
    attrChar.SetFontSize(nPointSize == -1 ? 8 : nPointSize);

    wxRichTextAttr attrParagraph;
    attrParagraph.SetLeftIndent(nStartIndent, nOffsetMm * 10);
    wxArrayInt aTabs;
    aTabs.Add((nOffsetMm + nIndentMm) * 10);
    attrParagraph.SetTabs(aTabs);

    pControl->BeginSuppressUndo();
    pControl->SetInsertionPointEnd();
    const long nStart = pControl->GetLastPosition();
    pControl->BeginStyle(attrChar);
    pControl->WriteText(strText);
    pControl->EndStyle();
    // The paragraph format applies to the paragraph the text went into, as to every one it started.
    pControl->SetStyleEx(wxRichTextRange(nStart, std::max(nStart, pControl->GetLastPosition())),
                         attrParagraph, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    pControl->EndSuppressUndo();
}

std::vector<std::pair<wxString, bool>> SplitLabelledText(const wxString& strText)
{
    std::vector<std::pair<wxString, bool>> aRuns;
    const auto addItem = [&aRuns](wxString strItem) {
        const int nColon = strItem.Find(':');
        if (nColon != wxNOT_FOUND) {
            aRuns.emplace_back(strItem.Left(nColon + 1) + " ", true);
            strItem = strItem.Mid(nColon + 1);
        }
        if (!strItem.empty())
            aRuns.emplace_back(strItem, false);
    };
    wxString strRest = strText;
    while (!strRest.empty() && strRest.Find(',') != wxNOT_FOUND) {
        const int nComma = strRest.Find(',');
        addItem(strRest.Left(nComma + 1));
        strRest = strRest.Mid(nComma + 1);
    }
    addItem(strRest);
    return aRuns;
}

void AppendRichEditLabelledText(wxRichTextCtrl* pControl, const wxString& strText)
{
    for (const auto& run : SplitLabelledText(strText))
        AppendRichEditText(pControl, run.first, run.second, RGB(0, 0, 0), 0, 0, -1);
}

int GetRichEditHeightForLines(wxRichTextCtrl* pControl, int nLines, int nPointSize)
{
    if (!pControl || nLines <= 0)
        return 0;
    pControl->Clear();
    for (int n = 0; n < nLines; ++n)
        AppendRichEditText(pControl, n + 1 < nLines ? "Ag\n" : "Ag", true, 0, 0, 0, nPointSize);
    pControl->LayoutContent();
    const int nHeight = pControl->GetBuffer().GetCachedSize().y;
    pControl->Clear();
    return nHeight + pControl->GetSize().y - pControl->GetClientSize().y;
}
