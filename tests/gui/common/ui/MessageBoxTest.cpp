/*
 * Checks the message box functions on two levels. While a CMessageBoxRecorder lives, boxes are not
 * shown but recorded with text, caption, type and parent, and answered from a queue or with their
 * default button. The MessageBoxWindowTest cases open the real CMessageBoxDialog; as showing it
 * blocks until it closes, the code that measures it and presses a button has to be set up before
 * the call. In between, the dialog's text conversions are tested as plain functions without a
 * window.
 */
#include "common/ProgramFolderFiles.h"
#include "common/ui/MessageBox.h"
#include "common/ui/MessageBoxDialog.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WxText.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/html/htmlwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MessageBoxTest, YesNoAnswersComeBackAsSixAndSeven)
{
    CMessageBoxRecorder recorder;
    // Answers are handed out in the order they were queued: the first box gets IDYES, the second
    // IDNO.
    recorder.QueueAnswer(IDYES);
    recorder.QueueAnswer(IDNO);
    // The numbers are written out because 6 and 7 are the Windows values of IDYES and IDNO, which
    // callers may compare with.
    EXPECT_EQ(
        ShowMessageBox(nullptr, MB_YESNO | MB_ICONQUESTION, "Do you really want to delete %d items?", 3), 6);
    EXPECT_EQ(ShowMessageBox(nullptr, MB_YESNO | MB_ICONQUESTION, "Again?"), 7);
    ASSERT_EQ(recorder.GetBoxes().size(), 2u);
    EXPECT_EQ(recorder.GetBoxes()[0].strText, "Do you really want to delete 3 items?");
    // The type is recorded whole, with the icon bits next to the button bits.
    EXPECT_EQ(recorder.GetBoxes()[0].nType, MB_YESNO | MB_ICONQUESTION);
}

TEST(MessageBoxTest, CaptionIsTheTitleStringBeforeTheMainWindowExists)
{
    CMessageBoxRecorder recorder;
    // The fallback caption can be seen only while no main window is set, so a test that sets one
    // has to remove it again.
    ASSERT_EQ(GetMainWindow(), nullptr);
    ShowMessageBox(nullptr, MB_OK, "Can't open the file %s, application is corrupted.", "Flop.bin");
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_EQ(recorder.GetBoxes()[0].strCaption, "Brantel"); // string 100
    EXPECT_EQ(recorder.GetBoxes()[0].pParent, nullptr);
    EXPECT_EQ(recorder.GetLastText(), "Can't open the file Flop.bin, application is corrupted.");
}

TEST(MessageBoxTest, MainWindowOwnsTheBoxAndGivesItsCaption)
{
    CMessageBoxRecorder recorder;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel - scenario.tbf");
    // The child has a title of its own to show that the caption comes from the main window and not
    // from the box's parent.
    auto* pChild = new wxFrame(pFrame, wxID_ANY, "Heatmap");
    SetMainWindow(pFrame);
    // Four boxes follow, one for each way in: without a parent, with a parent, with the EV
    // caption, and with the EV caption at a given place.
    ShowMessageBoxText(nullptr, "null parent", MB_OK);
    ShowMessageBoxText(pChild, "own parent", MB_OK);
    ShowMessageBoxEV(nullptr, MB_OK, "EV %s", "box");
    ShowMessageBoxEVAt(pChild, "placed", MB_KIT_POSITIONED | MB_ICONINFORMATION, 120, 80);
    // Deleted at once, not through Destroy, so that the next line can check that the main window
    // pointer is cleared. The child goes with it, and from here on both pointers serve only as
    // addresses to compare.
    delete pFrame;
    EXPECT_EQ(GetMainWindow(), nullptr); // forgotten with its window

    const auto& aBoxes = recorder.GetBoxes();
    ASSERT_EQ(aBoxes.size(), 4u);
    // A null parent is replaced by the main window, while a given parent is kept.
    EXPECT_EQ(aBoxes[0].pParent, pFrame);
    EXPECT_EQ(aBoxes[0].strCaption, "Brantel - scenario.tbf");
    EXPECT_EQ(aBoxes[1].pParent, pChild);
    EXPECT_EQ(aBoxes[1].strCaption, "Brantel - scenario.tbf");
    // The EV functions use their fixed caption even though a main window with a title exists.
    EXPECT_EQ(aBoxes[2].strCaption, "Brantel EV-Calculation");
    EXPECT_EQ(aBoxes[2].strText, "EV box");
    EXPECT_EQ(aBoxes[3].strCaption, "Brantel EV-Calculation");
    EXPECT_EQ(aBoxes[3].nType, MB_ICONINFORMATION); // the kit's own bits above the Windows ones are dropped
    EXPECT_EQ(aBoxes[3].nX, 120);
    EXPECT_EQ(aBoxes[3].nY, 80);
}

TEST(MessageBoxTest, FinishedTextsAreNeverReadAsFormats)
{
    CMessageBoxRecorder recorder;
    // A text that may hold user input or a path belongs in this function: read as a format, its
    // "%s" and "%n" would reach for arguments that were never passed.
    ShowMessageBoxText(nullptr, "100% sure? %s %n %d", MB_OK);
    EXPECT_EQ(recorder.GetLastText(), "100% sure? %s %n %d");
    // Here the text is a format, so "%%" becomes a single percent sign and 42.0 is printed without
    // decimals.
    ShowMessageBox(nullptr, MB_OK, "%0.0lf %% complete", 42.0);
    EXPECT_EQ(recorder.GetLastText(), "42 % complete");
}

TEST(MessageBoxTest, LongTextsAreCutAt9999Characters)
{
    CMessageBoxRecorder recorder;
    // The letter takes two bytes in UTF-8, so 12000 letters are 24000 bytes. A cut at 9999 bytes
    // would leave fewer than 5000 letters and could split one in half.
    const wxString strLong(wxUniChar(0x00E4), 12000); // a non-ASCII letter: characters, not bytes, count
    ShowMessageBox(nullptr, MB_OK, "%s", strLong.utf8_str().data());
    EXPECT_EQ(recorder.GetLastText().length(), 9999u);
    // A text of exactly the limit must come through whole.
    ShowMessageBoxText(nullptr, wxString('x', 9999), MB_OK);
    EXPECT_EQ(recorder.GetLastText().length(), 9999u);
}

TEST(MessageBoxTest, UnansweredBoxesTakeTheirDefaultButton)
{
    CMessageBoxRecorder recorder;
    struct Case
    {
        MessageBoxType nType;
        int nResult;
    };
    // Nothing is queued, so the recorder falls back on the default button. MB_DEFBUTTON2 and
    // MB_DEFBUTTON3 count along the button order of the type: the second of Yes and No is IDNO.
    const Case aCases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON3, IDOK}, // no third button: the first
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nType);
        EXPECT_EQ(ShowMessageBoxText(nullptr, "?", c.nType), c.nResult);
    }
}

TEST(MessageBoxTest, ButtonsFollowTheType)
{
    // The order of the list matters, not just its content, because the default button is chosen by
    // its place in it.
    EXPECT_EQ(GetMessageBoxButtons(MB_OK), (std::vector<int>{IDOK}));
    EXPECT_EQ(GetMessageBoxButtons(MB_YESNO | MB_ICONQUESTION), (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(GetMessageBoxButtons(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
    EXPECT_EQ(GetMessageBoxButtons(MB_ABORTRETRYIGNORE), (std::vector<int>{IDABORT, IDRETRY, IDIGNORE}));
    // 0xE names no set of buttons and gets a lone OK, so the box can still be closed.
    EXPECT_EQ(GetMessageBoxButtons(0xE), (std::vector<int>{IDOK}));
}

TEST(MessageBoxTest, MarkupBecomesHtmlForTheBox)
{
    // "\r\n" is one line break and must not become two <br> tags.
    EXPECT_EQ(CMessageBoxDialog::MarkupToHtml("a\nb\r\nc"), "a<br>b<br>c");
    // The box's own bmp tag turns into an ordinary image tag with a res: address; the word "mask"
    // is not carried over.
    EXPECT_EQ(CMessageBoxDialog::MarkupToHtml("Card <bmp idres=3400 mask> here"),
              "Card <img src=\"res://brantel/bitmap_3400.png\"> here");
    EXPECT_EQ(CMessageBoxDialog::MarkupToHtml("<b>bold</b>"), "<b>bold</b>");
}

TEST(MessageBoxTest, MarkupReadsAsPlainText)
{
    struct Case
    {
        const wchar_t* pszMarkup;
        const wchar_t* pszPlain;
    };
    // Tags go and runs of blanks shrink to one. Line ends, <br>, <p> and table rows start a new
    // line, but empty lines vanish; cells of a row are joined by a blank, and a cell with only an
    // icon leaves nothing. A "<" followed by a blank or "=" is text, whereas an unfinished tag at
    // the end is dropped. Entities must not be decoded before the tags are removed, or "&lt;3&gt;"
    // would be lost as a tag.
    const Case cases[] = {
        {L"Can't open the file <b>/opt/b/Flop.ini</b>, application is corrupted.",
         L"Can't open the file /opt/b/Flop.ini, application is corrupted."},
        {L"a\nb\r\nc<br>d<BR/>e<p>f</p>", L"a\nb\nc\nd\ne\nf"},
        {L"  spaced \t out  \n\n\n  lines  ", L"spaced out\nlines"},
        {L"A &amp; B &lt;3&gt; &nbsp;x", L"A & B <3> x"},
        {L"Card <bmp idres=3400 mask> here", L"Card here"},
        {L"<font color=#FF0000>A&#9829</font>", L"A\u2665"}, // an entity without its ";"
        {L"<table cellpadding=4><tr><td width=44><icon idres=32513></td><td><font "
         L"face=Tahoma>Text</font></td>"
         L"</tr></table>",
         L"Text"},
        {L"<table><tr><td>one</td><td>two</td></tr><tr><td>three</td></tr></table>", L"one two\nthree"},
        {L"a < b, b <= c", L"a < b, b <= c"},
        {L"cut <b", L"cut"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.pszMarkup).utf8_string());
        EXPECT_EQ(CMessageBoxDialog::MarkupToPlainText(c.pszMarkup), wxString(c.pszPlain));
    }
}

TEST(MessageBoxTest, LongRunsBreakAtPathCharactersWithinTheWidth)
{
    // One pixel a character, eight to a line.
    const auto width = [](const wxString& str) { return int(str.length()); };
    struct Case
    {
        const char* pszHtml;
        const char* pszBroken;
    };
    // "/home/" takes 6 of the 8 places and "user/" no longer fits, so the break comes after the
    // slash. "UserdefinedPlayabilities" offers no such place and is cut every 8 characters.
    // Separate words stay untouched even though the line is longer than 8, as only runs without a
    // blank need help. In the entity case "a&b&c&d&" counts as 8 characters, so no entity is
    // split.
    const Case cases[] = {
        {"short words stay", "short words stay"},
        {"/home/user/.local/share/Brantel/UserdefinedPlayabilities.ini",
         "/home/<br>user/<br>.local/<br>share/<br>Brantel/<br>Userdefi<br>nedPlaya<br>bilities<br>.ini"},
        {"<b>x</b> /aaaa/bbbb/cccc/dd", "<b>x</b> /aaaa/<br>bbbb/<br>cccc/dd"}, // tags take no width
        {"a&amp;b&amp;c&amp;d&amp;e&amp;f&amp;g&amp;h&amp;i",                   // an entity is one character
         "a&amp;b&amp;c&amp;d&amp;<br>e&amp;f&amp;g&amp;h&amp;<br>i"},
        {"/aaaa/bbbb<br>/cccc/dddd/eeee", "/aaaa/<br>bbbb<br>/cccc/<br>dddd/<br>eeee"}, // a <br> starts anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszHtml);
        EXPECT_EQ(std::string(CMessageBoxDialog::BreakLongRuns(c.pszHtml, 8, width).utf8_str()), c.pszBroken);
    }
}

// The real box: answered while it runs modal by pressing a button.
void PressWhenShown(int nButtonId, wxString* pCaption, wxColour* pBackground)
{
    // This only sets the answer up and returns before the box exists. The pointers are therefore
    // captured by value, and what they point to must outlive the box. A null pointer means the
    // caller does not want that value.
    AnswerModalAs<CMessageBoxDialog>([=](CMessageBoxDialog& box) {
        if (pCaption)
            *pCaption = box.GetTitle();
        if (pBackground)
            *pBackground = box.GetHtmlWindow()->GetBackgroundColour();
        // Pressing comes last because it closes the box, and title and colour have to be read
        // while it is open.
        PressButton(&box, nButtonId);
    });
}

TEST(MessageBoxWindowTest, RealBoxReturnsThePressedButtonsId)
{
    wxString strCaption;
    wxColour colourBackground;
    // Must come before the box is shown, or the call below would wait for a user.
    PressWhenShown(IDNO, &strCaption, &colourBackground);
    EXPECT_EQ(ShowMessageBox(nullptr, MB_YESNO | MB_ICONQUESTION, "Delete <b>%s</b>?", "AKs"), IDNO);
    EXPECT_EQ(strCaption, "Brantel");
    EXPECT_EQ(colourBackground, wxColour(245, 245, 245));

    // A second box needs an answer set up anew.
    PressWhenShown(IDYES, nullptr, nullptr);
    EXPECT_EQ(ShowMessageBoxEVText(nullptr, "Line 1\nLine 2", MB_YESNOCANCEL), IDYES);
}

// A long path in the unreadable-file message wraps inside the box instead of being cut at its edge: the
// laid-out text is no wider than the text window.
TEST(MessageBoxWindowTest, LongPathsWrapInsideTheBox)
{
    const wxString strPath = "/home/a-user-with-a-long-name/.local/share/Brantel/some/deeper/folders/of/the/"
                             "data/folder/UserdefinedPlayabilities.ini";
    int nTextWidth = 0, nWindowWidth = 0;
    // Capturing by reference works here because the box opens and closes before this test returns.
    AnswerModalAs<CMessageBoxDialog>([&](CMessageBoxDialog& box) {
        // Lets the waiting size and layout events run, so the widths are measured on the finished
        // box.
        HandlePendingEvents();
        nTextWidth = box.GetHtmlWindow()->GetInternalRepresentation()->GetWidth();
        nWindowWidth = box.GetHtmlWindow()->GetClientSize().GetWidth();
        SaveScreenshot("message-box-long-path.png");
        PressButton(&box, IDOK);
    });
    ShowMessageBoxText(
        nullptr,
        "The file " + strPath +
            " exists but could not be read.\nIt is left as it is, and changes to what it holds "
            "are not saved.",
        MB_OK | MB_ICONEXCLAMATION);
    // Shows that the callback ran: with both widths still 0, the comparison after it would hold
    // without any box.
    EXPECT_GT(nWindowWidth, 0);
    EXPECT_LE(nTextWidth, nWindowWidth);
}

// Shows the text in a box and expects every line of it inside the text window (no scroll bar hides the
// last one).
void ExpectWholeTextShown(const std::string& strText)
{
    wxSize textSize, clientSize;
    AnswerModalAs<CMessageBoxDialog>([&](CMessageBoxDialog& box) {
        HandlePendingEvents();
        wxHtmlContainerCell* pCell = box.GetHtmlWindow()->GetInternalRepresentation();
        // The root cell spans the whole laid-out text, including any part that would need
        // scrolling.
        textSize = wxSize(pCell->GetWidth(), pCell->GetHeight());
        clientSize = box.GetHtmlWindow()->GetClientSize();
        PressButton(&box, IDOK);
    });
    ShowMessageBoxText(nullptr, ToWx(strText), MB_OK);
    // A height of 0 would mean that the box was never measured, and the two limits below would
    // then pass for nothing.
    EXPECT_GT(textSize.y, 0);
    EXPECT_LE(textSize.x, clientSize.x);
    EXPECT_LE(textSize.y, clientSize.y);
}

// The boxes about a data file that could not be read show their whole text, whatever the length of the
// path: every line is inside the text window (no scroll bar hides the last one), for short and long names
// of the data files in a shallow and a deep data folder.
TEST(MessageBoxWindowTest, FileBoxesShowTheirWholeText)
{
    const char* const aFolders[] = {"/home/ann/.local/share/Brantel",
                                    "/tmp/brantel-test-XXXXXX/home/.local/share/Brantel"};
    const char* const aFiles[] = {"Brantel.ini",
                                  "History.ini",
                                  "RecentInput.ini",
                                  "TreeState.ini",
                                  "PreflopUserdefined.ini",
                                  "UserdefinedBoardManagerCategories.ini"};
    // Two folders, six names and two messages make 24 boxes. The varying lengths move the line
    // breaks, and a box height that fits one path may be a line short for another.
    for (const char* pszFolder : aFolders)
        for (const char* pszFile : aFiles)
            for (const bool bDamaged : {false, true}) {
                const std::string strPath = std::string(pszFolder) + "/" + pszFile;
                SCOPED_TRACE(strPath + (bDamaged ? " damaged" : " unreadable"));
                const std::string strText =
                    bDamaged ? "The file " + strPath +
                                   " could not be read completely: part of it is damaged, cut off or "
                                   "missing.\nThe original is kept as " +
                                   strPath +
                                   ".unreadable-20261214-221447, and the program goes on with what "
                                   "could be read."
                             : "The file " + strPath +
                                   " exists but could not be read.\nIt is left as it is, and changes to what "
                                   "it holds are not saved.";
                ExpectWholeTextShown(strText);
            }
}

// The boxes about a missing or damaged file of the program folder show their whole text for every file, in
// a long program folder.
TEST(MessageBoxWindowTest, ProgramFolderBoxesShowTheirWholeText)
{
    // A copy, since the tables are appended to it. Their begin and end come from two calls, which
    // requires the function to return a reference to one and the same list.
    std::vector<ProgramFolderFile> files = GetProgramFolderFiles();
    files.insert(files.end(), GetProgramFolderTables().begin(), GetProgramFolderTables().end());
    const std::string strFolder = "/tmp/a-copy-of-the-brantel-program-folder-made-with-cp-r";
    for (const ProgramFolderFile& file : files) {
        const std::string strPath = strFolder + "/" + file.pszName;
        // Files marked ReaderEnds have a message of their own, saying that the program closes; the
        // others get theirs from FormatProgramFileMessage.
        const std::string strMissing =
            file.missing == ProgramFileMissing::ReaderEnds
                ? "Can't open the file " + strPath + ", application is corrupted.\nThe program closes."
                : FormatProgramFileMessage(file, strPath, std::string());
        // Every file is tried with both texts, the one for a missing and the one for a damaged
        // file.
        for (const std::string& strText :
             {strMissing,
              FormatProgramFileMessage(file, strPath, "it is not the file the program was installed with")}) {
            SCOPED_TRACE(strText);
            ExpectWholeTextShown(strText);
        }
    }
}

TEST(MessageBoxWindowTest, TimedBoxPressesItsDefaultButton)
{
    // No answer is set up here, so the call can return only because the box presses its own button
    // when the time is over.
    EXPECT_EQ(ShowMessageBoxTimed(nullptr, "Closing soon", MB_OK | MB_ICONEXCLAMATION, 1), IDOK);
}

} // namespace
