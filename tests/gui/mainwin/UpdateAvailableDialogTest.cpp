#include "app/UpdateAvailableDialog.h"

#include "app/BrantelApp.h"
#include "common/IniProfile.h"
#include "platform/ui/DialogIds.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/support/GuiTestGuards.h"

#include <wx/radiobut.h>

#include <gtest/gtest.h>

namespace {

TEST(UpdateAvailableDialogTest, EachChoiceActs)
{
    CIniProfile& ini = *GetBrantelApp()->m_pIniProfile;
    struct Case
    {
        int nButton;   // radio to choose, 0 for Cancel
        bool bGoesOn;  // the start-up continues
        bool bOpened;  // the download page was opened
        const char* pszSuppressed;
    };
    const Case aCases[] = {
        {CUpdateAvailableDialog::IDC_DOWNLOAD, false, true, ""},
        {CUpdateAvailableDialog::IDC_REMIND, true, false, ""},
        {0, true, false, ""},
        {CUpdateAvailableDialog::IDC_SUPPRESS, true, false, "2.3.0.1"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nButton);
        ini.WriteString("Global", "SuppressUpdateVersion", "");
        wxString strInstalledLine, strSuppressLabel;
        AnswerModal([&](wxDialog& dialog) {
            RunEventsFor(200);
            strInstalledLine = dialog.FindWindow(CUpdateAvailableDialog::IDC_INSTALLED)->GetLabel();
            strSuppressLabel = dialog.FindWindow(CUpdateAvailableDialog::IDC_SUPPRESS)->GetLabel();
            if (c.nButton == CUpdateAvailableDialog::IDC_SUPPRESS)
                SaveScreenshot(&dialog, "update-available");
            if (c.nButton == 0) {
                PressButton(&dialog, IDCANCEL);
                return;
            }
            dynamic_cast<wxRadioButton*>(dialog.FindWindow(c.nButton))->SetValue(true);
            PressButton(&dialog, IDOK);
        });
        std::string strOpened;
        const bool bGoesOn = OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 1}, "https://download.example/",
                                         [&](const std::string& strUrl) {
                                             strOpened = strUrl;
                                             return true;
                                         });
        EXPECT_EQ(bGoesOn, c.bGoesOn);
        EXPECT_EQ(!strOpened.empty(), c.bOpened);
        EXPECT_EQ(ini.GetString("Global", "SuppressUpdateVersion", ""), c.pszSuppressed);
        EXPECT_EQ(strInstalledLine, "You are currently running version \x1b" "E2.3.0.0\x1b" "F of the Brantel");
        EXPECT_EQ(strSuppressLabel, "Don't remind me of version 2.3.0.1 again.");
    }
    // A suppressed version is not offered again (no dialog opens); a newer one is.
    ini.WriteString("Global", "SuppressUpdateVersion", "2.3.0.1");
    EXPECT_TRUE(OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 1}, "u", nullptr));
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDCANCEL); });
    EXPECT_TRUE(OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 2}, "u", nullptr));
}

} // namespace
