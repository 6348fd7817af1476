/*
 * Checks the way from a card text such as "Ah Kd" to pictures on the screen, and the helpers that
 * fill and draw rich text. CardsToHtmlImages writes image tags whose res: addresses are opened
 * through wxFileSystem, and CBrowserHtmlWindow lays the page out. The early tests compare returned
 * strings and numbers only, while the later ones build real windows or draw into bitmaps and
 * search the pixels. Tests that open res: addresses or draw pictures call InitCommonUi first.
 */
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/CardPictures.h"
#include "common/ui/CommonUi.h"
#include "common/ui/HtmlPages.h"
#include "common/ui/RichEdit.h"
#include "common/ui/RichEditPicture.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CardsToHtmlImagesTest, GapsSetTurnAndRiverApart)
{
    // The card text goes into the file name with its letter case unchanged, so "Ah" asks for
    // bitmap_card_Ah.png.
    const wxString strTag = "<img src=\"res://brantel/bitmap_card_%s.png\">";
    const auto tag = [&](const char* pszCard) { return wxString::Format(strTag, pszCard); };
    // One "&nbsp;" after every card, two more after the 3rd and the 4th, then "<br>\n".
    EXPECT_EQ(CardsToHtmlImages("Ah Kd 7c 2s 3h", true, false),
              tag("Ah") + "&nbsp;" + tag("Kd") + "&nbsp;" + tag("7c") + "&nbsp;&nbsp;&nbsp;" + tag("2s") +
                  "&nbsp;&nbsp;&nbsp;" + tag("3h") + "&nbsp;<br>\n");
    // Without the gaps each card is followed by a single "&nbsp;", the last one included.
    EXPECT_EQ(CardsToHtmlImages("Ah Kd 7c 2s 3h", false, false), tag("Ah") + "&nbsp;" + tag("Kd") + "&nbsp;" +
                                                                     tag("7c") + "&nbsp;" + tag("2s") +
                                                                     "&nbsp;" + tag("3h") + "&nbsp;<br>\n");
}

TEST(CardsToHtmlImagesTest, OddCharactersBlanksAndEmptyTexts)
{
    struct Case
    {
        const char* pszCards;
        int nPictures;
    };
    // Blanks go before the characters are paired, so " A h " is one card. Pairs need no separator,
    // and a last character without a partner, the K of "AhK", gives no picture.
    const Case aCases[] = {{"AhK", 1}, {"", 0}, {" A h ", 1}, {"Ah\t", 1}, {"AhKdQs", 3}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszCards);
        // Each picture and the closing <br> bring one "<" each: "AhK" has two of them, less one is
        // one picture. An empty text still gives the <br>, hence 1 - 1 = 0.
        const wxString strHtml = CardsToHtmlImages(c.pszCards, false, false);
        EXPECT_EQ(static_cast<int>(strHtml.Freq('<')) - 1, c.nPictures); // every picture plus the <br>
        EXPECT_TRUE(strHtml.EndsWith("<br>\n"));
    }
}

TEST(CardsToHtmlImagesTest, WebPicturesAndEscapedCardTexts)
{
    // The third argument exchanges the res: address for a web address; file name and spacing stay
    // the same.
    EXPECT_EQ(CardsToHtmlImages("As", false, true),
              "<img src=\"https://www.brantel.example/cards/bitmap_card_As.png\">&nbsp;<br>\n");
    // The first two characters pass as a card and must be escaped, or the quote would end the src
    // attribute early. The third, "<", has no partner and is dropped.
    const wxString strHtml = CardsToHtmlImages("\"><", false, false);
    EXPECT_EQ(strHtml, "<img src=\"res://brantel/bitmap_card_&quot;&gt;.png\">&nbsp;<br>\n");
}

TEST(HtmlResourcesTest, BuiltInTextsAreFound)
{
    EXPECT_TRUE(LoadHtmlResource(5155).Contains("<html>"));
    EXPECT_TRUE(LoadDataResourceText(546).StartsWith("<style type=\"text/css\">"));
    EXPECT_TRUE(LoadDataResourceText(546).Contains("td.w"));
    // A number without an HTML text yields an empty string, so a caller can test for that.
    EXPECT_EQ(LoadHtmlResource(4), "");
}

TEST(RichEditTest, MillimetresToTwipsRoundsToTheNearestTwip)
{
    struct Case
    {
        int nMillimetres, nTwips;
    };
    // 1440 twips an inch, 25.4 mm an inch.
    const Case aCases[] = {{10, 567}, {0, 0}, {1, 57}, {254, 14400}, {-10, -567}, {3, 170}};
    // 10 mm are 10 * 1440 / 25.4 = 566.93, so 567, while 3 mm are 170.08 and go down to 170. The
    // -10 guards the sign: adding a half and cutting off would give -566 instead of -567.
    for (const Case& c : aCases)
        EXPECT_EQ(MillimetresToTwips(c.nMillimetres), c.nTwips) << c.nMillimetres;
}

TEST(RichEditTest, LabelledTextSplitsIntoBoldLabelsAndPlainValues)
{
    using Runs = std::vector<std::pair<wxString, bool>>;
    // A colon ends a bold label, which gains a blank after it; a comma ends a plain value and
    // stays with it. Joined together, the runs are the text as it is to be shown.
    EXPECT_EQ(SplitLabelledText("Equity:45.1%,Win:40%"),
              (Runs{{"Equity: ", true}, {"45.1%,", false}, {"Win: ", true}, {"40%", false}}));
    // Without a colon no run is bold, but the comma still splits.
    EXPECT_EQ(SplitLabelledText("plain,text"), (Runs{{"plain,", false}, {"text", false}}));
    // A label at the very end is not followed by an empty value run.
    EXPECT_EQ(SplitLabelledText("Board:"), (Runs{{"Board: ", true}}));
}

// Gives each test a fresh rich text control in a frame that is never shown. The frame owns the
// control, so only the frame is destroyed.
class CRichEditFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "rich");
        m_pEdit = new wxRichTextCtrl(m_pFrame, wxID_ANY);
    }
    // Destroy leaves the deletion to wxWidgets, which takes the control along with its parent.
    void TearDown() override { m_pFrame->Destroy(); }

    // Positions count characters from 0, blanks included.
    wxRichTextAttr StyleAt(long nPosition)
    {
        wxRichTextAttr attr;
        m_pEdit->GetStyle(nPosition, attr);
        return attr;
    }

    wxFrame* m_pFrame = nullptr;
    wxRichTextCtrl* m_pEdit = nullptr;
};

TEST_F(CRichEditFixture, AppendedTextGoesToTheEndWithItsFormat)
{
    m_pEdit->SetValue("start ");
    // The cursor is moved to the front on purpose: text written at the cursor would give "red
    // boldstart " instead.
    m_pEdit->SetInsertionPoint(0);
    AppendRichEditText(m_pEdit, "red bold", true, RGB(200, 0, 0), 5, 10, 12);
    EXPECT_EQ(m_pEdit->GetValue(), "start red bold");
    // "start " fills positions 0 to 5, so 8 is the "d" of "red", inside the appended run.
    const wxRichTextAttr attr = StyleAt(8);
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(attr.GetTextColour(), wxColour(200, 0, 0));
    EXPECT_EQ(attr.GetFontSize(), 12);
    // The arguments 5 and 10 come back as 50 and 100. wxRichText adds the sub-indent to the lines
    // after the first, so these begin at 100 + 50 = 150, which is also where the tab stop must be
    // for the text after a tab to line up with them.
    EXPECT_EQ(attr.GetLeftIndent(), 100); // tenths of a millimetre
    EXPECT_EQ(attr.GetLeftSubIndent(), 50);
    ASSERT_EQ(attr.GetTabs().size(), 1u);
    EXPECT_EQ(attr.GetTabs()[0], 150);
    // Appending leaves no undo step behind, so the user cannot take the program's text back.
    EXPECT_FALSE(m_pEdit->CanUndo());
}

TEST_F(CRichEditFixture, LabelledTextHasBoldLabels)
{
    AppendRichEditLabelledText(m_pEdit, "Equity:45.1%,Win:40%");
    // The blank put in after each colon shifts what follows: the first value covers positions 8 to
    // 13 and "Win" begins at 14.
    EXPECT_EQ(m_pEdit->GetValue(), "Equity: 45.1%,Win: 40%");
    EXPECT_EQ(StyleAt(0).GetFontWeight(), wxFONTWEIGHT_BOLD);   // "E"
    EXPECT_EQ(StyleAt(9).GetFontWeight(), wxFONTWEIGHT_NORMAL); // "4" of 45.1%
    EXPECT_EQ(StyleAt(15).GetFontWeight(), wxFONTWEIGHT_BOLD);  // "i" of Win
    // The labelled form takes no size argument and sets 8 points itself.
    EXPECT_EQ(StyleAt(9).GetFontSize(), 8);
}

TEST_F(CRichEditFixture, DrawnTextKeepsItsPicturesOnTheLine)
{
    // A description with a card picture, drawn into a picture of its own (the control draws only on
    // its window): the whole card, right of the text before it, on the text's line.
    InitCommonUi();
    // A plain blue block stands for the card, since its exact colour can be told from the text
    // when the pixels are searched.
    wxBitmap card(12, 20, 24);
    {
        // The inner block ends the DC's hold on the bitmap before the bitmap is used elsewhere.
        wxMemoryDC dc(card);
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
    }
    AppendRichEditText(m_pEdit, "AhKh on board ", true, RGB(0, 0, 0), 0, 0, -1);
    m_pEdit->SetInsertionPointEnd();
    m_pEdit->WriteImage(card, wxBITMAP_TYPE_PNG);
    AppendRichEditText(m_pEdit, " end", false, RGB(0, 0, 0), 0, 0, -1);

    wxBitmap bitmap(300, 60, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawRichEditText(dc, *m_pEdit, wxRect(3, 3, 290, 50));
    }
    const wxImage image = bitmap.ConvertToImage();
    // Both boxes start empty and grow pixel by pixel until they enclose everything of their kind.
    wxRect rcCard, rcText;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const wxRect rcPixel(x, y, 1, 1);
            // Only pure blue counts as card. Text is what is dark in red and blue, which leaves
            // out the white ground and the paler edges of smoothed letters.
            if (image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255)
                rcCard = rcCard.IsEmpty() ? rcPixel : rcCard.Union(rcPixel);
            else if (image.GetRed(x, y) < 96 && image.GetBlue(x, y) < 96)
                rcText = rcText.IsEmpty() ? rcPixel : rcText.Union(rcPixel);
        }
    // The exact size shows that the picture was neither scaled nor clipped.
    EXPECT_EQ(rcCard.GetSize(), wxSize(12, 20));
    EXPECT_LT(rcText.x, rcCard.x);
    EXPECT_GT(rcText.GetRight(), rcCard.GetRight()); // " end" after it
    // The card begins no lower than the text, and the text may reach at most 6 pixels below the
    // card.
    EXPECT_LE(rcCard.y, rcText.y);
    EXPECT_GE(rcCard.GetBottom() + 6, rcText.GetBottom());
    EXPECT_LT(rcText.GetBottom(), rcCard.GetBottom() + 20); // not on a line below
}

TEST(ResourceFileSystemTest, CardPicturesAndPagesOpenThroughRes)
{
    InitCommonUi();
    wxFileSystem fs;
    // The suit letter is accepted in upper case too, although the pages above write "Ah".
    std::unique_ptr<wxFSFile> pCard(fs.OpenFile("res://brantel/bitmap_card_AH.png"));
    ASSERT_TRUE(pCard);
    EXPECT_EQ(pCard->GetMimeType(), "image/png");
    wxImage image;
    ASSERT_TRUE(image.LoadFile(*pCard->GetStream(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), HTML_CARD_WIDTH);
    EXPECT_EQ(image.GetHeight(), HTML_CARD_HEIGHT);
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0); // the cut corner is transparent

    // A resource bitmap with the transparent colour RGB(255, 0, 255) comes with transparency.
    std::unique_ptr<wxFSFile> pFace(fs.OpenFile("res://brantel/bitmap_3400.png"));
    ASSERT_TRUE(pFace);
    ASSERT_TRUE(image.LoadFile(*pFace->GetStream(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(20, 27));
    EXPECT_TRUE(image.HasAlpha());
    // The corner had the transparent colour and becomes alpha 0, while a pixel within the picture
    // stays fully opaque.
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(10, 10), 255);

    // The short form without a host names an HTML text by its number, the same 5155 that
    // LoadHtmlResource takes.
    std::unique_ptr<wxFSFile> pPage(fs.OpenFile("res:5155"));
    ASSERT_TRUE(pPage);
    EXPECT_TRUE(pPage->GetMimeType().StartsWith("text/html"));

    // An unknown rank, a path that climbs out, an empty name and a bare ".." must all end in a
    // null pointer, not in some file.
    for (const char* pszBad :
         {"res://brantel/bitmap_card_X1.png", "res:../../etc/passwd", "res:", "res://x/.."}) {
        SCOPED_TRACE(pszBad);
        std::unique_ptr<wxFSFile> pFile(fs.OpenFile(pszBad));
        EXPECT_FALSE(pFile);
    }
}

TEST(BrowserHtmlWindowTest, OnlyResourceAddressesMayLoad)
{
    EXPECT_TRUE(CBrowserHtmlWindow::IsAllowedAddress("res://brantel/bitmap_card_Ah.png"));
    // The scheme is compared without regard to case.
    EXPECT_TRUE(CBrowserHtmlWindow::IsAllowedAddress("RES:5155"));
    // A bare path without a scheme is refused just like the foreign schemes.
    for (const char* pszUrl :
         {"http://example.com/a.png", "file:///etc/passwd", "/etc/passwd", "memory:x.htm", "ftp://host/file"})
        EXPECT_FALSE(CBrowserHtmlWindow::IsAllowedAddress(pszUrl)) << pszUrl;
}

// Counts the leaf cells of a laid-out page that have the size of a card picture.
int CountCardCells(const wxHtmlCell* pCell)
{
    int nCount = 0;
    for (; pCell; pCell = pCell->GetNext()) {
        // A container is only descended into and never counted itself, whatever its size. A null
        // cell gives 0, which ends the recursion.
        if (pCell->GetFirstChild())
            nCount += CountCardCells(pCell->GetFirstChild());
        else if (pCell->GetWidth() == HTML_CARD_WIDTH && pCell->GetHeight() == HTML_CARD_HEIGHT)
            ++nCount;
    }
    return nCount;
}

TEST(BrowserHtmlWindowTest, CardPicturePageRendersTheDrawnCards)
{
    InitCommonUi();
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Card pictures", wxPoint(0, 0), wxSize(480, 260));
    auto* pBrowser = new CBrowserHtmlWindow(pFrame);
    // Five board cards and two hands of two cards make the nine pictures counted below.
    wxString strPage =
        "<html><body bgcolor=#FFFFFF><b>Board</b><br>" + CardsToHtmlImages("Ah Kd 7c 2s 3h", true, false);
    strPage += "<b>Hands</b><br>" + CardsToHtmlImages("AsKs", false, false) +
               CardsToHtmlImages("QdJc", false, false);
    strPage += "</body></html>";
    EXPECT_EQ(SetBrowserHtml(pBrowser, strPage), 1);
    pFrame->Show();
    wxEventLoop loop;
    // Exit needs a running loop, so it is queued before Run. The inner call is queued only when
    // the outer one runs, which lets events already waiting be handled first.
    wxTheApp->CallAfter([&] { wxTheApp->CallAfter([&] { loop.Exit(); }); });
    loop.Run();
    pFrame->Update();

    EXPECT_EQ(CountCardCells(pBrowser->GetInternalRepresentation()), 9);

    // Render the page into a bitmap and look for the hearts red and the frame grey of the drawn cards.
    const wxSize sizeClient = pBrowser->GetClientSize();
    wxBitmap bitmap(sizeClient);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxHtmlRenderingInfo info;
        // Drawing the cells directly makes the result independent of what covers the window on the
        // screen. The range from 0 to the client height limits the drawing to the visible part of
        // the page.
        pBrowser->GetInternalRepresentation()->Draw(dc, 0, 0, 0, sizeClient.y, info);
    }
    const wxImage image = bitmap.ConvertToImage();
    int nRed = 0, nFrame = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const unsigned char r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // Only exact colours count, so blended pixels at the edges of a shape are left out and
            // the limits below are lower bounds.
            nRed += (r == 204 && g == 0 && b == 0);
            nFrame += (r == 121 && g == 119 && b == 130);
        }
    EXPECT_GT(nRed, 50);
    // Nine cards with two lines each, every line taken 6 pixels shorter than the card.
    EXPECT_GT(nFrame, 9 * 2 * (HTML_CARD_WIDTH - 6)); // at least the top and bottom lines of nine cards

    // For a look at the page: BRANTEL_SCREENSHOT_DIR saves the rendering, BRANTEL_SCREENSHOT_WAIT keeps the
    // window on screen for that many seconds (for a screen grab from outside).
    if (const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR")) {
        // SaveFile can write a PNG only when its handler is registered.
        EnsureImageHandlers();
        image.SaveFile(wxString(pszFolder) + "/card-pictures-page.png", wxBITMAP_TYPE_PNG);
    }
    if (const char* pszWait = std::getenv("BRANTEL_SCREENSHOT_WAIT")) {
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
        // The variable holds whole seconds: "3" keeps the window for 3000 ms.
        timer.StartOnce(1000 * std::atoi(pszWait));
        loop.Run();
    }
    pFrame->Destroy();
}

} // namespace
