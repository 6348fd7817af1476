// The names a screen reader reads for controls without a text of their own: the label the layout pairs
// each with on its own page and in its own group, never a label that merely lies nearest (notebook pages
// stacked on each other, groups side by side); a spin button reads as the field it steps; a page of text
// reads as its text; and a window that loses its focused control gives the focus to another one.
#include "common/ui/CommonUi.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/TabOrder.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ControlNamesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        InitCommonUi();
        m_pDialog = new wxDialog(nullptr, wxID_ANY, "Names");
    }
    void TearDown() override
    {
        m_pDialog->Destroy();
        HandlePendingEvents();
    }

    wxTextCtrl* Field(wxWindow* pParent) { return new wxTextCtrl(pParent, wxID_ANY); }

    // Shows the dialog, gives pControl the focus and disables it: the focus moves on to pNext.
    static void ExpectFocusMovesOnDisabling(wxDialog* pDialog, wxWindow* pControl, wxWindow* pNext)
    {
        pDialog->Show();
        ASSERT_TRUE(WaitFor([&] { return pDialog->IsShownOnScreen(); }));
        pControl->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return FindToolkitFocus(pDialog) == pControl; }));
        pControl->Disable();
        EXPECT_TRUE(WaitFor([&] { return FindToolkitFocus(pDialog) == pNext; }))
            << "after disabling: " << (FindToolkitFocus(pDialog) ? "another control" : "no control");
    }

    wxDialog* m_pDialog = nullptr;
};

TEST_F(ControlNamesTest, FieldsReadTheLabelTheirLayoutPairsThemWith)
{
    // Two pages with fields at the same places, labels on the first page only where the second has
    // none; a group with two labelled fields beside a group with one unlabelled field; a field with its
    // spin button; a table of fields under headings; a field after a unit.
    auto* pBook = new wxNotebook(m_pDialog, wxID_ANY);
    auto* pPage1 = new wxPanel(pBook);
    auto* pGrid1 = new wxFlexGridSizer(2, 4, 4);
    pGrid1->Add(new wxStaticText(pPage1, wxID_ANY, "Villains &behind:"));
    auto* pVillains = Field(pPage1);
    pGrid1->Add(pVillains);
    pGrid1->Add(new wxStaticText(pPage1, wxID_ANY, "Effective stack left:"));
    auto* pStack = Field(pPage1);
    auto* pSpinRow = new wxBoxSizer(wxHORIZONTAL);
    pSpinRow->Add(pStack);
    auto* pSpin = new wxSpinButton(pPage1, wxID_ANY);
    pSpinRow->Add(pSpin);
    pSpinRow->Add(new wxStaticText(pPage1, wxID_ANY, "%"));
    auto* pAfterUnit = Field(pPage1);
    pSpinRow->Add(pAfterUnit);
    pGrid1->Add(pSpinRow);
    pPage1->SetSizer(pGrid1);
    pBook->AddPage(pPage1, "First");

    auto* pPage2 = new wxPanel(pBook);
    auto* pPage2Sizer = new wxBoxSizer(wxVERTICAL);
    auto* pRisking = Field(pPage2);
    auto* pRiskRow = new wxBoxSizer(wxHORIZONTAL);
    pRiskRow->Add(new wxStaticText(pPage2, wxID_ANY, "Risking:"));
    pRiskRow->Add(pRisking);
    pPage2Sizer->Add(pRiskRow);
    auto* pNoLabel = Field(pPage2);
    pPage2Sizer->Add(pNoLabel);
    auto* pTable = new wxFlexGridSizer(3, 2, 2);
    pTable->AddSpacer(1);
    pTable->Add(new wxStaticText(pPage2, wxID_ANY, "Payout"));
    pTable->Add(new wxStaticText(pPage2, wxID_ANY, "Stack"));
    pTable->Add(new wxStaticText(pPage2, wxID_ANY, "1st:"));
    auto* pPayout = Field(pPage2);
    pTable->Add(pPayout);
    auto* pTableStack = Field(pPage2);
    pTable->Add(pTableStack);
    pPage2Sizer->Add(pTable);
    pPage2->SetSizer(pPage2Sizer);
    pBook->AddPage(pPage2, "Second");

    auto* pGroups = new wxBoxSizer(wxHORIZONTAL);
    auto* pBoxA = new wxStaticBoxSizer(wxVERTICAL, m_pDialog, "Timers");
    auto* pTimer1 = Field(pBoxA->GetStaticBox());
    auto* pTimer2 = Field(pBoxA->GetStaticBox());
    pBoxA->Add(new wxStaticText(pBoxA->GetStaticBox(), wxID_ANY, "Main window:"));
    pBoxA->Add(pTimer1);
    pBoxA->Add(new wxStaticText(pBoxA->GetStaticBox(), wxID_ANY, "Heat map:"));
    pBoxA->Add(pTimer2);
    auto* pBoxB = new wxStaticBoxSizer(wxVERTICAL, m_pDialog, "Parent group");
    auto* pLone = Field(pBoxB->GetStaticBox());
    pBoxB->Add(pLone);
    pBoxB->Add(new wxButton(pBoxB->GetStaticBox(), wxID_ANY, "Edit"));
    pGroups->Add(pBoxA);
    pGroups->Add(pBoxB);
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pBook, 1, wxEXPAND);
    pTop->Add(pGroups);
    m_pDialog->SetSizerAndFit(pTop);
    EXPECT_TRUE(ShowAndWaitForPaint(m_pDialog));

    struct Case
    {
        const char* pszWhat;
        wxWindow* pControl;
        const char* pszName;
    };
    const Case aCases[] = {
        {"label on its left in a grid", pVillains, "Villains behind"},
        {"first of its row in a grid", pStack, "Effective stack left"},
        {"spin button", pSpin, "Effective stack left"},
        // No label in its layout: the nearest label of its own page on its line, else above it.
        {"after a unit", pAfterUnit, "Effective stack left"},
        {"label on its left, page behind", pRisking, "Risking"},
        {"under a row, no label of its own", pNoLabel, "Risking"},
        {"table cell", pPayout, "1st"},
        {"table cell after a field", pTableStack, "Stack 1st"},
        {"group with two labels, first", pTimer1, "Main window"},
        {"group with two labels, second", pTimer2, "Heat map"},
        {"only field of a group", pLone, "Parent group"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(GetAccessibleName(c.pControl), c.pszName);
    }
}

TEST_F(ControlNamesTest, ExplicitNamesAreKept)
{
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    pSizer->Add(new wxStaticText(m_pDialog, wxID_ANY, "Evaluation time:"));
    auto* pField = Field(m_pDialog);
    SetAccessibleName(pField, "Evaluation time in the heat map");
    pSizer->Add(pField);
    m_pDialog->SetSizerAndFit(pSizer);
    EXPECT_TRUE(ShowAndWaitForPaint(m_pDialog));
    EXPECT_EQ(GetAccessibleName(pField), "Evaluation time in the heat map");
}

TEST_F(ControlNamesTest, RepeatedNamesOfAPageAreToldApart)
{
    // Two groups each with a "Reset" button; two rows each "... from [field] to [field]"; two buttons with
    // one text and tips of their own; two buttons alike in every way stay alike; in one group two rows
    // started by radio buttons each with a "Dark" button; two blocks headed by a check box each with a
    // "Rainbow" box.
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    wxButton* apResets[2] = {};
    const char* apszGroups[2] = {"Made hands", "Flush draws"};
    for (int i = 0; i < 2; ++i) {
        auto* pBox = new wxStaticBoxSizer(wxVERTICAL, m_pDialog, apszGroups[i]);
        apResets[i] = new wxButton(pBox->GetStaticBox(), wxID_ANY, "Reset");
        pBox->Add(apResets[i]);
        pSizer->Add(pBox);
    }
    wxTextCtrl* apTo[2] = {};
    const char* apszRows[2] = {"Equity from:", "Only best:"};
    for (int i = 0; i < 2; ++i) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(new wxStaticText(m_pDialog, wxID_ANY, apszRows[i]));
        pRow->Add(Field(m_pDialog));
        pRow->Add(new wxStaticText(m_pDialog, wxID_ANY, "to"));
        apTo[i] = Field(m_pDialog);
        pRow->Add(apTo[i]);
        pSizer->Add(pRow);
    }
    wxButton* apTipped[2] = {};
    wxButton* apAlike[2] = {};
    for (int i = 0; i < 2; ++i) {
        apTipped[i] = new wxButton(m_pDialog, wxID_ANY, "...");
        apTipped[i]->SetToolTip(i == 0 ? "Choose the hero's range" : "Choose the villain's range");
        pSizer->Add(apTipped[i]);
        apAlike[i] = new wxButton(m_pDialog, wxID_ANY, "Delete");
        pSizer->Add(apAlike[i]);
    }
    auto* pOptions = new wxStaticBoxSizer(wxVERTICAL, m_pDialog, "Text options");
    wxButton* apDark[2] = {};
    const char* apszRadios[2] = {"&Smart colors", "Inverted colors"};
    for (int i = 0; i < 2; ++i) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(new wxRadioButton(pOptions->GetStaticBox(), wxID_ANY, apszRadios[i]));
        apDark[i] = new wxButton(pOptions->GetStaticBox(), wxID_ANY, "Dark");
        pRow->Add(apDark[i]);
        pOptions->Add(pRow);
    }
    pSizer->Add(pOptions);
    wxCheckBox* apRainbow[2] = {};
    const char* apszBlocks[2] = {"Unpaired flop", "Paired flop"};
    for (int i = 0; i < 2; ++i) {
        auto* pBlock = new wxBoxSizer(wxVERTICAL);
        pBlock->Add(new wxCheckBox(m_pDialog, wxID_ANY, apszBlocks[i]));
        auto* pSuits = new wxBoxSizer(wxHORIZONTAL);
        apRainbow[i] = new wxCheckBox(m_pDialog, wxID_ANY, "Rainbow");
        pSuits->Add(apRainbow[i]);
        pBlock->Add(pSuits);
        pSizer->Add(pBlock);
    }
    m_pDialog->SetSizerAndFit(pSizer);
    m_pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->IsShownOnScreen(); }, kEventLimit));
    HandlePendingEvents();
    struct Case
    {
        wxWindow* pControl;
        const char* pszName;
    };
    const Case aCases[] = {
        {apResets[0], "Made hands: Reset"},
        {apResets[1], "Flush draws: Reset"},
        {apTo[0], "Equity from: to"},
        {apTo[1], "Only best: to"},
        {apTipped[0], "Choose the hero's range"},
        {apTipped[1], "Choose the villain's range"},
        {apAlike[0], "Delete"},
        {apAlike[1], "Delete"},
        {apDark[0], "Smart colors: Dark"},
        {apDark[1], "Inverted colors: Dark"},
        {apRainbow[0], "Unpaired flop: Rainbow"},
        {apRainbow[1], "Paired flop: Rainbow"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(GetAccessibleName(c.pControl), c.pszName);
    }
}

TEST_F(ControlNamesTest, APageOfTextReadsAsItsText)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pHtml = new wxHtmlWindow(m_pDialog, wxID_ANY, wxDefaultPosition, wxSize(300, 100));
    pHtml->SetPage("<html><body><p>The news could not be <b>read</b>.</p></body></html>");
    pSizer->Add(pHtml);
    m_pDialog->SetSizerAndFit(pSizer);
    m_pDialog->Show();
    ASSERT_TRUE(
        WaitFor([&] { return GetAccessibleName(pHtml) == "The news could not be read."; }, kEventLimit))
        << GetAccessibleName(pHtml);
    EXPECT_EQ(GetAccessibleRole(pHtml), "label");
    pHtml->SetPage("<html><body>Later text</body></html>");
    EXPECT_TRUE(WaitFor([&] { return GetAccessibleName(pHtml) == "Later text"; }, kEventLimit))
        << GetAccessibleName(pHtml);
}

TEST_F(ControlNamesTest, FocusMovesOnWhenItsControlIsDisabledOrHidden)
{
    InstallFocusKeeper();
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* pClear = new wxButton(m_pDialog, wxID_ANY, "Clear");
    auto* pInvert = new wxButton(m_pDialog, wxID_ANY, "Invert");
    auto* pUndo = new wxButton(m_pDialog, wxID_ANY, "Undo");
    for (wxWindow* pButton : {pClear, pInvert, pUndo})
        pSizer->Add(pButton);
    m_pDialog->SetSizerAndFit(pSizer);
    ExpectFocusMovesOnDisabling(m_pDialog, pClear, pInvert);
    pInvert->Hide();
    EXPECT_TRUE(WaitFor([&] { return FindToolkitFocus(m_pDialog) == pUndo; }))
        << "after hiding: " << (FindToolkitFocus(m_pDialog) ? "another control" : "no control");
}

// The window is not the first one the program made (the idle time reaches every window), and the control
// after the one that goes sits in a box (the box passes the focus on to the control).
TEST_F(ControlNamesTest, FocusMovesIntoABoxInALaterWindow)
{
    InstallFocusKeeper();
    auto* pFirst = new wxFrame(nullptr, wxID_ANY, "First");
    pFirst->Show();
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Later");
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pReset = new wxButton(pDialog, wxID_ANY, "Reset");
    pSizer->Add(pReset);
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, pDialog, "Options");
    auto* pField = Field(pBox->GetStaticBox());
    pBox->Add(pField);
    pSizer->Add(pBox);
    pDialog->SetSizerAndFit(pSizer);
    ExpectFocusMovesOnDisabling(pDialog, pReset, pField);
    pDialog->Destroy();
    pFirst->Destroy();
}

} // namespace
