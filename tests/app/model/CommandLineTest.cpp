#include "app/model/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, DeleteSwitchAndFirstFile)
{
    struct Case
    {
        std::vector<std::string> aArgs;
        std::string strFile;
        bool bDelete;
    };
    const Case aCases[] = {
        {{}, "", false},
        {{"/delete"}, "", true},
        {{"a.tbf", "/delete"}, "a.tbf", true},
        {{"/delete", "a.tbf", "b.tbf"}, "a.tbf", true}, // only the first file counts
        {{"/DELETE", "a.tbf"}, "/DELETE", false},       // the switch is case-sensitive
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.aArgs.size());
        const CommandLineArgs args = ParseCommandLine(c.aArgs);
        EXPECT_EQ(args.strFile, c.strFile);
        EXPECT_EQ(args.bDelete, c.bDelete);
    }
}

} // namespace
