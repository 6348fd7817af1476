/*
 * Drives two export dialogs, one for a range's matrix and one for the user-defined ranges, and
 * compares the files they write. Each fixture points the export folder setting at a temporary
 * folder of its own before a dialog is made, and clears both afterwards, because the settings
 * store is shared between tests. The tests press Enter or buttons, let a recorder catch and answer
 * the message boxes, and then read the bytes back from disk.
 */
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/HandrangeMatrixExportDialog.h"
#include "rangetools/model/RangeExportFiles.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/rangetools/RangeToolsTestSupport.h"
#include "tests/support/WindowTestContext.h"

#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MatrixExportDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("brantel-matrix-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", m_folder.string());
        Ini().WriteString("Global", "FileHandrangeMatrixExport", "");
        m_range.SetText("AA,50:KK", kNoRankings);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", "");
    }
    static CIniProfile& Ini() { return TestWindowContext().Store(); }

    std::filesystem::path m_folder;
    // The dialog is given this object's address, so it has to outlive the dialog.
    CHandRangeBase m_range;
};

TEST_F(MatrixExportDialogTest, EnterExportsAndTheDialogStaysOpen)
{
    // The boxes' states are stored before the dialog is made, as the test expects to find them
    // restored.
    Ini().WriteInt("HandrangeMatrixExport", "Check1", 1);
    Ini().WriteInt("HandrangeMatrixExport", "Check2", 1);
    Ini().WriteInt("HandrangeMatrixExport", "Check3", 1);
    auto* pDialog = new CHandrangeMatrixExportDialog(nullptr, TestWindowContext());
    pDialog->m_pRange = &m_range;
    pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsShownOnScreen(); }));
    HandlePendingEvents();
    // A range without combination values: "Export EV" is disabled though restored checked.
    EXPECT_FALSE(pDialog->FindWindow(CHandrangeMatrixExportDialog::IDC_EV)->IsEnabled());
    EXPECT_EQ(pDialog->GetExportFilePath(), (m_folder / "Brantel hand range matrix.csv").string());
    for (const int nId :
         {CHandrangeMatrixExportDialog::IDC_WEIGHTS, CHandrangeMatrixExportDialog::IDC_ONLY_MARKED,
          CHandrangeMatrixExportDialog::IDC_EV})
        EXPECT_TRUE(dynamic_cast<wxCheckBox*>(pDialog->FindWindow(nId))->GetValue()) << nId;
    SaveScreenshot(pDialog, "matrix-export");

    // The recorder stands before Enter is sent, so that the box reporting the export is caught.
    CMessageBoxRecorder recorder;
    // The focus is on a check box, not on a button, so Enter has to find its way to Export through
    // the dialog.
    pDialog->FindWindow(CHandrangeMatrixExportDialog::IDC_WEIGHTS)->SetFocus();
    HandlePendingEvents();
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }));
    EXPECT_TRUE(pDialog->IsShown());
    const std::string strPath = pDialog->GetExportFilePath();
    EXPECT_EQ(recorder.GetLastText(), "Hand range matrix successfully written to file [" + strPath + "]");
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, BuildMatrixCsv(m_range, {true, false, true, 0}));
    // "Combo" is 5 bytes, the comma 1, "Weight" 6 and the line end 2, which makes 14. The header
    // ends there, so the ticked but disabled EV box adds no column.
    EXPECT_EQ(strBytes.substr(0, 14), "Combo,Weight\r\n");

    // Again: the overwrite question; No leaves the file and shows nothing more.
    ASSERT_TRUE(WriteFileAtomic(strPath, "old"));
    // Dropping the earlier box lets the count below cover this press alone. The answer is queued
    // beforehand because the question comes up during the press.
    recorder.Clear();
    recorder.QueueAnswer(IDNO);
    PressButton(pDialog, IDOK);
    ASSERT_EQ(recorder.GetBoxes().size(), 1U);
    EXPECT_EQ(recorder.GetLastText(),
              "This hand range matrix file [" + strPath + "] already exist, overwrite?");
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, "old");
    recorder.Clear();
    recorder.QueueAnswer(IDYES);
    PressButton(pDialog, IDOK);
    // The file held "old", so its first five bytes are enough to tell that Yes replaced it.
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes.substr(0, 5), "Combo");

    // A folder that does not exist: the message, nothing written.
    Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", (m_folder / "missing").string());
    recorder.Clear();
    PressButton(pDialog, IDOK);
    // The folder setting changed while the dialog stood open, and the message names the new path:
    // the dialog does not hold on to the folder it started with.
    EXPECT_EQ(recorder.GetLastText(), "Cannot open the file [" +
                                          (m_folder / "missing" / "Brantel hand range matrix.csv").string() +
                                          "]");

    // Boxes off: Export disabled; the states are kept.
    for (const int nId :
         {CHandrangeMatrixExportDialog::IDC_WEIGHTS, CHandrangeMatrixExportDialog::IDC_ONLY_MARKED,
          CHandrangeMatrixExportDialog::IDC_EV}) {
        auto* pBox = dynamic_cast<wxCheckBox*>(pDialog->FindWindow(nId));
        pBox->SetValue(false);
    }
    // In wxWidgets SetValue on a check box sends no event, so the dialog has to be told to bring
    // its buttons up to date.
    pDialog->UpdateControls();
    EXPECT_FALSE(pDialog->FindWindow(IDOK)->IsEnabled());
    pDialog->Destroy();
    HandlePendingEvents();
    // The default of 1 differs from the expected 0, so a missing entry could not pass for a saved
    // state.
    EXPECT_EQ(Ini().GetInt("HandrangeMatrixExport", "Check1", 1), 0);
    EXPECT_EQ(Ini().GetInt("HandrangeMatrixExport", "Check3", 1), 0);
}

} // namespace

#include "controls/TreeCtrlEx.h"
#include "rangetools/HandrangeExportDialog.h"

#include <wx/frame.h>
#include <wx/radiobut.h>

namespace {

// Builds a small source tree with a predefined entry, nested user folders, a range with a group
// entry below it and an empty folder, so that each kind is either copied or left out.
class RangeExportDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("brantel-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeExport", m_folder.string());
        Ini().WriteString("HandrangeExport", "CheckState", "");
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "source");
        m_pSource = new CTreeCtrlEx(m_pFrame, 4711);
        const wxTreeItemId hidden = m_pSource->GetRootItem(); // the tree keeps a hidden root
        m_pSource->AppendItem(hidden, "Predefined", 0, 0, Data(RangeTreeItemData::kPredefined, "", "", ""));
        const wxTreeItemId user = m_pSource->AppendItem(hidden, "User-defined ranges", 5, 5,
                                                        Data(RangeTreeItemData::kUserRoot, "", "", ""));
        const wxTreeItemId limp =
            m_pSource->AppendItem(user, "Limp", 5, 5, Data(RangeTreeItemData::kUserFolder, "", "", ""));
        // The label ends with the suffix that is also stored on its own; the export writes just
        // "Small". The line break in the note comes out as "~" in the file.
        const wxTreeItemId small = m_pSource->AppendItem(
            limp, "Small (16 combos)", 8, 8,
            Data(RangeTreeItemData::kUserRange, "22-55", " (16 combos)", "first\r\nsecond"));
        m_pSource->AppendItem(small, "group", 2, 2, Data(RangeTreeItemData::kGroupEntry, "22", "", ""));
        m_pSource->AppendItem(user, "Empty", 5, 5, Data(RangeTreeItemData::kUserFolder, "", "", ""));
    }
    void TearDown() override
    {
        // The source tree is a child of the frame and goes with it, so it is not deleted
        // separately.
        m_pFrame->Destroy();
        std::filesystem::remove_all(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeExport", "");
        HandlePendingEvents();
    }
    static CIniProfile& Ini() { return TestWindowContext().Store(); }
    // The tree item owns the data handed to it, as usual in wxWidgets, so nothing here frees it.
    // An empty range text sets the has-range flag to false, "22-55" sets it to true.
    static RangeTreeItemData* Data(int nKind, const char* pszRange, const char* pszSuffix,
                                   const char* pszNote)
    {
        auto* pData = new RangeTreeItemData;
        pData->m_nKind = nKind;
        pData->m_strRange = pszRange;
        pData->m_bHasRange = *pszRange != 0;
        pData->m_strSuffix = pszSuffix;
        pData->m_strComment = pszNote;
        return pData;
    }
    // Turns the file's two-byte characters into plain text: "[" is stored as 5B 00, the first byte
    // is kept and the second must be zero. This holds for ASCII content without a byte order mark.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string FileText()
    {
        std::string strBytes;
        EXPECT_TRUE(ReadFileBytes((m_folder / "Brantel user-defined hand ranges.hr").string(), strBytes));
        std::string strText;
        for (size_t i = 0; i + 1 < strBytes.size(); i += 2) {
            EXPECT_EQ(strBytes[i + 1], '\0');
            strText += strBytes[i];
        }
        return strText;
    }

    std::filesystem::path m_folder;
    wxFrame* m_pFrame = nullptr;
    CTreeCtrlEx* m_pSource = nullptr;
};

TEST_F(RangeExportDialogTest, AllRangesOrOnlyTheCheckedOnes)
{
    Ini().WriteInt("HandrangeExport", "CheckExportAll", 1);
    auto* pDialog = new CHandrangeExportDialog(nullptr, TestWindowContext());
    // The source has to be set before the dialog is shown, as its own tree is expected to be
    // filled from it by then.
    pDialog->m_pSourceTree = m_pSource;
    pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsShownOnScreen(); }));
    HandlePendingEvents();
    CTreeCtrlEx* pTree = pDialog->GetTree();
    // The copy: the user root, Limp, Small and Empty; the group entry is left out.
    std::vector<wxString> aLabels;
    // Preorder visits a folder before its contents, which fixes the order of the expected labels.
    for (wxTreeItemId item = pTree->GetFirstRootItem(); item.IsOk(); item = pTree->GetNextItemPreorder(item))
        aLabels.push_back(pTree->GetItemText(item));
    EXPECT_EQ(aLabels, (std::vector<wxString>{"User-defined ranges", "Limp", "Small (16 combos)", "Empty"}));
    // All ranges: the tree is greyed and disabled, Export enabled though nothing is checked.
    EXPECT_FALSE(pTree->IsEnabled());
    EXPECT_TRUE(pDialog->FindWindow(IDOK)->IsEnabled());
    SaveScreenshot(pDialog, "range-export");

    CMessageBoxRecorder recorder;
    pDialog->FindWindow(CHandrangeExportDialog::IDC_ALL)->SetFocus();
    HandlePendingEvents();
    wxUIActionSimulator().Char(WXK_RETURN); // Export is the default button
    ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }));
    EXPECT_TRUE(pDialog->IsShown());
    // The dots give the depth below the user root, which itself becomes the header: Limp has one,
    // Small inside it two. The range stands in the first braces, the note in the second.
    EXPECT_EQ(FileText(), "[Userdefined]\n.Limp\n..Small {22-55}{first~second}\n.Empty\n");
    // The count is 1 because only Small is a range; the folders Limp and Empty are written but not
    // counted.
    EXPECT_EQ(recorder.GetLastText(), "1 user-defined hand ranges successfully written to file [" +
                                          pDialog->GetExportFilePath() + "]");

    // Only the checked ranges: nothing checked disables Export; checking Small writes Limp and Small.
    ClickOn(pDialog->FindWindow(CHandrangeExportDialog::IDC_SELECTED));
    EXPECT_TRUE(pTree->IsEnabled());
    EXPECT_FALSE(pDialog->FindWindow(IDOK)->IsEnabled());
    wxTreeItemId small;
    for (wxTreeItemId item = pTree->GetFirstRootItem(); item.IsOk(); item = pTree->GetNextItemPreorder(item))
        if (pTree->GetItemText(item).StartsWith("Small"))
            small = item;
    // Only Small is checked here, yet its folder Limp is written too, so that the range keeps its
    // place. Empty has nothing checked and drops out.
    pTree->SetCheckAndPropagate(small, true);
    EXPECT_TRUE(pDialog->FindWindow(IDOK)->IsEnabled());
    recorder.Clear();
    recorder.QueueAnswer(IDYES); // replace the file
    PressButton(pDialog, IDOK);
    EXPECT_EQ(FileText(), "[Userdefined]\n.Limp\n..Small {22-55}{first~second}\n");
    pDialog->Destroy();
    HandlePendingEvents();
    // The test began with 1 stored, so 0 shows that the switch to the checked ranges was saved.
    EXPECT_EQ(Ini().GetInt("HandrangeExport", "CheckExportAll", 1), 0);
}

} // namespace
