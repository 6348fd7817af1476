/*
 * Appends formatted runs to a rich-text control and paints such a control's content onto a device
 * context. The appending functions all go through AppendRichEditText, which reads the indent at
 * the end of the control, writes there and then formats the paragraphs it touched, so the order of
 * calls decides the result. Measuring a height uses the same route with sample lines, which
 * replaces what the control held. Drawing only reads the control's buffer and does its own
 * measuring and wrapping, so a change to its line breaking leaves the control's display as it was.
 */
#include "common/ui/RichEdit.h"
#include "common/ui/RichEditPicture.h"

#include <wx/richtext/richtextctrl.h>

#include <algorithm>
#include <cstdint>

int MillimetresToTwips(int nMillimetres)
{
    // n * 14400 / 254, rounded half away from zero as MulDiv rounds.
    const std::int64_t nProduct = std::int64_t(nMillimetres) * 14400;
    // The division cuts towards zero, so half the divisor is added with the product's sign: -10 mm
    // give (-144000 - 127) / 254 = -567. The product is 64-bit because an int would overflow from
    // 149131 mm.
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
    // Must be read before the text is written: nIndentMm is added to the indent found here, so it
    // builds on what earlier calls set.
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
    // Taken before writing, so that the range formatted below begins in the paragraph the text
    // joins. With an empty text the end equals this start.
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
        // Only the first colon parts label and value: "Time:12:30" gives "Time: " in bold and
        // "12:30" plain. An item without a colon becomes one plain run.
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
    // The rest after the last comma. It is empty when the text ends in a comma, and then adds no
    // run.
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
    // The last line gets no line break, which would start one more paragraph and add its height.
    // Three lines are "Ag\n", "Ag\n", "Ag".
    for (int n = 0; n < nLines; ++n)
        AppendRichEditText(pControl, n + 1 < nLines ? "Ag\n" : "Ag", true, 0, 0, 0, nPointSize);
    pControl->LayoutContent();
    const int nHeight = pControl->GetBuffer().GetCachedSize().y;
    pControl->Clear();
    // The control's present height cancels out and just its border remains: content of 60 with an
    // outer height of 34 and a client height of 30 gives 64.
    return nHeight + pControl->GetSize().y - pControl->GetClientSize().y;
}

namespace {

wxBitmap RichEditImageBitmap(const wxRichTextImage& image)
{
    if (image.GetImageCache().IsOk())
        return image.GetImageCache();
    wxImage loaded;
    // Decodes the stored picture when the control has no bitmap cached for it. The result is an
    // invalid bitmap on failure, so callers check IsOk.
    wxRichTextImageBlock block = const_cast<wxRichTextImage&>(image).GetImageBlock();
    return block.IsOk() && block.Load(loaded) ? wxBitmap(loaded) : wxBitmap();
}

} // namespace

void DrawRichEditText(wxDC& dc, const wxRichTextCtrl& control, const wxRect& rc)
{
    const wxFont fontBase = control.GetFont();
    // Starts from the control's font for each run, so that one run's size or weight does not carry
    // over to the next.
    const auto setFont = [&](const wxRichTextAttr& attr) {
        wxFont font = fontBase;
        if (attr.HasFontPointSize())
            font.SetPointSize(attr.GetFontSize());
        if (attr.HasFontWeight())
            font.SetWeight(attr.GetFontWeight());
        dc.SetFont(font);
    };
    int y = rc.y;
    for (const wxRichTextObject* pParagraphObject : control.GetBuffer().GetChildren()) {
        const auto* pParagraph = dynamic_cast<const wxRichTextParagraph*>(pParagraphObject);
        if (!pParagraph)
            continue;
        // Text and pictures (cards) stand on one baseline, as the control shows them.
        int nTextHeight = dc.GetCharHeight(), nDescent = 0, nPictureHeight = 0;
        // A first pass over the whole paragraph, since each of its lines gets the same height and
        // that must be known before anything is drawn.
        for (const wxRichTextObject* pObject : pParagraph->GetChildren()) {
            if (const auto* pImage = dynamic_cast<const wxRichTextImage*>(pObject)) {
                const wxBitmap bitmap = RichEditImageBitmap(*pImage);
                nPictureHeight = std::max(nPictureHeight, bitmap.IsOk() ? bitmap.GetHeight() : 0);
            } else if (const auto* pText = dynamic_cast<const wxRichTextPlainText*>(pObject)) {
                setFont(pText->GetAttributes());
                int nWidth = 0, nHeight = 0, nFontDescent = 0;
                dc.GetTextExtent("Ag", &nWidth, &nHeight, &nFontDescent);
                nTextHeight = std::max(nTextHeight, nHeight);
                nDescent = std::max(nDescent, nFontDescent);
            }
        }
        const int nLineHeight = std::max(nTextHeight, nPictureHeight + nDescent);
        int x = rc.x;
        const auto newLine = [&] {
            y += nLineHeight;
            x = rc.x;
        };
        for (const wxRichTextObject* pObject : pParagraph->GetChildren()) {
            if (const auto* pImage = dynamic_cast<const wxRichTextImage*>(pObject)) {
                const wxBitmap bitmap = RichEditImageBitmap(*pImage);
                if (!bitmap.IsOk())
                    continue;
                // GetRight is the last pixel inside, hence the + 1. An item at the line's start is
                // drawn there even if too wide, as a new line would give it no more room.
                if (x > rc.x && x + bitmap.GetWidth() > rc.GetRight() + 1)
                    newLine();
                dc.DrawBitmap(bitmap, x, y + nLineHeight - nDescent - bitmap.GetHeight(), true);
                x += bitmap.GetWidth();
                continue;
            }
            const auto* pText = dynamic_cast<const wxRichTextPlainText*>(pObject);
            if (!pText)
                continue;
            const wxRichTextAttr& attr = pText->GetAttributes();
            setFont(attr);
            dc.SetTextForeground(attr.HasTextColour() ? attr.GetTextColour() : *wxBLACK);
            const int nTextTop = nLineHeight - dc.GetCharHeight();
            // Word by word, a word that does not fit the line starts the next one.
            const wxString strText = pText->GetText();
            size_t nPos = 0;
            while (nPos < strText.length()) {
                // A word keeps its trailing blank: "Pot 12" is drawn as "Pot " and "12".
                size_t nEnd = strText.find(' ', nPos);
                nEnd = nEnd == wxString::npos ? strText.length() : nEnd + 1;
                const wxString strWord = strText.Mid(nPos, nEnd - nPos);
                nPos = nEnd;
                if (strWord == "\n") {
                    newLine();
                    continue;
                }
                const int nWidth = dc.GetTextExtent(strWord).x;
                // Measured without the trailing blank, which may hang over the edge, while x moves
                // on by the full width.
                if (x > rc.x && x + dc.GetTextExtent(wxString(strWord).Trim()).x > rc.GetRight() + 1)
                    newLine();
                dc.DrawText(strWord, x, y + nTextTop);
                x += nWidth;
            }
        }
        y += nLineHeight;
    }
}
