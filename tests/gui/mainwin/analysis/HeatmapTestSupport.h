#pragma once

#include "analysis/HeatmapDialog.h"
#include "common/IniProfile.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/WindowTestContext.h"

#include <memory>
#include <string>
#include <vector>

// Every test starts from the default equity window (each heat map writes its bounds back when it closes).
inline void ResetHeatmapEquityWindow()
{
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapFrom", "35.00 %");
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapTo", "100.00 %");
}

// A main frame with heat maps opened from it as a caller opens them, shown modeless. Every test starts
// from the default equity window.
class CHeatmapFixture : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        ResetHeatmapEquityWindow();
    }

    void TearDown() override
    {
        App().m_nEvaluationTime2 = 0;
        CMainFrameFixture::TearDown();
    }

    std::unique_ptr<CHeatmapDialog> Open(const std::vector<std::string>& ranges,
                                         const std::string& strBoard = "")
    {
        auto pDialog = std::make_unique<CHeatmapDialog>(m_pFrame, ApplicationWindowContext());
        for (size_t i = 0; i < ranges.size(); ++i)
            pDialog->m_astrRanges[i] = ranges[i];
        pDialog->m_strBoard = strBoard;
        pDialog->Initialize();
        pDialog->Move(0, 0);
        pDialog->Show();
        return pDialog;
    }
};
