// The native drop-down list measures as high whatever it holds: empty, filled with nothing chosen, or
// showing a choice, and after its font changed. The font is large enough that a line of text is higher than
// the list's arrow, where the toolkit alone measures an empty list lower.
#include "controls/ChoiceCtl.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const wxFont& LargeFont()
{
    static const wxFont s_font(wxFontInfo(wxSize(0, 40)).FaceName("DejaVu Sans"));
    return s_font;
}

void Fill(wxChoice& choice)
{
    choice.Append("Tournament");
    choice.Append("Cash game");
}

class CChoiceCtlTest : public CControlHost
{
  protected:
    // The height the toolkit gives a list of the large font that shows a choice.
    int ShownChoiceHeight()
    {
        auto* pPlain = new wxChoice(m_pPanel, wxID_ANY);
        pPlain->SetFont(LargeFont());
        Fill(*pPlain);
        pPlain->SetSelection(0);
        pPlain->InvalidateBestSize();
        return pPlain->GetBestSize().y;
    }
};

TEST_F(CChoiceCtlTest, IsAsHighAsAListShowingAChoice)
{
    struct Case
    {
        const char* pszState;
        bool bFontAfterCreation;
        bool bFilled;
        bool bChosen;
    };
    const Case aCases[] = {
        {"empty", false, false, false},
        {"filled, nothing chosen", false, true, false},
        {"showing a choice", false, true, true},
        {"empty, font set once created", true, false, false},
        {"filled, font set once created", true, true, false},
    };
    const int nExpected = ShownChoiceHeight();
    ASSERT_GT(nExpected, m_pPanel->GetCharHeight());
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszState);
        auto* pParent = new wxPanel(m_pPanel);
        if (!c.bFontAfterCreation)
            pParent->SetFont(LargeFont());
        auto* pChoice = new CChoiceCtl(pParent, wxID_ANY);
        if (c.bFontAfterCreation)
            pChoice->SetFont(LargeFont());
        const int nCreated = pChoice->GetSize().y;
        if (c.bFilled)
            Fill(*pChoice);
        if (c.bChosen)
            pChoice->SetSelection(1);
        pChoice->InvalidateBestSize();
        EXPECT_EQ(pChoice->GetBestSize().y, nExpected);
        if (!c.bFontAfterCreation) {
            EXPECT_EQ(nCreated, nExpected) << "created at another height";
        }
    }
    // Shown, the empty list keeps its height.
    auto* pShown = new CChoiceCtl(m_pPanel, wxID_ANY);
    pShown->SetFont(LargeFont());
    ShowAndSettle();
    pShown->InvalidateBestSize();
    EXPECT_EQ(pShown->GetBestSize().y, nExpected);
}

} // namespace
