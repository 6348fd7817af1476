// Tabs standing at the left of a notebook's pages show their captions level: each tab is as wide as its
// caption, where the toolkit alone turns the captions along the side and the tab column is one line wide.
#include "controls/NativeStyle.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/notebook.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CSideTabCaptionsTest : public CControlHost
{
  protected:
    static constexpr int kPageWidth = 120;

    // A notebook with the tabs at the left of pages kPageWidth wide and as high as all tabs need.
    wxNotebook* NewNotebook(const char* const* ppszCaptions, size_t nCount)
    {
        auto* pNotebook = new wxNotebook(m_pPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_LEFT);
        for (size_t i = 0; i < nCount; ++i) {
            auto* pPage = new wxPanel(pNotebook);
            pPage->SetMinSize(wxSize(kPageWidth, 300));
            pNotebook->AddPage(pPage, ppszCaptions[i]);
        }
        return pNotebook;
    }
};

TEST_F(CSideTabCaptionsTest, EveryCaptionStandsLevelAndWhole)
{
    static const char* const s_apszOne[] = {"Foldfrequency"};
    static const char* const s_apszSix[] = {"Foldfrequency",    "Odds and Outs", "Overcards",
                                            "Facing Openraise", "Facing 3Bet",   "Commiting Stack"};
    struct Case
    {
        const char* pszName;
        const char* const* ppszCaptions;
        size_t nCount;
    };
    const Case aCases[] = {{"one tab", s_apszOne, std::size(s_apszOne)},
                           {"six tabs", s_apszSix, std::size(s_apszSix)}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        wxNotebook* pNotebook = NewNotebook(c.ppszCaptions, c.nCount);
        int nWidest = 0;
        for (size_t i = 0; i < c.nCount; ++i)
            nWidest = std::max(nWidest, pNotebook->GetTextExtent(c.ppszCaptions[i]).x);
        ASSERT_TRUE(ShowSideTabCaptionsLevel(pNotebook));
        // The tab column beside the pages holds the widest caption lying on its line.
        EXPECT_GE(pNotebook->GetBestSize().x, kPageWidth + nWidest);
        pNotebook->Destroy();
    }
}

TEST_F(CSideTabCaptionsTest, NoNotebookIsRefused)
{
    EXPECT_FALSE(ShowSideTabCaptionsLevel(nullptr));
}

} // namespace
