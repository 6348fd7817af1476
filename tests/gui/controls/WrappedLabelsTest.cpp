// Labels, check boxes and radio buttons wider than the room given take line breaks between their words:
// each then fits the room, keeps every word in its order and its mnemonic, and a label that fits already, or
// a word wider than the room, is left whole.
#include "controls/ControlTextWidths.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

class CWrappedLabelsTest : public CControlHost
{
};

TEST_F(CWrappedLabelsTest, LongLabelsTakeLinesBetweenTheirWordsAndFitTheRoom)
{
    enum Kind
    {
        TEXT,
        CHECK,
        RADIO
    };
    struct Case
    {
        Kind nKind;
        const char* pszLabel;
        bool bWrapped;
    };
    const Case aCases[] = {
        {TEXT, "Equities will be calculated against these ranges (board, dead):", true},
        {CHECK, "Show cumulated hit percentages (may take a short time)", true},
        {RADIO, "Treat weighted input as absolute &weights", true},
        {CHECK, "New colors", false},
        {TEXT, "Pneumonoultramicroscopicsilicovolcanoconiosis", false},
    };
    const int nRoom = m_pPanel->GetTextExtent("Show cumulated hit").x;
    std::vector<wxWindow*> controls;
    for (const Case& c : aCases) {
        wxWindow* pControl = nullptr;
        if (c.nKind == TEXT)
            pControl = new wxStaticText(m_pPanel, wxID_ANY, c.pszLabel);
        else if (c.nKind == CHECK)
            pControl = new wxCheckBox(m_pPanel, wxID_ANY, c.pszLabel);
        else
            pControl = new wxRadioButton(m_pPanel, wxID_ANY, c.pszLabel);
        controls.push_back(pControl);
    }
    ShowAndSettle();
    EXPECT_TRUE(WrapChildLabels(*m_pPanel, nRoom));
    for (size_t n = 0; n < std::size(aCases); ++n) {
        const Case& c = aCases[n];
        SCOPED_TRACE(c.pszLabel);
        wxString strLabel = controls[n]->GetLabel();
        EXPECT_EQ(strLabel.Contains('\n'), c.bWrapped) << strLabel;
        strLabel.Replace("\n", " ");
        EXPECT_EQ(strLabel, wxString(c.pszLabel));
        if (c.bWrapped) {
            EXPECT_LE(controls[n]->GetBestSize().x, nRoom);
        }
    }
    // Wrapped once, the labels stay as they are.
    EXPECT_FALSE(WrapChildLabels(*m_pPanel, nRoom));
}

} // namespace
