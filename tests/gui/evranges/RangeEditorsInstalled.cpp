// The node range dialogs are the EV view's range editors in these tests as in the program.
#include "evranges/EVRangeEditorHooks.h"

#include <gtest/gtest.h>

namespace {

class CRangeEditorsInstalled : public ::testing::Environment
{
  public:
    void SetUp() override { InstallEVRangeEditors(); }
};

const ::testing::Environment* const s_pInstalled =
    ::testing::AddGlobalTestEnvironment(new CRangeEditorsInstalled);

} // namespace
