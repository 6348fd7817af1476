#include "rangetools/HandrangeMatrixExportDialog.h"

#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/model/RangeExportFiles.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/rangetools/RangeToolsTestSupport.h"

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
        m_folder = std::filesystem::temp_directory_path() / ("brantel-matrix-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", m_folder.string());
        Ini().WriteString("Global", "FileHandrangeMatrixExport", "");
        m_range.SetText("AA,50:KK");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", "");
    }
    static CIniProfile& Ini() { return *GetAppContext().m_pIniProfile; }

    std::filesystem::path m_folder;
    CHandRangeBase m_range;
};

TEST_F(MatrixExportDialogTest, EnterExportsAndTheDialogStaysOpen)
{
    Ini().WriteInt("HandrangeMatrixExport", "Check1", 1);
    Ini().WriteInt("HandrangeMatrixExport", "Check2", 1);
    Ini().WriteInt("HandrangeMatrixExport", "Check3", 1);
    auto* pDialog = new CHandrangeMatrixExportDialog(nullptr);
    pDialog->m_pRange = &m_range;
    pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsShownOnScreen(); }));
    RunEventsFor(200);
    // A range without combination values: "Export EV" is disabled though restored checked.
    EXPECT_FALSE(pDialog->FindWindow(CHandrangeMatrixExportDialog::IDC_EV)->IsEnabled());
    EXPECT_EQ(pDialog->GetExportFilePath(), (m_folder / "Brantel hand range matrix.csv").string());
    for (const int nId : {CHandrangeMatrixExportDialog::IDC_WEIGHTS, CHandrangeMatrixExportDialog::IDC_ONLY_MARKED,
                          CHandrangeMatrixExportDialog::IDC_EV})
        EXPECT_TRUE(wxDynamicCast(pDialog->FindWindow(nId), wxCheckBox)->GetValue()) << nId;
    SaveScreenshot(pDialog, "matrix-export");

    CMessageBoxRecorder recorder;
    pDialog->FindWindow(CHandrangeMatrixExportDialog::IDC_WEIGHTS)->SetFocus();
    RunEventsFor(50);
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }));
    EXPECT_TRUE(pDialog->IsShown());
    const std::string strPath = pDialog->GetExportFilePath();
    EXPECT_EQ(recorder.GetLastText(), "Hand range matrix successfully written to file [" + strPath + "]");
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, BuildMatrixCsv(m_range, {true, false, true, 0}));
    EXPECT_EQ(strBytes.substr(0, 14), "Combo,Weight\r\n");

    // Again: the overwrite question; No leaves the file and shows nothing more.
    WriteFileAtomic(strPath, "old");
    recorder.Clear();
    recorder.QueueAnswer(IDNO);
    PressButton(pDialog, IDOK);
    ASSERT_EQ(recorder.GetBoxes().size(), 1U);
    EXPECT_EQ(recorder.GetLastText(), "This hand range matrix file [" + strPath + "] already exist, overwrite?");
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, "old");
    recorder.Clear();
    recorder.QueueAnswer(IDYES);
    PressButton(pDialog, IDOK);
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes.substr(0, 5), "Combo");

    // A folder that does not exist: the message, nothing written.
    Ini().WriteString("Global", "DirectoryHandrangeMatrixExport", (m_folder / "missing").string());
    recorder.Clear();
    PressButton(pDialog, IDOK);
    EXPECT_EQ(recorder.GetLastText(),
              "Cannot open the file [" + (m_folder / "missing" / "Brantel hand range matrix.csv").string() + "]");

    // Boxes off: Export disabled; the states are kept.
    for (const int nId : {CHandrangeMatrixExportDialog::IDC_WEIGHTS, CHandrangeMatrixExportDialog::IDC_ONLY_MARKED,
                          CHandrangeMatrixExportDialog::IDC_EV}) {
        auto* pBox = wxDynamicCast(pDialog->FindWindow(nId), wxCheckBox);
        pBox->SetValue(false);
    }
    pDialog->UpdateControls();
    EXPECT_FALSE(pDialog->FindWindow(IDOK)->IsEnabled());
    pDialog->Destroy();
    RunEventsFor(50);
    EXPECT_EQ(Ini().GetInt("HandrangeMatrixExport", "Check1", 1), 0);
    EXPECT_EQ(Ini().GetInt("HandrangeMatrixExport", "Check3", 1), 0);
}

} // namespace
