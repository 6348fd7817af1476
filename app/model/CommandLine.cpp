/*
 * Reads the arguments in one pass, so "/delete" may stand before or after the file.
 */
#include "app/model/CommandLine.h"

CommandLineArgs ParseCommandLine(const std::vector<std::string>& aArgs)
{
    CommandLineArgs args;
    // A separate flag lets even an empty first argument count as the file.
    bool bHaveFile = false;
    for (const std::string& strArg : aArgs) {
        if (strArg == "/delete")
            args.bDelete = true;
        else if (!bHaveFile) {
            args.strFile = strArg;
            bHaveFile = true;
        }
    }
    return args;
}
