/*
 * Runs the HTML message box modally and checks its text, its answers, its countdown and its
 * layout. A show call blocks until the box closes, so each test first arranges with WithOpenBox
 * what will be done to the box, then makes the call and compares the returned button id. The
 * fixture installs the HTML box for the message box functions and takes it out again afterwards.
 * The wrapping tests need no modal run: they call the static text functions or lay out a box that
 * is never shown.
 */
#include "controls/PPMessageBox.h"

#include "controls/PPHtmlPanel.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The box while it runs modal, null when none does.
CPPMessageBoxTemplate* FindOpenBox()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pBox = dynamic_cast<CPPMessageBoxTemplate*>(pWindow))
            if (pBox->IsShown() && pBox->IsModal())
                return pBox;
    return nullptr;
}

// Answers the next box with fnAction, from the event loop of its modal run.
void WithOpenBox(std::function<void(CPPMessageBoxTemplate*)> fnAction)
{
    // Has to be called before the box is shown. The action is captured by copy because this
    // function returns long before the box opens; what the action itself captures by reference
    // must live until the show call returns.
    AnswerModalAs<CPPMessageBoxTemplate>([fnAction](CPPMessageBoxTemplate& box) { fnAction(&box); });
}

class PPMessageBoxTest : public ::testing::Test
{
  protected:
    void SetUp() override { InstallHtmlMessageBox(); }
    void TearDown() override
    {
        SetMessageBoxPresenter(nullptr);
        // The tick is shared by all boxes, so the shortened one from the countdown test has to be
        // put back to 1000 for the tests that follow.
        CMessageBoxDialog::SetCountdownTick(1000);
    }
};

TEST_F(PPMessageBoxTest, ShowsHtmlTextAndAnswersYesAndNo)
{
    wxString strHtml;
    wxString strCaption;
    int nDark = 0, nBackground = 0;
    // Results are copied into the test's own variables, since the box is only at hand during its
    // modal run. The button is pressed last, as that ends the run.
    WithOpenBox([&](CPPMessageBoxTemplate* pBox) {
        strHtml = pBox->GetHtmlPanel()->GetHtml();
        strCaption = pBox->GetTitle();
        const wxSize size = pBox->GetHtmlPanel()->GetClientSize();
        // Starts out black, so the light grey pixels counted below can only come from the panel's
        // own drawing.
        CCanvas canvas(size.x, size.y, 0x000000);
        pBox->GetHtmlPanel()->Draw(canvas.Dc(), wxRect(size));
        const wxImage image = canvas.Image();
        nDark = CountPixels(image, wxRect(size), [](COLORREF cr) { return GetColorLightness(cr) < 60; });
        nBackground = CountPixels(image, wxRect(size), [](COLORREF cr) { return cr == 0xF5F5F5; });
        PressButton(pBox, IDYES);
    });
    // The text is a format string: %d becomes 3, while the HTML tags go through unchanged.
    EXPECT_EQ(ShowMessageBox(nullptr, MB_YESNO | MB_ICONQUESTION, "Delete <b>%d</b> ranges?", 3), IDYES);
    EXPECT_EQ(strCaption, "Brantel"); // string 100 before the main window exists
    EXPECT_NE(strHtml.Find("<font face=Tahoma>Delete <b>3</b> ranges?</font>"), wxNOT_FOUND);
    EXPECT_NE(strHtml.Find("<icon idres=32514>"), wxNOT_FOUND);
    EXPECT_GT(nDark, 30);        // the text is drawn
    EXPECT_GT(nBackground, 500); // on the light grey background

    WithOpenBox([](CPPMessageBoxTemplate* pBox) { PressButton(pBox, IDNO); });
    EXPECT_EQ(ShowMessageBox(nullptr, MB_YESNO, "Again?"), IDNO);
}

TEST_F(PPMessageBoxTest, EscapeAnswersOnlyWhereTheTypeAllowsIt)
{
    struct Case
    {
        MessageBoxType nType;
        int nResult;
    };
    // Escape on a Yes/No box does nothing; the test then presses the default button.
    const Case aCases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO | MB_DEFBUTTON2, IDNO}};
    // For MB_OKCANCEL the default button is OK, so IDCANCEL can only be the work of Escape. The
    // Yes/No box is still modal after the key, and MB_DEFBUTTON2 makes its default button No.
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nType);
        WithOpenBox([](CPPMessageBoxTemplate* pBox) {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(pBox);
            pBox->GetEventHandler()->ProcessEvent(key);
            if (pBox->IsModal())
                PressButton(pBox, pBox->GetDefaultButton()->GetId());
        });
        EXPECT_EQ(ShowMessageBoxText(nullptr, "?", c.nType), c.nResult);
    }
}

TEST_F(PPMessageBoxTest, TimeOutCountsDownOnTheDefaultButtonAndPressesIt)
{
    // Ten counts of 40 ms take less than half a second instead of ten. The watch timer below fires
    // about ten times per count, often enough to see most labels.
    CMessageBoxDialog::SetCountdownTick(40);
    std::vector<wxString> aLabels;
    // A fast timer reads the default button's label while the box runs.
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (CPPMessageBoxTemplate* pBox = FindOpenBox()) {
            const wxString strLabel = pBox->GetDefaultButton()->GetLabel();
            // A label is stored only when it differs from the last one, so the list holds one
            // entry per count seen.
            if (aLabels.empty() || aLabels.back() != strLabel)
                aLabels.push_back(strLabel);
        }
    });
    watch.Start(4);
    const int nResult =
        ShowMessageBoxTimed(nullptr, "Brantel closes in a moment.", MB_YESNO | MB_DEFBUTTON2, 10);
    watch.Stop();
    EXPECT_EQ(nResult, IDNO);
    ASSERT_FALSE(aLabels.empty());
    EXPECT_EQ(aLabels.front(), "&No = 10");
    EXPECT_EQ(aLabels.back(), "&No = 1");
    EXPECT_GE(aLabels.size(), 5u); // most seconds were seen on the button
    // Counts may be missed under load, so only a strict fall is required, not steps of one. The
    // number is what follows the last blank: "&No = 10" gives 10.
    for (size_t i = 1; i < aLabels.size(); ++i) {
        long nPrevious = 0, nNow = 0;
        ASSERT_TRUE(aLabels[i - 1].AfterLast(' ').ToLong(&nPrevious));
        ASSERT_TRUE(aLabels[i].AfterLast(' ').ToLong(&nNow));
        EXPECT_LT(nNow, nPrevious);
    }
}

TEST(PPMessageBoxWrapTest, TextIsWrappedWithTheIcon)
{
    EXPECT_EQ(CPPMessageBoxTemplate::WrapText("Hi", MB_OK), "<font face=Tahoma>Hi</font>");
    // This text is not a format string, so the percent sign stays as it is. An icon adds a table
    // with the icon in the left cell and the same font tag in the right one.
    EXPECT_EQ(CPPMessageBoxTemplate::WrapText("100% sure", MB_ICONHAND),
              "<table cellpadding=4><tr><td width=44><icon idres=32513></td><td><font face=Tahoma>100% "
              "sure</font></td></tr></table>");
    // The icon flag is picked out of the combined type; the button flags in it make no difference.
    EXPECT_EQ(GetMessageBoxIconId(MB_ICONINFORMATION | MB_YESNO), 32516);
    EXPECT_EQ(GetMessageBoxIconId(MB_ICONWARNING), 32515);
}

} // namespace

namespace {

TEST(PPMessageBoxWrapTest, LongLinesWrapWithinTheBoxWidth)
{
    const wxString strText =
        "Do you really want to delete all settings including the history (application will "
        "be closed) ? Do you really want to delete all settings including the history "
        "(application will be closed) ?";
    // With and without an icon, because the icon puts the text into a table and both forms have to
    // keep to the same width.
    for (const MessageBoxType nType : {MB_YESNO, MB_YESNO | MB_ICONQUESTION}) {
        SCOPED_TRACE(nType);
        CPPMessageBoxTemplate box(nullptr, "Brantel", strText, nType);
        box.Layout();
        const wxSize sizeText = box.GetHtmlPanel()->GetBestSize();
        // At most 520 pixels of text (with the icon), so the text takes more than one line ...
        EXPECT_LE(sizeText.x, 520 + 2 * 3 + 4); // the panel's margins, the table's spacing
        // One and a half character heights tell one line from two: with a height of 16 the limit
        // is 24, which one line stays below and two lines exceed.
        EXPECT_GT(sizeText.y, 3 * box.GetHtmlPanel()->GetCharHeight() / 2);
        // ... and the box shows all of it.
        EXPECT_GE(box.GetHtmlPanel()->GetSize().x, sizeText.x);
        EXPECT_GE(box.GetHtmlPanel()->GetSize().y, sizeText.y);
    }
}

} // namespace
