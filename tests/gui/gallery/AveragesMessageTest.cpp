// The multiple-flop equities window on every screen of the gallery, at normal and larger text: the line that
// says which range a calculation lacks, or which range selects no hand, shows every word of its message.
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/WindowShot.h"

#include "analysis/MFEDialog.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/WxText.h"

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class AveragesMessageTest : public CGalleryFixture
{
};

} // namespace

TEST_F(AveragesMessageTest, TheMessageAboutAMissingOrWrongRangeIsWhole)
{
    struct Case
    {
        const char* pszName;
        const char* pszSecondRange;
        const char* pszLastWord;
    };
    const Case aCases[] = {
        {"hero-alone", "", "opponent."},
        {"no-range", "JJKK", "window."},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Rows().Range(1)->ChangeValue(c.pszSecondRange);
        HandlePendingEvents();
        wxTopLevelWindow* pWindow = OpenModeless(GalleryEntry("MultipleFlopEquities"));
        ASSERT_NE(pWindow, nullptr);
        auto* pLine = dynamic_cast<COwnerdrawedStatic*>(pWindow->FindWindow(IDC_MFE_AVERAGES));
        ASSERT_NE(pLine, nullptr);
        const std::string strLabel = ToUtf8(pLine->GetLabel());
        ASSERT_NE(strLabel.find(c.pszLastWord), std::string::npos) << strLabel;
        // Drawn at the size the window gives it once it has settled.
        HandlePendingEvents();
        const wxSize size = pLine->GetClientSize();
        wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y));
        wxMemoryDC dc(bitmap);
        std::string strShown;
        for (const StyledTextRun& run : pLine->LayoutText(dc, wxRect(size))) {
            EXPECT_TRUE(run.m_bVisible)
                << "\"" << run.m_strText << "\" has no room in " << size.x << "x" << size.y;
            EXPECT_LE(run.m_nX + run.m_nWidth, size.x) << "\"" << run.m_strText << "\" passes the right edge";
            if (run.m_bVisible)
                strShown += run.m_strText;
        }
        EXPECT_NE(strShown.find(c.pszLastWord), std::string::npos) << strShown;
        EXPECT_LE(pLine->GetScreenRect().GetRight(), wxGetDisplaySize().x - 1)
            << "the line passes the screen";
        const std::vector<std::string> faults = FindLayoutFaults(pWindow);
        EXPECT_TRUE(faults.empty()) << JoinLayoutFaults(faults);
        SaveWindowShot(pWindow, (std::string("mfe-message-") + c.pszName).c_str());
        CloseOpenedWindows();
    }
}
