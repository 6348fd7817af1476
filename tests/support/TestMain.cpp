// Test entry of the window-free test executables.
#include "tests/support/FreshTestState.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment::Install();
    StartEveryTestFresh();
    const int nResult = RUN_ALL_TESTS();
    CTestEnvironment::Remove();
    return nResult;
}
