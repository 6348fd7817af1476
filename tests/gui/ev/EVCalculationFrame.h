#pragma once

// The window tests of an EV calculation: a frame on the screen that owns the calculation's windows, and the
// calculator fixture's tree.
#include "controls/ProgressDialog.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/support/UserInput.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class CEVCalculationFrameTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CEVCalculationFrameTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "EV", wxPoint(40, 40), wxSize(700, 500));
        m_pFrame->Show();
        WaitFor([&] { return m_pFrame->IsShownOnScreen(); }, kEventLimit);
        // A heads-up tree whose flop decision leads into another flop node: the flop is needed.
        CEVTreeNode* pFlop = Act(Root({8, 9}), CEVTreeAction::kCall, 0.5, 9, 1);
        CEVTreeNode* pBet = Act(pFlop, CEVTreeAction::kBetRaise, 2.0, 8, 1);
        Act(pBet, CEVTreeAction::kCall, 2.0, 9, 4)->m_bShowdown = 1;
    }
    ~CEVCalculationFrameTest() override { m_pFrame->Destroy(); }

    wxFrame* m_pFrame = nullptr;
};

// The progress window's Stop button while it is shown and reads "&Stop"; nullptr when none is.
inline wxWindow* FindShownStopButton()
{
    for (wxWindow* pWindow : wxTopLevelWindows) {
        wxWindow* pStop = pWindow->IsShown() ? pWindow->FindWindow(IDC_PROGRESS_STOP) : nullptr;
        if (pStop && pStop->GetLabel() == "&Stop")
            return pStop;
    }
    return nullptr;
}

// The engine of a run that the user stops (Source: the fake engine or the real one): from inside the first
// engine run after the progress window opened, once its Stop button stands on the screen, fnBeforePress
// runs and Stop is clicked as a user clicks it. fnEachRun runs in every engine run while the window shows.
template <class Source> struct CStopPressing : Source
{
    std::function<void()> fnBeforePress;
    std::function<void()> fnEachRun;
    bool bStopped = false;

    int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                            const std::string& strBoard, int nIterations, EVProgressCallback pCallback,
                            int nFrom, int nTo) override
    {
        wxWindow* pStop = FindShownStopButton();
        if (!bStopped && pStop) {
            bStopped = true;
            EXPECT_TRUE(WaitFor([&] { return pStop->IsShownOnScreen(); }, kEventLimit));
            if (fnBeforePress)
                fnBeforePress();
            ClickWindow(pStop);
        }
        if (fnEachRun && pStop)
            fnEachRun();
        return Source::CalculateEVEquities(pContext, ppNodes, nNodes, strBoard, nIterations, pCallback, nFrom,
                                           nTo);
    }
};
using CStopPressingSource = CStopPressing<CFakeEquitySource>;
