/*
 * Covers the life of a link in CPPHtmlDrawer, from the drawn area through hovering to activation.
 * Drawing records the areas, TrackMouse picks the hot link from them, and ActivateLinkAt sends the
 * target to the URL hook or to the link receiver. The fixture replaces these outlets with vectors,
 * so no browser is started and the tests can compare what arrived. Areas exist only after a
 * drawing pass, so each test draws before it points at anything.
 */
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

wxPoint Centre(const HtmlLinkArea& area)
{
    return wxPoint((area.nLeft + area.nRight) / 2, (area.nTop + area.nBottom) / 2);
}

class CHtmlLinksTest : public CHtmlHooksTest
{
  protected:
    void SetUp() override
    {
        // Starts from the hooks already installed, so that only the URL opener is replaced. The
        // new hook captures this fixture and is set through a static call, so it must not be
        // called after the fixture is gone.
        HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
        hooks.fnOpenUrl = [this](const wxString& strUrl) { m_Opened.push_back(strUrl); };
        CPPHtmlDrawer::SetResourceHooks(hooks);
        m_Html.SetRepaintNotify([this](int nLink) { m_Notified.push_back(nLink); });
        m_Html.EnableRunLog(true);
    }

    CHtmlCanvas m_Canvas;
    CPPHtmlDrawer m_Html{BuiltInControlDrawing()};
    std::vector<wxString> m_Opened;
    std::vector<int> m_Notified;
};

} // namespace

TEST_F(CHtmlLinksTest, EachDrawnPieceOfALinkIsAnArea)
{
    m_Canvas.MeasureAndDraw(m_Html, "Go to <a href=\"https://example.org/a b\">the <b>site</b></a> now "
                                    "<a msg=\"note\">note</a>");
    const auto& areas = m_Html.GetLinkAreas();
    ASSERT_EQ(areas.size(), 3u); // "the ", "site", "note"
    // nLink numbers the links, not the areas: the plain and the bold piece of the first link share
    // number 0. This lets both pieces turn hot together.
    EXPECT_EQ(areas[0].nLink, 0);
    EXPECT_EQ(areas[1].nLink, 0);
    EXPECT_EQ(areas[2].nLink, 1);
    EXPECT_EQ(areas[0].nKind, 1);
    EXPECT_EQ(areas[2].nKind, 2);
    EXPECT_EQ(areas[0].strTarget, "https://example.org/a b");
    // Neighbouring pieces of a link meet without a gap.
    EXPECT_EQ(areas[1].nLeft, areas[0].nRight);
    // Links are blue without decoration until hot.
    EXPECT_EQ(m_Html.GetRunLog()[1].crText, s_crBlue);
    EXPECT_FALSE(m_Html.GetRunLog()[1].bUnderline);
    // Repeated paints do not pile up areas.
    m_Html.Draw(m_Canvas.Dc(), wxRect(0, 0, 400, 40));
    EXPECT_EQ(m_Html.GetLinkAreas().size(), 3u);
}

TEST_F(CHtmlLinksTest, HotLinkIsUnderlinedAndChangesAreNotified)
{
    const wxSize size = m_Canvas.MeasureAndDraw(m_Html, "<a href=\"https://example.org\">one</a> and "
                                                        "<a href=\"https://example.com\">two</a>");
    // A copy and not a reference, because the later Draw rebuilds the list of areas while this one
    // is still needed.
    const HtmlLinkArea second = m_Html.GetLinkAreas()[1];
    EXPECT_TRUE(m_Html.TrackMouse(Centre(second)));
    EXPECT_EQ(m_Html.GetHotLink(), 1);
    EXPECT_TRUE(m_Html.TrackMouse(Centre(second))); // no change: no notification
    m_Html.Draw(m_Canvas.Dc(), wxRect(wxPoint(0, 0), size));
    const auto& runs = m_Html.GetRunLog();
    // The log holds three runs and not six, so each drawing pass starts it afresh.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].bUnderline);
    EXPECT_TRUE(runs[2].bUnderline); // a:hover
    EXPECT_EQ(runs[2].crText, s_crBlue);
    // Edges count as inside.
    EXPECT_TRUE(m_Html.TrackMouse(wxPoint(second.nRight, second.nBottom)));
    EXPECT_FALSE(m_Html.TrackMouse(wxPoint(second.nRight + 1, second.nBottom + 1)));
    EXPECT_EQ(m_Html.GetHotLink(), CPPHtmlDrawer::NO_HOT_LINK);
    // Four mouse calls lead to two notifications: one on entering the link and one on leaving it.
    EXPECT_EQ(m_Notified, (std::vector<int>{1, CPPHtmlDrawer::NO_HOT_LINK}));
}

TEST_F(CHtmlLinksTest, OnlyWebAddressesAreOpened)
{
    struct Case
    {
        const char* pszHref;
        bool bOpened;
    };
    // The scheme is matched without regard to case and blanks around the address are tolerated. A
    // blank or newline inside it, another scheme or an empty target means that nothing is opened,
    // although the link still gets its area.
    const Case cases[] = {
        {"https://example.org/page?x=1", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"  https://example.org  ", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"https://exa mple.org", false},
        {"https://example.org\n--option", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszHref);
        m_Opened.clear();
        m_Html.Measure(m_Canvas.Dc(), wxString::Format("<a href=\"%s\">link</a>", c.pszHref));
        m_Html.Draw(m_Canvas.Dc(), wxRect(0, 0, 200, 40));
        ASSERT_EQ(m_Html.GetLinkAreas().size(), 1u);
        m_Html.ActivateLinkAt(Centre(m_Html.GetLinkAreas()[0]));
        EXPECT_EQ(m_Opened.size(), c.bOpened ? 1u : 0u);
    }
}

TEST_F(CHtmlLinksTest, MessageLinksGoToTheLinkReceiverOnly)
{
    std::vector<wxString> messages;
    m_Html.SetLinkNotify([&](const wxString& strTarget) { messages.push_back(strTarget); });
    // An anchor without a target still gets an area when drawn, but it never becomes hot and
    // activating it does nothing.
    m_Canvas.MeasureAndDraw(m_Html, "<a msg=\"show_hand 12\">hand</a> <a>plain</a>");
    ASSERT_EQ(m_Html.GetLinkAreas().size(), 2u);
    m_Html.ActivateLinkAt(Centre(m_Html.GetLinkAreas()[0]));
    m_Html.ActivateLinkAt(Centre(m_Html.GetLinkAreas()[1])); // no target: nothing
    EXPECT_FALSE(m_Html.TrackMouse(Centre(m_Html.GetLinkAreas()[1])));
    m_Html.ActivateLinkAt(wxPoint(-5, -5));
    EXPECT_EQ(messages, (std::vector<wxString>{"show_hand 12"}));
    EXPECT_TRUE(m_Opened.empty());
}
