#include "tests/gui/assistive/ReaderDesktop.h"

#include "tests/support/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CWindowManager> s_pManager;

// Stops the window manager after the last test, while the application still runs.
class CReaderDesktop : public ::testing::Environment
{
  public:
    void TearDown() override { s_pManager.reset(); }
};

[[maybe_unused]] ::testing::Environment* const s_pDesktop =
    ::testing::AddGlobalTestEnvironment(new CReaderDesktop);

} // namespace

bool WaitForReaderDesktop()
{
    // A manager that starts takes the shown windows into its frames and waits for their places itself.
    if (!s_pManager) {
        s_pManager = std::make_unique<CWindowManager>();
        return s_pManager->IsRunning();
    }
    return s_pManager->IsRunning() &&
           WaitFor(
               [] {
                   for (wxWindow* pWindow : wxTopLevelWindows)
                       if (pWindow->IsShown() && pWindow->HasFlag(wxCAPTION) &&
                           !CWindowManager::IsFramed(pWindow))
                           return false;
                   return true;
               },
               kEventLimit) &&
           CWindowManager::SettledPlaces();
}
