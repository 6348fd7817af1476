#include "rangetools/ControlArranger.h"

#include "platform/ui/ScrollBars.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/listbox.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kListId = 1001;

class ControlArrangerTest : public CControlHost
{
};

} // namespace

// A window squeezed below its layout (for a moment, while it is made or framed) leaves a stretched list only
// the bars it has room for: a bar below its minimum is a toolkit critical, which fails the test. Given its
// room back, the list shows both bars again.
TEST_F(ControlArrangerTest, ArrangedListShowsOnlyTheBarsItHasRoomFor)
{
    // The arranged window: a panel on the frame's panel, which keeps the size it is given.
    auto* pWindow = new wxPanel(m_pPanel, wxID_ANY, wxPoint(0, 0), wxSize(320, 240));
    auto* pList =
        new wxListBox(pWindow, kListId, wxPoint(10, 10), wxSize(300, 220), 0, nullptr, wxLB_HSCROLL);
    ShowScrollBarsBesidePage(pList);
    for (int i = 0; i < 60; ++i)
        pList->Append(wxString::Format(
            "%d: a line much wider than the list, so that the list scrolls sideways as well as down", i));
    auto pArranger = std::make_unique<CControlArranger>(pWindow);
    pArranger->Add(kListId, AxisAnchor{EAnchor::Stretch}, AxisAnchor{EAnchor::Stretch});
    pArranger->ArrangeControls(true);
    ShowAndSettle();
    // The list keeps 10 pixels to the panel's every edge; the theme's bars are at least 46 pixels long.
    CheckSqueezedBars(pList, {{320, 240}, true, true},
                      {
                          {{60, 60}, false, false}, // list 40 x 40
                          {{320, 60}, false, true}, // list 300 x 40: too low for the side bar
                          {{60, 240}, true, false}, // list 40 x 220: too narrow for the bottom bar
                      },
                      [&](const wxSize& size) { pWindow->SetSize(size); });
}
