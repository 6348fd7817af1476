#pragma once

// Drivers of the hand-range window's parts. Each takes a part's controls by their fixed ids, works them
// through the X server as a user does, and reads back what the part shows; tests hold a driver instead of
// reaching into the window.
#include "tests/support/UserInput.h"

#include "controls/OwnerdrawedStatic.h"
#include "controls/XHtmlTree.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandStrengthPage.h"

#include <gtest/gtest.h>

#include <string>

// The page "Flop hand strength distribution": its tree, check boxes and hit lines.
class CHandStrengthDriver
{
  public:
    explicit CHandStrengthDriver(CHandRangeDialog& dialog) : m_page(dialog.GetHandStrengthPage()) {}

    CXHtmlTree& Tree() const { return *static_cast<CXHtmlTree*>(m_page.FindWindow(IDC_HR_HAND_STRENGTH_TREE)); }
    // The figures behind the tree, item i being item i of the tree.
    const CConditionTree& Conditions() const { return m_page.GetConditionTree(); }
    bool IsBlinking() const { return m_page.IsBlinking(); }

    // The item with the label; 0 after a failure when there is none.
    int FindItem(const std::string& strLabel) const
    {
        const CConditionTree& tree = Conditions();
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel)
                return i;
        ADD_FAILURE() << "no item " << strLabel;
        return 0;
    }

    // Clicks the item's check box through the display.
    void ClickCheckBox(int nItem) const
    {
        const wxRect rect = Tree().GetCheckBoxRect(nItem);
        ASSERT_FALSE(rect.IsEmpty());
        wxUIActionSimulator simulator;
        simulator.MouseMove(Tree().ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        HandlePendingEvents(40);
        simulator.MouseClick();
        HandlePendingEvents(150);
    }

    // Clicks the check box of the page with the id (IDC_HR_CUMULATED_HITS).
    void ClickOption(int nId) const { ClickWindow(m_page.FindWindow(nId)); }

    // The text of a summary line (IDC_HR_HIT_MADE, IDC_HR_HIT_DRAW, IDC_HR_HIT_EITHER).
    wxString Line(int nId) const { return static_cast<COwnerdrawedStatic*>(m_page.FindWindow(nId))->GetLabel(); }

    // The figures again, for a range the test put into the model.
    void Recount() const { m_page.UpdateHitStatistics(); }

  private:
    CHandStrengthPage& m_page;
};
