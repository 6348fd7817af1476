/*
 * Opens a player row's hand-strength window with typed ranges, board cards and mouse clicks, then
 * checks its condition tree, its 13 x 13 matrix of hands, its export and its hints. Open fills in
 * the main window and returns the dialog; FindItem leads from a tree label to the model's item and
 * index. The tests compare the model's counts with the texts in the controls, so a change is
 * followed through both. The window is not modal, while the name and export dialogs it opens are,
 * so their answers are registered before the click that opens them.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/HandstrengthDistributionDialog.h"
#include "analysis/HandstrengthDistributionExportDialog.h"
#include "analysis/RankLetterStrip.h"
#include "app/MainRowWindows.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawSpecialButton.h"
#include "controls/PPToolTip.h"
#include "controls/XHtmlTree.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <utility>

namespace {

class HandstrengthDialogTest : public CMainFrameFixture
{
  protected:
    // A test may end with its window still open, so the windows of all rows are destroyed here,
    // before the base class takes down the main window.
    void TearDown() override
    {
        // A hook set by a test can refer to that test's locals, which no longer exist at this
        // point.
        SetMessageBoxHook(nullptr);
        for (int r = 0; r < kPlayerRows; ++r)
            if (wxWindow* p = Dlg().RowWindows().GetHandStrengthDialog(r))
                p->Destroy();
        // wxWidgets delays the deletion of a top-level window after Destroy. Handling the events
        // lets it finish while the main window is still there.
        HandlePendingEvents();
        CMainFrameFixture::TearDown();
    }

    // Types the range into the row and the flop into the board as a user does, then clicks the row's
    // hand-strength button.
    CHandstrengthDistributionDialog* Open(int nRow, const wxString& strRange, const wxString& strFlop)
    {
        // The main window goes to the left edge of the screen and the dialog, below, to the right
        // one. Clicks are sent as real mouse input, so a window lying on top would receive them
        // instead.
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
        EXPECT_TRUE(ClickIntoField(Rows().Range(size_t(nRow))));
        TypeKeys(strRange);
        EXPECT_TRUE(ClickIntoField(BoardEntry().Flop()));
        TypeKeys(strFlop);
        // The rows' buttons have consecutive ids, counted from row 0.
        wxWindow* pButton = Dlg().FindWindow(IDC_HAND_STRENGTH + nRow);
        // The button may become enabled only some time after the last key, when the main window
        // has taken in the range and the flop.
        EXPECT_TRUE(WaitFor([&] { return pButton->IsEnabled(); }, kEventLimit));
        ClickWindow(pButton);
        WaitFor([&] { return Dlg().RowWindows().GetHandStrengthDialog(nRow) != nullptr; }, kEventLimit);
        // Null when no window opened within the limit or when it has another class, so callers
        // check the result before using it.
        auto* pDialog =
            dynamic_cast<CHandstrengthDistributionDialog*>(Dlg().RowWindows().GetHandStrengthDialog(nRow));
        if (pDialog) {
            pDialog->Move(wxGetDisplaySize().x - pDialog->GetSize().x, 0);
            pDialog->Raise();
            HandlePendingEvents();
        }
        return pDialog;
    }

    // Searches in the model's order and returns the first item with this label. Without a match it
    // returns null and leaves *pIndex unchanged. The pointer leads into the dialog's model, so
    // look the item up again after a change of street has rebuilt the tree.
    static const ConditionTreeItem* FindItem(CHandstrengthDistributionDialog& dialog,
                                             const std::string& strLabel, int* pIndex = nullptr)
    {
        const CConditionTree& tree = dialog.GetModel().m_tree;
        // A node holds the label and an item the counts and the check mark; the same index joins
        // the two.
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel) {
                if (pIndex)
                    *pIndex = i;
                return &tree.GetItem(i);
            }
        return nullptr;
    }
};

TEST_F(HandstrengthDialogTest, ShowsTheRowsRangeOnTheFlopAndReducesIt)
{
    CHandstrengthDistributionDialog* pDialog = Open(0, "KK,AKs", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetPlayer(), 0);
    EXPECT_EQ(pDialog->GetStreet(), 0);
    // KK: 3 sets (Kh on the board); AKs: 3 top pairs (AhKh gone), of them AsKs, AcKc, AdKd, one flush draw?
    // no.
    const ConditionTreeItem* pSet = FindItem(*pDialog, "Top set");
    ASSERT_NE(pSet, nullptr);
    EXPECT_DOUBLE_EQ(pSet->m_dHitCount, 3.0);
    const ConditionTreeItem* pTopPair = FindItem(*pDialog, "Top pair, top or 2nd kicker");
    ASSERT_NE(pTopPair, nullptr);
    EXPECT_DOUBLE_EQ(pTopPair->m_dHitCount, 3.0);
    // The range line: the text, then the three flop cards as pictures.
    auto* pInfo = static_cast<wxRichTextCtrl*>(pDialog->FindWindow(IDC_HS_RANGE_INFO));
    EXPECT_TRUE(pInfo->GetValue().StartsWith("KK, AKs on board ")) << pInfo->GetValue();
    // The buffer's children are paragraphs, and each paragraph holds text and image objects. Only
    // the images are counted.
    int nPictures = 0;
    for (wxRichTextObject* pParagraph : pInfo->GetBuffer().GetChildren())
        if (auto* pBox = dynamic_cast<wxRichTextCompositeObject*>(pParagraph))
            for (wxRichTextObject* pObject : pBox->GetChildren())
                nPictures += dynamic_cast<wxRichTextImage*>(pObject) ? 1 : 0;
    EXPECT_EQ(nPictures, 3);
    SaveWindowShot(pDialog, "hs-distribution-flop");

    // Unchecking "Top set" through its check box drops the sets from the modified range.
    int nIndex = -1;
    FindItem(*pDialog, "Top set", &nIndex);
    CXHtmlTree* pTree = pDialog->GetTree();
    // The folder is expanded first so that the item has a check box with a place in the tree; the
    // rectangle is tested before the click.
    pTree->Expand(0, XHTML_EXPAND);
    HandlePendingEvents();
    const int nItem = nIndex; // the tree's items follow the model's order
    pTree->SelectItem(nItem);
    HandlePendingEvents();
    const wxRect box = pTree->GetCheckBoxRect(nItem);
    ASSERT_FALSE(box.IsEmpty());
    // The rectangle lies in the coordinates of the whole scrolled content, while a click needs a
    // point in the visible client area. Half the box's size is added to hit its middle.
    const wxPoint ptClient = pTree->CalcScrolledPosition(box.GetPosition());
    ClickWindow(pTree, wxMOUSE_BTN_LEFT, ptClient + wxPoint(box.width / 2, box.height / 2));
    EXPECT_FALSE(pTree->GetCheck(nItem));
    // AhKh holds the board's king of hearts.
    EXPECT_EQ(static_cast<wxTextCtrl*>(pDialog->FindWindow(IDC_HS_MODIFIED_TEXT))->GetValue(),
              "AdKd, AsKs, AcKc");
    // Three of six: the three sets are gone and the three AKs hands remain.
    EXPECT_NE(pDialog->FindWindow(IDC_HS_MODIFIED_LINE)->GetLabel().Find("3/6"), wxNOT_FOUND);

    // A click on AsKs in the AKs cell unmarks it; with Shift held, a click on AdKd gives the whole suited
    // group its new mark.
    COwnerDrawSpecialButton* pAKs = pDialog->GetCell(0, 1);
    const int nGrid = pAKs->GetCellSize().x;
    const auto clickSuit = [&](int nSuit) {
        // A cell is divided into 4 x 4 squares, one suit per column and one per row, in the order
        // d, h, s, c. Suited hands lie on the diagonal, so both coordinates are the same: suit 2
        // (AsKs) is hit at 2.5 squares across and down.
        ClickWindow(pAKs, wxMOUSE_BTN_LEFT, wxPoint(nGrid * nSuit + nGrid / 2, nGrid * nSuit + nGrid / 2));
    };
    clickSuit(2);
    EXPECT_EQ(static_cast<wxTextCtrl*>(pDialog->FindWindow(IDC_HS_MODIFIED_TEXT))->GetValue(), "AdKd, AcKc");
    wxUIActionSimulator keys;
    keys.KeyDown(WXK_SHIFT);
    // The dialog has to see Shift go down before the click arrives, and Shift has to be up again
    // before the later clicks.
    HandlePendingEvents();
    // AdKd is still marked, so its new mark is off. AcKc gets the same one, and with the sets
    // already out nothing is left.
    clickSuit(0);
    keys.KeyUp(WXK_SHIFT);
    HandlePendingEvents();
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);

    // Check all marks everything again; Take hands the range to the row and closes the window.
    ClickWindow(pDialog->FindWindow(IDC_HS_CHECK_ALL));
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 6.0);
    // The window may be deleted some time after the click. The weak reference turns null then,
    // where pDialog would keep pointing at freed memory.
    wxWeakRef<wxWindow> pWeak(pDialog);
    ClickWindow(pDialog->FindWindow(IDOK));
    EXPECT_TRUE(WaitFor([&] { return !pWeak; }, kEventLimit));
    EXPECT_EQ(Dlg().RowWindows().GetHandStrengthDialog(0), nullptr);
    // The row receives all six hands one by one, separated by commas without the spaces of the
    // window's own text.
    EXPECT_EQ(Rows().Range(0)->GetValue(), "AdKd,AsKs,AcKc,KdKs,KdKc,KsKc");
}

// A folder's box reaches every item under it and the modified range follows; ticking it again brings
// them back.
TEST_F(HandstrengthDialogTest, AFoldersBoxReachesItsItemsAndTheRangeFollows)
{
    // No queen or jack is on the board, so both pairs keep all 6 combinations, 12 together, and
    // each of them is an overpair to the nine.
    CHandstrengthDistributionDialog* pDialog = Open(0, "QQ,JJ", "9h5c2d");
    ASSERT_NE(pDialog, nullptr);
    int nOnePair = -1, nOverpair = -1, nMade = -1;
    ASSERT_NE(FindItem(*pDialog, "One pair", &nOnePair), nullptr);
    ASSERT_NE(FindItem(*pDialog, "Overpair", &nOverpair), nullptr);
    ASSERT_NE(FindItem(*pDialog, "Made hands", &nMade), nullptr);
    CXHtmlTree* pTree = pDialog->GetTree();
    // "One pair" lies under this folder, and its check box can be clicked only when the folder is
    // open.
    pTree->Expand(nMade, XHTML_EXPAND);
    HandlePendingEvents();
    auto modified = [&] {
        return static_cast<wxTextCtrl*>(pDialog->FindWindow(IDC_HS_MODIFIED_TEXT))->GetValue();
    };
    auto line = [&] { return pDialog->FindWindow(IDC_HS_MODIFIED_LINE)->GetLabel(); };
    EXPECT_NE(line().Find("12/12"), wxNOT_FOUND) << line();
    struct Case
    {
        bool bTicked;
        const char* pszCount;
        int nMadeImage; // 2 all ticked, 3 some
    };
    const CSingleClicksOnly singleClicks; // two clicks, not a double click
    // Unticking "One pair" takes out all 12 hands. "Made hands" then shows the mixed image 3,
    // because its other items stay ticked, and returns to 2 when the second click ticks everything
    // again.
    for (const Case& c : {Case{false, "0/12", 3}, Case{true, "12/12", 2}}) {
        SCOPED_TRACE(c.bTicked);
        const wxRect box = pTree->GetCheckBoxRect(nOnePair);
        ASSERT_FALSE(box.IsEmpty());
        ClickWindow(pTree, wxMOUSE_BTN_LEFT,
                    pTree->CalcScrolledPosition(box.GetPosition()) + wxPoint(box.width / 2, box.height / 2));
        EXPECT_EQ(pTree->GetCheck(nOnePair), c.bTicked);
        // The click was on the folder; the item below it has to follow.
        EXPECT_EQ(pTree->GetCheck(nOverpair), c.bTicked);
        EXPECT_EQ(pTree->GetModel().GetStateImage(nMade), c.nMadeImage);
        EXPECT_NE(line().Find(c.pszCount), wxNOT_FOUND) << line();
        EXPECT_EQ(modified().empty(), !c.bTicked) << modified();
    }
}

TEST_F(HandstrengthDialogTest, TheTurnRebuildsTheTreeAndTheFlopStateReturns)
{
    CHandstrengthDistributionDialog* pDialog = Open(2, "QQ+", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);
    // Kept to tell the turn's smaller tree from the flop's, and to recognise the flop's tree when
    // it returns.
    const int nFlopItems = pDialog->GetModel().m_tree.GetCount();
    // Unchecks the flop's tree, so that its state differs from that of a fresh one and can be
    // recognised later.
    pDialog->CheckAll(false);
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);
    // The turn: a tree without backdoor draws. The window steps behind the main window for the typing.
    pDialog->Lower();
    // The keys go to the active window, so the main window must be in front before the turn card
    // is typed.
    m_pFrame->Raise();
    HandlePendingEvents();
    ASSERT_TRUE(ClickIntoField(BoardEntry().Turn()));
    TypeKeys("2s");
    // On failure the message shows the cards the row's window was last given and the text in the
    // field, which tells a typing problem from a card that was not passed on.
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetStreet() == 1; }, kEventLimit))
        << Dlg().RowWindows().GetHandStrengthCards(2)[1] << "|" << ToUtf8(BoardEntry().Turn()->GetValue());
    EXPECT_LT(pDialog->GetModel().m_tree.GetCount(), nFlopItems);
    EXPECT_GT(pDialog->GetModel().GetModifiedCount(), 0.0); // a fresh turn tree starts checked
    // Back to the flop: its unchecked state returns.
    ASSERT_TRUE(ClickIntoField(BoardEntry().Turn()));
    // The card "2s" has two characters, so it takes two strokes to empty the field.
    PressKey(WXK_BACK);
    PressKey(WXK_BACK);
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetStreet() == 0; }, kEventLimit));
    EXPECT_EQ(pDialog->GetModel().m_tree.GetCount(), nFlopItems);
    // Zero again: the unchecked flop state was kept while the turn's tree was shown and was not
    // replaced by its checked one.
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);
}

TEST_F(HandstrengthDialogTest, ASavedStateComesBackAndAReadyMadeStateApplies)
{
    CHandstrengthDistributionDialog* pDialog = Open(1, "JJ+,AQs+", "Th8d3c");
    ASSERT_NE(pDialog, nullptr);
    auto* pCombo = static_cast<wxChoice*>(pDialog->FindWindow(IDC_HS_PREDEFINED));
    const int nMade = pCombo->FindString("Made hands");
    // FindString gives -1 for a missing entry. The test also rules out position 0.
    ASSERT_GT(nMade, 0);
    pCombo->SetSelection(nMade);
    // SetSelection changes the choice without sending an event, so the event a user's choice would
    // cause is sent by hand.
    wxCommandEvent choose(wxEVT_CHOICE, IDC_HS_PREDEFINED);
    pCombo->ProcessWindowEvent(choose);
    const ConditionTreeItem* pDraws = FindItem(*pDialog, "Draws");
    ASSERT_NE(pDraws, nullptr);
    EXPECT_EQ(pDraws->m_bChecked, 0);

    // Registered before the Save click, because that click opens the modal name dialog and does
    // not return until it has been answered.
    AnswerModalAsUser([](wxDialog& dialog) {
        ASSERT_TRUE(ClickIntoField(static_cast<CNameInputDialog&>(dialog).GetEdit()));
        // Selects whatever name is already in the field so that the typing replaces it.
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("My state");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_SAVE));
    // The state is stored under its name as the key, in a section for the flop, the street now on
    // the board.
    EXPECT_NE(App().m_pIniProfile->GetString("FlopPredefinedConditions", "My state", ""), "");
    EXPECT_EQ(pCombo->GetStringSelection(), "My state");

    // Delete asks first; No keeps it.
    wxString strQuestion;
    // The hook answers No and keeps the question's text. It refers to the local strQuestion, so it
    // must not outlive this test; TearDown removes it.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strQuestion = request.strText;
        return IDNO;
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_DELETE));
    EXPECT_NE(strQuestion.Find("My state"), wxNOT_FOUND);
    EXPECT_NE(pCombo->FindString("My state"), wxNOT_FOUND);
    SaveWindowShot(pDialog, "hs-distribution-state");
}

TEST_F(HandstrengthDialogTest, ExportWritesTheShownDistributionAndKeepsItsChoices)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("hs-export");
    const std::string strPath = strFolder + "/dist.csv";
    // Folder and file name are stored apart, and the export dialog joins them into the path it
    // shows.
    App().m_pIniProfile->WriteString("Global", "DirectoryHandstrengthExport", strFolder);
    App().m_pIniProfile->WriteString("Global", "FileHandstrengthExport", "dist.csv");
    // The keys count from 1 and the options from 0, so "Check5" belongs to GetOption(4). It starts
    // at 1 so that the click below switches it off.
    App().m_pIniProfile->WriteInt("HandstrengthDistributionExport", "Check5", 1);
    CHandstrengthDistributionDialog* pDialog = Open(3, "KK,AKs", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);

    // The frequency column off, Export, Close.
    CMessageBoxRecorder boxes;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& export_ = static_cast<CHandstrengthDistributionExportDialog&>(dialog);
        EXPECT_EQ(export_.FindWindow(CHandstrengthDistributionExportDialog::IDC_PATH)->GetLabel(),
                  ToWx(strPath));
        ClickWindow(export_.GetOption(4));
        EXPECT_FALSE(export_.GetOption(4)->GetValue());
        SaveWindowShot(&dialog, "hs-export-dialog");
        // Exporting leaves the dialog open, so a second click is needed to close it.
        ClickWindow(dialog.FindWindow(IDOK));
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_EXPORT));
    // One box only, the success message: the scratch folder held no such file, so there was no
    // question about replacing it.
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetLastText(),
              "Hand strength distribution successfully written to file [" + strPath + "]");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(strPath, lines));
    // Checked before the lines are read by index, at the front as well as from the end.
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Original hand range");
    EXPECT_EQ(lines[1], "KK, AKs on board Kh9h4c");
    EXPECT_EQ(lines[3], "Hand strength;Count;Frequency cummulated");
    // The item is searched for because its line number depends on the tree above it. The semicolon
    // in the search text makes sure the name ends there.
    const auto topSet = std::find_if(lines.begin(), lines.end(), [](const std::string& strLine) {
        return strLine.find("Top set;") != std::string::npos;
    });
    ASSERT_NE(topSet, lines.end());
    // KK's three sets (Kh is on the board); the frequency column is left out, the cumulated one follows.
    EXPECT_EQ(topSet->substr(topSet->find(';'), 3), ";3;") << *topSet;
    // Two separators make three columns: name, count and cumulated frequency. With the frequency
    // column there would be a third separator.
    EXPECT_EQ(std::count(topSet->begin(), topSet->end(), ';'), 2) << *topSet;
    EXPECT_EQ(lines[lines.size() - 2], "Modified hand range");
    // Nothing was unchecked, so the modified range is still the whole range of six hands.
    EXPECT_EQ(lines.back(), "AdKd, AsKs, AcKc, KdKs, KdKc, KsKc");
    EXPECT_EQ(App().m_pIniProfile->GetInt("HandstrengthDistributionExport", "Check5", 1), 0);

    // A second export asks before replacing the file; No leaves it as it is.
    std::string strBefore;
    ASSERT_TRUE(ReadFileBytes(strPath, strBefore));
    // Drops the first export's message, so that the count below covers only the second export.
    boxes.Clear();
    boxes.QueueAnswer(IDNO);
    AnswerModalAsUser([](wxDialog& dialog) {
        // The column switched off in the first export is still off in a newly opened dialog.
        EXPECT_FALSE(static_cast<CHandstrengthDistributionExportDialog&>(dialog).GetOption(4)->GetValue());
        ClickWindow(dialog.FindWindow(IDOK));
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_EXPORT));
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetLastText(),
              "This hand range distribution file [" + strPath + "] already exist, overwrite?");
    std::string strAfter;
    ASSERT_TRUE(ReadFileBytes(strPath, strAfter));
    // Compared byte by byte, so even a file rewritten with other contents of the same length would
    // be noticed.
    EXPECT_EQ(strAfter, strBefore);
}

TEST_F(HandstrengthDialogTest, ButtonsShowPicturesAndRankLettersStandOverTheirCells)
{
    CHandstrengthDistributionDialog* pDialog = Open(2, "QQ+", "2c7d9h");
    ASSERT_NE(pDialog, nullptr);
    struct Button
    {
        int nId;
        const char* pszTip;
    };
    const Button aButtons[] = {{IDC_HS_INVERT, "Inverts entire matrix"},
                               {IDC_HS_CHECK_ALL, "Check all"},
                               {IDC_HS_UNCHECK_ALL, "Uncheck all"},
                               {IDC_HS_EXPORT, "Export"},
                               {IDC_HS_SAVE, "Save current selection as predefined condition"},
                               {IDC_HS_DELETE, "Delete selected predefined condition"},
                               {IDOK, "Take modified hand range to main window"}};
    for (const Button& b : aButtons) {
        SCOPED_TRACE(b.pszTip);
        auto* pButton = dynamic_cast<wxButton*>(pDialog->FindWindow(b.nId));
        ASSERT_NE(pButton, nullptr);
        // A button whose picture could not be loaded would have an invalid bitmap here.
        EXPECT_TRUE(pButton->GetBitmap().IsOk());
        EXPECT_EQ(pButton->GetToolTipText(), b.pszTip);
    }

    // Each rank letter's ink is centred on its column of cells (above) or its row (left), one letter per
    // column or row.
    const auto expectLettersOverCells = [pDialog] {
        struct Strip
        {
            int nId;
            bool bAcross;
        };
        for (const Strip& strip : {Strip{IDC_HS_RANKS_ABOVE, true}, Strip{IDC_HS_RANKS_LEFT, false}}) {
            SCOPED_TRACE(strip.nId);
            auto* pPicture = dynamic_cast<CRankLetterStrip*>(pDialog->FindWindow(strip.nId));
            ASSERT_NE(pPicture, nullptr);
            // The strip drawn black on white: its ink is the letters.
            wxBitmap bitmap(pPicture->GetClientSize(), 24);
            {
                // The inner block ends the drawing context's hold on the bitmap before the pixels
                // are read from it.
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                pPicture->Draw(dc, wxRect(pPicture->GetClientSize()));
            }
            const wxImage image = bitmap.ConvertToImage();
            const wxPoint ptPicture = pPicture->GetScreenPosition();
            for (int i = 0; i < 13; ++i) {
                // The strip above is measured against the cells of the first row, the strip on the
                // left against those of the first column.
                const wxRect rcCell = strip.bAcross ? pDialog->GetCell(0, i)->GetScreenRect()
                                                    : pDialog->GetCell(i, 0)->GetScreenRect();
                // Strip and cell have different parents, so both positions are taken on the screen
                // and subtracted. The result is the cell's start within the strip's picture.
                const int nFrom = strip.bAcross ? rcCell.x - ptPicture.x : rcCell.y - ptPicture.y;
                const int nLength = strip.bAcross ? rcCell.width : rcCell.height;
                double dSum = 0;
                int nInk = 0;
                // a runs along the strip over the length of one cell, b across its thickness. A
                // cell that begins before the strip would give a negative start, hence the lower
                // bound of 0.
                for (int a = std::max(nFrom, 0); a < nFrom + nLength; ++a)
                    for (int b = 0; b < (strip.bAcross ? image.GetHeight() : image.GetWidth()); ++b) {
                        const int x = strip.bAcross ? a : b, y = strip.bAcross ? b : a;
                        // The cell may reach past the picture's edge, so the bounds are tested
                        // before the pixel is read. Darker than half counts as ink, which leaves
                        // out the pale edges of smoothed letters.
                        if (x < image.GetWidth() && y < image.GetHeight() && image.GetRed(x, y) < 128) {
                            dSum += a;
                            ++nInk;
                        }
                    }
                // More than 10 dark pixels show that a letter is there, and they keep the division
                // below from having a zero divisor.
                ASSERT_GT(nInk, 10) << i;
                // The mean position of the ink has to lie within 2.5 pixels of the cell's middle.
                // For a cell 35 pixels long that starts at 0, the middle is 17.5 and the mean may
                // lie between 15 and 20.
                EXPECT_NEAR(dSum / nInk, nFrom + nLength / 2.0, 2.5) << i;
            }
        }
    };
    expectLettersOverCells();
    SaveWindowShot(pDialog, "hs-pictures");

    // Enlarged, the matrix fills the square of whole cells between its first cell, the right edge of the
    // range line and 4 pixels above the gap below it; the letters follow their columns and rows.
    const wxSize sizeMin = pDialog->GetSize();
    // The smallest size has suit squares of 9 pixels: 4 x 9 - 1 = 35.
    EXPECT_EQ(pDialog->GetCell(0, 0)->GetSize(), wxSize(35, 35));
    pDialog->SetSize(wxRect(wxPoint(0, 0), sizeMin + wxSize(260, 330)));
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetCell(0, 0)->GetSize().x > 35; }, kEventLimit));
    HandlePendingEvents();
    const wxRect rcFirst = pDialog->GetCell(0, 0)->GetScreenRect();
    const wxRect rcInfo = pDialog->FindWindow(IDC_HS_RANGE_INFO)->GetScreenRect();
    const wxWindow* pInvert = pDialog->FindWindow(IDC_HS_INVERT);
    const int nGapTop = pInvert->GetScreenPosition().y - 8; // the 8-pixel gap above the Invert row
    // 13 cells of 4 suit squares make 52 units, and the smaller of width and height decides. With
    // 600 pixels free the unit is 600 / 52 = 11, so cells are 43 wide and start 44 apart. GetRight
    // is the last pixel inside, hence the + 1.
    const int nUnit = std::min(rcInfo.GetRight() + 1 - rcFirst.x, nGapTop - 4 - rcFirst.y) / 52;
    // The unit must have grown beyond the 9 pixels of the smallest size, or the checks below would
    // pass without any enlargement.
    ASSERT_GT(nUnit, 9);
    // Three corners and one inner cell are enough to show a wrong step or a rounding error that
    // adds up over the columns or rows.
    for (const auto& [nRow, nColumn] :
         {std::pair{0, 0}, std::pair{0, 12}, std::pair{12, 0}, std::pair{7, 5}}) {
        const wxRect rcCell = pDialog->GetCell(nRow, nColumn)->GetScreenRect();
        EXPECT_EQ(rcCell, wxRect(rcFirst.x + 4 * nUnit * nColumn, rcFirst.y + 4 * nUnit * nRow, 4 * nUnit - 1,
                                 4 * nUnit - 1));
        EXPECT_EQ(pDialog->GetCell(nRow, nColumn)->GetCellSize(), wxSize(nUnit, nUnit));
    }
    // The strips are as long as the whole matrix, including the pixel that separates the cells,
    // and keep their thickness of 20.
    EXPECT_EQ(pDialog->FindWindow(IDC_HS_RANKS_ABOVE)->GetSize(), wxSize(52 * nUnit, 20));
    EXPECT_EQ(pDialog->FindWindow(IDC_HS_RANKS_LEFT)->GetSize(), wxSize(20, 52 * nUnit));
    expectLettersOverCells();
    SaveWindowShot(pDialog, "hs-enlarged");
}

TEST_F(HandstrengthDialogTest, HintsDescribeTheHandAndTreeHitsBlink)
{
    App().m_pIniProfile->WriteInt("Global", "ShowHandstrengthHints", 0);
    CHandstrengthDistributionDialog* pDialog = Open(4, "KK,AKs", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);
    COwnerDrawSpecialButton* pAKs = pDialog->GetCell(0, 1);
    const int nGrid = pAKs->GetCellSize().x;
    // Moves the real mouse to the middle of one suit square, the first suit across and the second
    // down, and tells whether a tip came up within the limit. When no tip is expected, it waits
    // for the full limit.
    const auto pointAt = [&](COwnerDrawSpecialButton* pCell, int nSuit1, int nSuit2) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(pCell->GetScreenPosition() +
                        wxPoint(nGrid * nSuit1 + nGrid / 2, nGrid * nSuit2 + nGrid / 2));
        return WaitFor([&] { return pDialog->GetToolTip()->IsTipShown(); }, kEventLimit);
    };
    // Off: no tip over the matrix.
    EXPECT_FALSE(pointAt(pAKs, 2, 2));

    ClickWindow(pDialog->FindWindow(IDC_HS_SHOW_HINTS));
    HandlePendingEvents();
    // The tip comes up (its drawer shows the text the window gives for the point).
    ASSERT_TRUE(pointAt(pAKs, 2, 2));
    const wxString strTip = pDialog->GetCellTip(pAKs, wxPoint(2 * nGrid + nGrid / 2, 2 * nGrid + nGrid / 2));
    // AsKs on Kh9h4c: a pair of kings with the best kicker, in both ranges.
    EXPECT_NE(strTip.Find("Hand:"), wxNOT_FOUND) << std::string(strTip.utf8_str());
    EXPECT_NE(strTip.Find("Hand strength:"), wxNOT_FOUND) << std::string(strTip.utf8_str());
    // As (3400 + 13 x 2 + 0) before Ks; the board Kh 9h 4c (3414, 3418, 3449).
    EXPECT_NE(strTip.Find("<bmp idres=3426 mask><bmp idres=3427 mask>"), wxNOT_FOUND);
    // A picture's number is 3400 + 13 x suit + rank, with suits in the order d, h, s, c and ranks
    // from the ace at 0. Kh is 3400 + 13 + 1 = 3414, 9h is 3400 + 13 + 5 = 3418 and 4c is 3400 +
    // 39 + 10 = 3449.
    EXPECT_NE(strTip.Find("<bmp idres=3414 mask><bmp idres=3418 mask><bmp idres=3449 mask>"), wxNOT_FOUND);
    EXPECT_NE(strTip.Find("One pair, top pair, top kicker"), wxNOT_FOUND) << std::string(strTip.utf8_str());
    EXPECT_NE(strTip.Find("<font color=red>is</font> in original range"), wxNOT_FOUND)
        << std::string(strTip.utf8_str());
    EXPECT_NE(strTip.Find("<font color=red>is</font> in modified range"), wxNOT_FOUND)
        << std::string(strTip.utf8_str());
    EXPECT_EQ(pDialog->GetCellTip(pAKs, wxPoint(nGrid / 2, nGrid + nGrid / 2)), ""); // AdKh is no suited hand

    // The mouse resting on the info icon of an item with hits brings up the tree's tip, and the item's
    // hits blink in the matrix.
    CXHtmlTree* pTree = pDialog->GetTree();
    const CConditionTree& tree = pDialog->GetModel().m_tree;
    int nItem = 0;
    // Looks for the first item that has hits and whose info icon is laid out; items without an
    // icon on view give an empty rectangle. If there is none, nItem ends at the count and the
    // assertion stops the test.
    while (nItem < tree.GetCount() &&
           (tree.GetItem(nItem).m_strRange.empty() || pTree->GetInfoRect(nItem).IsEmpty()))
        ++nItem;
    ASSERT_LT(nItem, tree.GetCount());
    RestMouseAt(pTree,
                pTree->GetInfoRect(nItem).GetTopLeft() + wxPoint(4, pTree->GetInfoRect(nItem).height / 2));
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetBlinkingItem() == nItem; }, kEventLimit)) << nItem;
    EXPECT_TRUE(WaitFor([&] { return pTree->GetToolTip()->IsTipShown(); }, kEventLimit));
    // Another window active: the blinking stops.
    m_pFrame->Raise();
    // Raising alone may not make the main window active, so a click into one of its fields
    // follows.
    ClickIntoField(Rows().Range(0));
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetBlinkingItem() < 0; }, kEventLimit));
    // The switch was turned on above, but the profile still holds 0: the window does not store the
    // choice while it is open.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ShowHandstrengthHints", 0), 0);
    pDialog->Destroy();
    // Destroy only schedules the deletion. The choice is in the profile once the pending events
    // have been handled.
    HandlePendingEvents();
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ShowHandstrengthHints", 0), 1);
}

} // namespace
