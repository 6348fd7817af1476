// Renders sample pages of every kind the program shows. With BRANTEL_HTML_GALLERY set to a file name the
// picture is saved as PNG for a look by eye.
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

wxBitmap DrawCard()
{
    // A 20 x 27 card face with magenta corners that the mask makes transparent.
    wxBitmap bmp(20, 27, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The radius of 3 leaves a few background pixels uncovered at each corner; these are the
    // magenta ones the mask works on.
    dc.DrawRoundedRectangle(0, 0, 20, 27, 3);
    dc.SetTextForeground(*wxRED);
    dc.SetFont(wxFontInfo(wxSize(0, 12)).Bold());
    dc.DrawText("A", 3, 1);
    dc.DrawText(wxString::FromUTF8("\u2665"), 7, 12);
    // The bitmap has to be released from the device context before it is handed out, because
    // wxWidgets does not let a bitmap be selected into two contexts at once.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// Draws a filled disc with a centred letter at whatever size the layout asks for. The background
// is the same grey (245) as the gallery page, so the square around the disc does not show.
wxBitmap DrawInfoIcon(const wxSize& size)
{
    wxBitmap bmp(size.x, size.y, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(wxColour(245, 245, 245)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(30, 80, 160)));
    dc.SetBrush(wxBrush(wxColour(60, 120, 210)));
    dc.DrawEllipse(1, 1, size.x - 2, size.y - 2);
    dc.SetTextForeground(*wxWHITE);
    // The letter takes two thirds of the icon height: an icon 32 pixels high gets a font 21 pixels
    // high. A width of 0 leaves the character width to the font.
    dc.SetFont(wxFontInfo(wxSize(0, size.y * 2 / 3)).Bold());
    const wxSize t = dc.GetTextExtent("i");
    dc.DrawText("i", (size.x - t.x) / 2, (size.y - t.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

struct Sample
{
    const char* pszTitle;
    const wchar_t* pszHtml;
    // Handed to SetMaxWidth. It has to stay below the column width of 450, or a sample could run
    // into its neighbour.
    int nMaxWidth;
    // An index into GetLinkAreas(), which counts drawn pieces and not links. Index 1 is the second
    // link only while the first one is drawn in one piece.
    int nHotLink; // -1: none
};

// Samples go alternately to the left and right column, so adding or moving an entry shifts those
// after it. In the bgcolors cells a band is written as number, degree sign, colour and bar, and
// the numbers of a cell add up to 100, as in 60 and 40 or 25 and 75.
const Sample s_aSamples[] = {
    {"message box",
     L"<table cellpadding=4><tr><td width=36><icon idres=1></td><td><font face=Tahoma>Do you want to save "
     L"the "
     L"changes to <b>Scenario 1</b>?<br>Unsaved changes are lost when the program "
     L"closes.</font></td></tr></table>",
     420, -1},
    {"grid with background colours",
     L"<table border=1 bordercolor=#808080 cellspacing=1 align=center><tr><td colspan=3 align=center "
     L"bgcolor=#dde6f3><b>Hand groups</b></td></tr><tr><td bgcolor=#ffe0e0>AA</td><td bgcolor=#e0ffe0>AKs"
     L"</td><td bgcolor=#e0e0ff>AKo</td></tr><tr><td bgcolor=#ffffc0 align=right>6</td><td bgcolor=#ffffc0 "
     L"align=right>4</td><td bgcolor=#ffffc0 align=right>12</td></tr></table>",
     420, -1},
    {"combination grid (colour bars)",
     L"<table align=center valign=middle border=0><tr><td width=44 height=31 "
     L"bgcolors=60\u00B0#cc3333|40\u00B0"
     L"#3366cc|>&nbsp;</td><td width=44 height=31 bgcolors=25\u00B0#33aa33|75\u00B0#eeeeee|></td><td "
     L"width=44 "
     L"height=31 bgcolors=100\u00B0#ffcc00|></td></tr></table>",
     420, -1},
    {"links (second one hot)",
     L"Read <a href=\"https://example.org/manual\">the manual</a> or visit <a "
     L"href=\"https://example.org\">our "
     L"web site</a> for news.",
     420, 1},
    {"headings and styles",
     L"<h1>Heading 1</h1><br><h2>Heading 2</h2><br><h3>Heading 3</h3><br>Normal <b>bold</b> <i>italic</i> "
     L"<u>under</u> <s>strike</s> <font style=o>over</font> <code>code()</code> x<sup>2</sup> a<sub>i</sub> "
     L"<big>big</big> <small>small</small><br><font color=red>red</font> <font color=#009900>green</font> "
     L"<font bkgnd=yellow>&nbsp;marked&nbsp;</font> <span class=cpp-comment>// comment</span> &copy; &euro; "
     L"&lt;tag&gt;",
     420, -1},
    {"rules, tabs and alignment",
     L"<center>Centred line</center><br><hr width=50% color=#3366cc size=2><br><right>Right "
     L"aligned</right><br>"
     L"a<t>b<t>c<t>d<br>Equity:<t=3>42.83 %<br><hr><br><font color=red>&#x2588</font> Range swatch",
     420, -1},
    {"wrapped and justified",
     L"<justify>The quick brown fox jumps over the lazy dog, while the equity of AKs against QQ stays close "
     L"to forty-six percent on every board-less run.</justify>",
     260, -1},
    {"effects",
     L"<table cellspacing=2><tr><td width=60 height=24 bgeffect=hgradient bgcolor=#3366cc bgendcolor=white>"
     L"h</td><td width=60 bgeffect=vgradient bgcolor=#cc3333 bgendcolor=#ffcccc>v</td><td width=60 "
     L"bgeffect=3hgradient bgcolor=red bgmidcolor=yellow bgendcolor=green>3h</td><td width=60 "
     L"bgeffect=metal bgcolor=#b0b0c0 bgmidcolor=#e0e0f0>metal</td></tr><tr><td height=24 bgeffect=noise "
     L"bgcolor=#80a080>noise</td><td bgeffect=softbump bgcolor=#406080 bgmidcolor=#a0c0e0>soft</td><td "
     L"bgeffect=hardbump bgcolor=#c0c0c0 bgmidcolor=white bgendcolor=#606060>hard</td><td bgeffect=diagshade "
     L"bgcolor=#ffcc66 bgendcolor=#cc6600>diag</td></tr></table><table border=3 borderstyle=double "
     L"bordercolor=#446688><tr><td>double frame</td></tr></table><table border=1 borderstyle=dashed><tr><td>"
     L"dashed</td></tr></table>",
     420, -1},
    {"card pictures",
     L"Board: <bmp idres=2 mask><bmp idres=2 mask><bmp idres=2 mask style=s> and greyed <bmp idres=2 mask "
     L"style=g> half <bmp idres=2 mask width=50%>",
     420, -1},
    {"nested table",
     L"<table border=1><tr><td>outer<table border=1 bordercolor=red><tr><td>in 1</td><td>in 2</td></tr>"
     L"</table></td><td valign=middle>right cell</td></tr></table>\n",
     420, -1},
};

} // namespace

TEST_F(CHtmlHooksTest, GalleryRendersEverySampleInsideItsMeasuredBox)
{
    HtmlResourceHooks hooks;
    // Only the ids used by the samples yield a picture, 2 for the card and 1 for the icon. Any
    // other id gets an invalid bitmap. The hooks are installed through a static call and not per
    // drawer, so this comes before the first sample.
    hooks.fnLoadBitmap = [](int nId) { return nId == 2 ? DrawCard() : wxBitmap(); };
    hooks.fnLoadIcon = [](int nId, const wxSize& size) { return nId == 1 ? DrawInfoIcon(size) : wxBitmap(); };
    CPPHtmlDrawer::SetResourceHooks(hooks);

    const int nColumnWidth = 450;
    // Two columns of 450 plus three gaps of 10 make 930: the columns start at x = 10 and x = 470,
    // and the second ends at 920.
    CHtmlCanvas canvas(2 * nColumnWidth + 30, 900);
    wxMemoryDC& dc = canvas.Dc();
    dc.SetBackground(wxBrush(wxColour(245, 245, 245)));
    dc.Clear();
    // The next free y position of each column, moved down by the caption, the sample and a gap.
    int y[2] = {10, 10};
    int nIndex = 0;
    for (const Sample& sample : s_aSamples) {
        SCOPED_TRACE(sample.pszTitle);
        const int nColumn = nIndex++ % 2;
        const int x = 10 + nColumn * (nColumnWidth + 10);
        dc.SetFont(wxFontInfo(wxSize(0, 11)).Italic());
        dc.SetTextForeground(wxColour(120, 120, 120));
        dc.DrawText(sample.pszTitle, x, y[nColumn]);
        y[nColumn] += 16;

        CPPHtmlDrawer html{BuiltInControlDrawing()};
        html.SetMaxWidth(sample.nMaxWidth);
        const wxSize size = html.Measure(dc, sample.pszHtml);
        EXPECT_GT(size.x, 1);
        // The measured box is one pixel wider than its content, so a sample that was cut to its
        // maximum would come out at 421 and fail here.
        EXPECT_LE(size.x, sample.nMaxWidth);
        const wxRect rc(x, y[nColumn], size.x, size.y);
        html.Draw(dc, rc);
        if (sample.nHotLink >= 0) {
            // Link areas come from the drawing pass, so the sample must have been drawn once
            // before one can be looked up. The assertion also stops the test before an index out
            // of range is used.
            ASSERT_GT(html.GetLinkAreas().size(), size_t(sample.nHotLink));
            const HtmlLinkArea& area = html.GetLinkAreas()[size_t(sample.nHotLink)];
            html.TrackMouse(wxPoint((area.nLeft + area.nRight) / 2, (area.nTop + area.nBottom) / 2));
            // The first drawing is painted over, because drawing the text a second time on top of
            // it would mix old and new pixels. The second drawing then shows the link in its hot
            // style.
            dc.SetBrush(wxBrush(wxColour(245, 245, 245)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(rc);
            html.Draw(dc, rc);
        }
        dc.SetPen(wxPen(wxColour(200, 200, 230)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The frame lies one pixel outside the measured box, so a sample that spills over its size
        // is visible in the picture. The transparent brush keeps the content.
        dc.DrawRectangle(wxRect(rc).Inflate(1));
        y[nColumn] += size.y + 14;
    }
    // Both columns must end above the lower edge of the canvas. When samples are added, the canvas
    // height of 900 and this limit have to grow together.
    EXPECT_LT(std::max(y[0], y[1]), 900);
    if (const char* pszPath = std::getenv("BRANTEL_HTML_GALLERY")) {
        // The PNG handler must be registered before SaveFile can write that format; wxImage takes
        // ownership of the handler.
        wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(canvas.Image().SaveFile(pszPath, wxBITMAP_TYPE_PNG));
    }
}
