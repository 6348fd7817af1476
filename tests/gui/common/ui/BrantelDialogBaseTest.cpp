/*
 * Shows a small dialog without blocking, sends it button events and checks what it copies, what it
 * returns and where it stands on screen. Showing copies m_strValue into the text field, so the
 * tests that need a value set it before Show. An accepted OK copies the field back and hides the
 * dialog, while Cancel or closing hides it and leaves m_strValue alone. The placement tests also
 * go through the fixture's m_pProfile, which must outlive each dialog because hiding or destroying
 * one can write to it.
 */
#include "common/ui/BrantelDialogBase.h"

#include "common/IniProfile.h"
#include "platform/ui/DialogIds.h"
#include "tests/common/DataHomeFixture.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog with one field copied to and from m_strValue; an empty field is refused by
// TransferDataFromWindow, so OK keeps the dialog open.
class CFieldDialog : public CBrantelDialogBase
{
  public:
    explicit CFieldDialog(int nButtons)
        : CBrantelDialogBase(nullptr, "Field", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        m_pField = new wxTextCtrl(this, wxID_ANY);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pField, 0, wxEXPAND | wxALL, 8);
        pSizer->Add(CreateButtonRow(nButtons), 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(pSizer);
        // The growing test relies on this call: sides still at the size fitted above widen or
        // heighten at Show when a control has been enlarged since.
        GrowToContentsOnShow();
    }

    bool TransferDataToWindow() override
    {
        // ChangeValue, unlike SetValue, sends no text event, so filling the field does not look
        // like typing.
        m_pField->ChangeValue(m_strValue);
        return true;
    }
    bool TransferDataFromWindow() override
    {
        // The check comes before the assignment, so a refused OK leaves the previous m_strValue
        // untouched.
        if (m_pField->GetValue().empty())
            return false;
        m_strValue = m_pField->GetValue();
        return true;
    }

    // Stands in for a mouse click. A missing button ends only this helper, because ASSERT_NE
    // returns from the function it is in; the calling test goes on to its own checks.
    void Click(int nId)
    {
        wxWindow* pButton = FindWindow(nId);
        ASSERT_NE(pButton, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, nId);
        click.SetEventObject(pButton);
        // ProcessEvent runs the handlers before it returns, so the caller can check the outcome on
        // its next line.
        pButton->GetEventHandler()->ProcessEvent(click);
    }

    wxTextCtrl* m_pField = nullptr;
    wxString m_strValue;
};

class BrantelDialogBaseTest : public CDataHomeFixture
{
  protected:
    void SetUp() override
    {
        CDataHomeFixture::SetUp();
        m_pProfile = std::make_unique<CIniProfile>();
    }

    // Held by pointer so that it is created in SetUp, after the base fixture's own set-up; a plain
    // member would be constructed before that.
    std::unique_ptr<CIniProfile> m_pProfile;
};

TEST_F(BrantelDialogBaseTest, ShowingCopiesInOkCopiesOutAndRefusalKeepsItOpen)
{
    CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK | CBrantelDialogBase::BUTTON_CANCEL);
    EXPECT_EQ(dialog.GetBackgroundColour(), wxColour(0xF5, 0xF5, 0xF5));
    auto* pOk = dynamic_cast<wxButton*>(dialog.FindWindow(IDOK));
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(pOk->GetLabel(), "&OK");
    EXPECT_EQ(dialog.GetDefaultItem(), pOk);
    ASSERT_NE(dialog.FindWindow(IDCANCEL), nullptr);
    EXPECT_EQ(dialog.FindWindow(IDCANCEL)->GetLabel(), "&Cancel");

    dialog.m_strValue = "AA,KK";
    dialog.Show();
    EXPECT_EQ(dialog.m_pField->GetValue(), "AA,KK");

    dialog.m_pField->ChangeValue("");
    dialog.Click(IDOK);
    EXPECT_TRUE(dialog.IsShown()); // refused: stays open
    EXPECT_EQ(dialog.m_strValue, "AA,KK");

    dialog.m_pField->ChangeValue("QQ+");
    dialog.Click(IDOK);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), IDOK);
    EXPECT_EQ(dialog.m_strValue, "QQ+");
}

TEST_F(BrantelDialogBaseTest, CancelAndTheCloseBoxAnswerTwoWithoutCopyingOut)
{
    for (const bool bCloseBox : {false, true}) {
        SCOPED_TRACE(bCloseBox ? "close box" : "Cancel");
        CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK | CBrantelDialogBase::BUTTON_CANCEL);
        dialog.m_strValue = "AA";
        dialog.Show();
        // Field and m_strValue now differ, so an unwanted copy on leaving would show up as "KK"
        // below.
        dialog.m_pField->ChangeValue("KK");
        if (bCloseBox)
            dialog.Close();
        else
            dialog.Click(IDCANCEL);
        EXPECT_FALSE(dialog.IsShown());
        EXPECT_EQ(dialog.GetReturnCode(), IDCANCEL);
        EXPECT_EQ(dialog.m_strValue, "AA");
    }
}

TEST_F(BrantelDialogBaseTest, CloseRowHasOneDefaultButtonThatEndsWithOne)
{
    // The single button of this row carries IDOK, so a lookup by IDCANCEL has to come back null.
    CFieldDialog dialog(CBrantelDialogBase::BUTTON_CLOSE);
    auto* pClose = dynamic_cast<wxButton*>(dialog.FindWindow(IDOK));
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->GetLabel(), "&Close");
    EXPECT_EQ(dialog.GetDefaultItem(), pClose);
    EXPECT_EQ(dialog.FindWindow(IDCANCEL), nullptr);
}

TEST_F(BrantelDialogBaseTest, PlacementComesFromTheSectionAndGoesBackOnHide)
{
    ASSERT_TRUE(m_pProfile->WriteInt("FieldDialog", "Left", 120));
    ASSERT_TRUE(m_pProfile->WriteInt("FieldDialog", "Top", 90));
    ASSERT_TRUE(m_pProfile->WriteInt("FieldDialog", "Width", 420));
    ASSERT_TRUE(m_pProfile->WriteInt("FieldDialog", "Height", 260));
    {
        CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK);
        dialog.m_strValue = "x";
        dialog.SetPlacementSection(*m_pProfile, "FieldDialog", true);
        dialog.Show();
        EXPECT_EQ(dialog.GetPosition(), wxPoint(120, 90));
        EXPECT_EQ(dialog.GetSize(), wxSize(420, 260));
        // All four numbers differ from the stored ones (120, 90, 420, 260), so each check below
        // proves that its key was rewritten.
        dialog.SetSize(200, 150, 430, 270);
        dialog.Click(IDOK); // hides: the placement is written
    }
    // The defaults passed to GetInt differ from the expected values, so a key that was never
    // written fails the check.
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "State", 0), 1);
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Left", 0), 200);
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Top", 0), 150);
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Width", 0), 430);
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Height", 0), 270);

    // Destroyed while shown: written too. Without a section nothing is written.
    {
        CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK);
        dialog.SetPlacementSection(*m_pProfile, "FieldDialog", false);
        dialog.Show();
        // Position 200, 150 is what the first dialog wrote when it was hidden. The move to 210 is
        // saved only when the dialog is destroyed at the end of this block, so the profile is read
        // after it.
        EXPECT_EQ(dialog.GetPosition(), wxPoint(200, 150));
        dialog.Move(210, 160);
    }
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Left", 0), 210);
    {
        CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK);
        // No section is set here, so the move to 300 must leave Left at the 210 written by the
        // dialog before.
        dialog.Show();
        dialog.Move(300, 300);
    }
    EXPECT_EQ(m_pProfile->GetInt("FieldDialog", "Left", 0), 210);
}

TEST_F(BrantelDialogBaseTest, MissingSectionCentresOnTheParent)
{
    CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK);
    dialog.SetPlacementSection(*m_pProfile, "NeverSaved", true);
    dialog.Show();
    const wxRect rcScreen = wxGetClientDisplayRect();
    const wxRect rc = dialog.GetScreenRect();
    // The dialog has no parent, so the middle of the usable screen area is the reference. Halving
    // whole numbers can lose a pixel on either side, hence the tolerance of 2.
    EXPECT_NEAR(rc.x + rc.width / 2, rcScreen.x + rcScreen.width / 2, 2);
}

TEST_F(BrantelDialogBaseTest, AFittedSideGrowsToControlsFilledAfterFittingBeforeItIsShown)
{
    // A list filled after the window fitted itself needs more room. The window takes it, with its minimum,
    // before it is shown (the toolkit would widen it once shown); a side sized on its own stays.
    struct Case
    {
        const char* pszName;
        wxSize ownSize; // set after fitting, below the minimum so it is ignored when default
        bool bWidthGrows;
        bool bHeightGrows;
    };
    const Case cases[] = {
        {"fitted", wxDefaultSize, true, true},
        {"own height", wxSize(-1, 300), true, false},
        {"own width", wxSize(500, -1), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CFieldDialog dialog(CBrantelDialogBase::BUTTON_OK);
        const wxSize fitted = dialog.GetClientSize();
        if (c.ownSize != wxDefaultSize) {
            // The minimum is fixed at the fitted size before one side is changed. A -1 keeps the
            // current side: (-1, 300) leaves the width as fitted and makes only the height 300.
            dialog.SetMinSize(dialog.GetSize());
            dialog.SetSize(c.ownSize.x == -1 ? dialog.GetSize().x : c.ownSize.x,
                           c.ownSize.y == -1 ? dialog.GetSize().y : c.ownSize.y);
        }
        // Taken after any own size is applied, since a side that must not grow is compared with
        // this and not with the fitted size.
        const wxSize before = dialog.GetClientSize();
        // Wider and taller than the own sizes above.
        dialog.m_pField->SetMinSize(wxSize(560, 340));
        dialog.Show();
        const wxSize after = dialog.GetClientSize();
        const wxSize needed = dialog.GetSizer()->ComputeFittingClientSize(&dialog);
        // Guards the checks below: if the larger field needed no extra width, they could pass
        // without any growth.
        EXPECT_GT(needed.x, fitted.x);
        EXPECT_EQ(after.x, c.bWidthGrows ? needed.x : before.x);
        EXPECT_EQ(after.y, c.bHeightGrows ? needed.y : before.y);
        // Compares two truth values: the minimum width must reach the needed width when the width
        // grows and stay below it when the width was set separately, as in "own width".
        EXPECT_EQ(dialog.GetMinSize().x >= needed.x, c.bWidthGrows);
    }
}

} // namespace
