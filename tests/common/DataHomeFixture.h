#pragma once

#include "common/SystemServices.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Gives each test a data home of its own that does not exist yet: XDG_DATA_HOME points at a fresh
// folder below the test home and the folder caches are forgotten; both are restored afterwards.
class CDataHomeFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const char* psz = std::getenv("XDG_DATA_HOME");
        m_strSavedDataHome = psz ? psz : "";
        m_strDataHome = CTestEnvironment::MakeScratchFolder("xdg") + "/data/home";
        ::setenv("XDG_DATA_HOME", m_strDataHome.c_str(), 1);
        ResetFolderCaches();
    }

    void TearDown() override
    {
        ::setenv("XDG_DATA_HOME", m_strSavedDataHome.c_str(), 1);
        ResetFolderCaches();
    }

    std::string m_strDataHome;

  private:
    std::string m_strSavedDataHome;
};
