/*
 * Draws the formula pictures at run time from short texts instead of loading stored images. A
 * request for a picture id reaches DrawMathematicsPicture, which finds the formula text and passes
 * it to DrawFormula. That splits the text into lines, has each line parsed into pieces, adds up
 * their widths to centre the line, and then draws them. The help icon takes a separate path with
 * fixed shapes. Nothing is drawn until RegisterMathematicsPictures has announced the ids and one
 * of them is requested.
 */
#include "trainers/FormulaPictures.h"

#include "common/ui/Colors.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// COLORREF keeps blue in the high byte and red in the low one: 0x602000 is red 0, green 0x20, blue
// 0x60, a dark blue.
constexpr COLORREF s_crFrame = 0xB99D7F;
constexpr COLORREF s_crInk = 0x602000;
constexpr COLORREF s_crPaper = 0xFFFFFF;
constexpr int s_nWidth = 340;
constexpr int s_nLineHeight = 58;

// Formulas in a small notation: "{a|b}" is the fraction a over b, "^[e]" a raised exponent, "\n" a new
// line. Every formula is written in the page's own letters.
struct Formula
{
    int nId;
    const char* pszText;
};
// The texts must be stored as UTF-8, because they are decoded with FromUTF8. Fractions cannot be
// nested: the parser stops at the first bar and the first closing brace.
const Formula s_aFormulas[] = {
    {4285, "x = {47 \u2212 n|n}"},
    {4286, "x = {46 \u2212 n|n}"},
    {4287, "x = {1|1 \u2212 m} \u2212 1\nm = {(47 \u2212 n)(46 \u2212 n)|47 \u00b7 46}"},
    {4292, "p = 1 \u2212 {(50\u2212o)(49\u2212o)(48\u2212o)(47\u2212o)(46\u2212o)|50 \u00b7 49 \u00b7 48 "
           "\u00b7 47 \u00b7 46}"},
    {4293, "p = 1 \u2212 {(50\u2212o)(49\u2212o)(48\u2212o)(47\u2212o)|50 \u00b7 49 \u00b7 48 \u00b7 47}"},
    {4294, "p = 1 \u2212 {(50 \u2212 o)(49 \u2212 o)(48 \u2212 o)|50 \u00b7 49 \u00b7 48}"},
    {4295, "p = 1 \u2212 {47 \u2212 o|47}"},
    {4296, "p = 1 \u2212 {(47 \u2212 o)(46 \u2212 o)|47 \u00b7 46}"},
    {4297, "p = 1 \u2212 {46 \u2212 o|46}"},
    {4301, "b = {S \u2212 P|3}"},
    {4302, "b = {S \u2212 (P \u2212 3)|3}"},
    {4303, "b = {S \u2212 0.95 \u00b7 P|3}"},
    {4304, "BE = {S|P}"},
    {4305, "BE = {S|P \u2212 3}"},
    {4306, "BE = {S|0.95 \u00b7 P}"},
    {4307, "EV = (E \u00b7 P \u2212 R)(1 \u2212 F) + F \u00b7 D"},
    {4308, "EV = (E \u00b7 (P \u2212 3) \u2212 R)(1 \u2212 F) + F \u00b7 D"},
    {4309, "EV = (E \u00b7 0.95 \u00b7 P \u2212 R)(1 \u2212 F) + F \u00b7 D"},
};

enum class PieceKind
{
    Text,
    Fraction,
    Exponent,
};
// Text and exponent pieces use strTop alone; strBottom is filled only for a fraction.
struct Piece
{
    PieceKind kind;
    wxString strTop;
    wxString strBottom;
};

std::vector<Piece> ParseLine(const wxString& strLine)
{
    std::vector<Piece> pieces;
    wxString strText;
    // Closes the plain text gathered so far. Empty text adds no piece, so a line may begin with a
    // fraction or have two side by side.
    auto flush = [&] {
        if (!strText.empty())
            pieces.push_back({PieceKind::Text, strText, wxString()});
        strText.clear();
    };
    for (size_t i = 0; i < strLine.length(); ++i) {
        const wxUniChar ch = strLine[i];
        if (ch == '{') {
            flush();
            const size_t nBar = strLine.find('|', i);
            const size_t nEnd = strLine.find('}', i);
            // An incomplete fraction ends the line; the pieces found before it are kept.
            if (nBar == wxString::npos || nEnd == wxString::npos || nBar > nEnd)
                break;
            pieces.push_back({PieceKind::Fraction, strLine.Mid(i + 1, nBar - i - 1),
                              strLine.Mid(nBar + 1, nEnd - nBar - 1)});
            // This is the closing brace; the loop's own increment then steps past it.
            i = nEnd;
        } else if (ch == '^' && i + 1 < strLine.length() && strLine[i + 1] == '[') {
            flush();
            const size_t nEnd = strLine.find(']', i);
            if (nEnd == wxString::npos)
                break;
            pieces.push_back({PieceKind::Exponent, strLine.Mid(i + 2, nEnd - i - 2), wxString()});
            i = nEnd;
        } else {
            // A '^' without a following '[' is ordinary text and lands here too.
            strText += ch;
        }
    }
    flush();
    return pieces;
}

// Text is measured in the font currently set, so the caller must have the normal font selected.
// The other kinds switch to the small font and put the previous one back.
int PieceWidth(wxDC& dc, const Piece& piece, const wxFont& small)
{
    switch (piece.kind) {
    case PieceKind::Text:
        return dc.GetTextExtent(piece.strTop).x;
    case PieceKind::Fraction: {
        const wxFont normal = dc.GetFont();
        dc.SetFont(small);
        // The wider part decides, plus 4 pixels on each side. Parts 50 and 10 wide give 58:
        // DrawLine then starts the top at 4, the bottom at 24, and runs the bar from 2 to 56.
        const int nWidth =
            std::max(dc.GetTextExtent(piece.strTop).x, dc.GetTextExtent(piece.strBottom).x) + 8;
        dc.SetFont(normal);
        return nWidth;
    }
    case PieceKind::Exponent: {
        const wxFont normal = dc.GetFont();
        dc.SetFont(small);
        const int nWidth = dc.GetTextExtent(piece.strTop).x + 2;
        dc.SetFont(normal);
        return nWidth;
    }
    }
    return 0;
}

// Draws one line of pieces centred on nMiddleY, starting at nX.
void DrawLine(wxDC& dc, const std::vector<Piece>& pieces, int nX, int nMiddleY, const wxFont& normal,
              const wxFont& small)
{
    for (const Piece& piece : pieces) {
        // This needs the normal font to be current, which is why the fraction and exponent
        // branches restore it after drawing.
        const int nWidth = PieceWidth(dc, piece, small);
        if (piece.kind == PieceKind::Text) {
            dc.SetFont(normal);
            dc.DrawText(piece.strTop, nX, nMiddleY - dc.GetTextExtent(piece.strTop).y / 2);
        } else if (piece.kind == PieceKind::Fraction) {
            dc.SetFont(small);
            const wxSize top = dc.GetTextExtent(piece.strTop);
            const wxSize bottom = dc.GetTextExtent(piece.strBottom);
            // The numerator ends just above the bar and the denominator starts 2 pixels below it,
            // so the bar lies on the line's middle whatever the text heights.
            dc.DrawText(piece.strTop, nX + (nWidth - top.x) / 2, nMiddleY - top.y - 1);
            dc.DrawLine(nX + 2, nMiddleY, nX + nWidth - 2, nMiddleY);
            dc.DrawText(piece.strBottom, nX + (nWidth - bottom.x) / 2, nMiddleY + 2);
            dc.SetFont(normal);
        } else {
            dc.SetFont(small);
            // The whole exponent sits above the middle line, which makes it look raised beside
            // centred text.
            dc.DrawText(piece.strTop, nX + 1, nMiddleY - dc.GetTextExtent(piece.strTop).y - 2);
            dc.SetFont(normal);
        }
        nX += nWidth;
    }
}

wxImage DrawFormula(const wxString& strFormula)
{
    // The zero escape character switches off wxSplit's escape handling, so only line breaks have a
    // meaning.
    wxArrayString lines = wxSplit(strFormula, '\n', '\0');
    // One line gives a height of 66 and two lines give 124, so pictures differ in size.
    const int nHeight = s_nLineHeight * static_cast<int>(lines.size()) + 8;
    wxBitmap bitmap(s_nWidth, nHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(ToWxColour(s_crPaper)));
    dc.Clear();
    dc.SetPen(wxPen(ToWxColour(s_crFrame)));
    // With a transparent brush the rectangle draws only the frame and leaves the paper as it is.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, s_nWidth, nHeight);
    const wxFont normal(wxFontInfo(wxSize(0, 19)).Family(wxFONTFAMILY_ROMAN).Italic());
    const wxFont small(wxFontInfo(wxSize(0, 16)).Family(wxFONTFAMILY_ROMAN).Italic());
    dc.SetTextForeground(ToWxColour(s_crInk));
    dc.SetPen(wxPen(ToWxColour(s_crInk)));
    for (size_t nLine = 0; nLine < lines.size(); ++nLine) {
        const std::vector<Piece> pieces = ParseLine(lines[nLine]);
        // Set before measuring, since PieceWidth reads text widths in the current font.
        dc.SetFont(normal);
        int nWidth = 0;
        for (const Piece& piece : pieces)
            nWidth += PieceWidth(dc, piece, small);
        // The first line is centred at 4 + 29 = 33, the second at 4 + 58 + 29 = 91.
        const int nMiddle = 4 + s_nLineHeight * static_cast<int>(nLine) + s_nLineHeight / 2;
        DrawLine(dc, pieces, std::max(6, (s_nWidth - nWidth) / 2), nMiddle, normal, small);
    }
    // The bitmap must be released from the drawing context before it is converted.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// A blue disc with a white "i".
wxImage DrawHelpIcon()
{
    wxBitmap bitmap(16, 16, 24);
    wxMemoryDC dc(bitmap);
    // This colour marks the area outside the disc and must equal the mask colour set below, which
    // makes it transparent.
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    dc.SetPen(wxPen(ToWxColour(0x8B4513)));
    dc.SetBrush(wxBrush(ToWxColour(0xD77800)));
    dc.DrawEllipse(0, 0, 16, 16);
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The dot fills rows 3 and 4 and the stem rows 6 to 12; row 5 stays blue between them.
    dc.DrawRectangle(7, 3, 2, 2);
    dc.DrawRectangle(7, 6, 2, 7);
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    image.SetMaskColour(255, 0, 255);
    return image;
}

wxImage DrawMathematicsPicture(int nId)
{
    if (nId == IDB_HELP_ICON)
        return DrawHelpIcon();
    for (const Formula& formula : s_aFormulas)
        if (formula.nId == nId)
            return DrawFormula(wxString::FromUTF8(formula.pszText));
    // The registered range has gaps, such as 4288; an id without a formula yields an invalid,
    // empty image.
    return wxImage();
}

} // namespace

void RegisterMathematicsPictures()
{
    static bool s_bRegistered = false;
    if (s_bRegistered)
        return;
    s_bRegistered = true;
    // A new formula needs both an entry in the table and an id inside this range, otherwise it is
    // never requested here.
    RegisterBitmapGenerator(4285, 4309, DrawMathematicsPicture);
    RegisterBitmapGenerator(IDB_HELP_ICON, IDB_HELP_ICON, DrawMathematicsPicture);
}
