#pragma once

#include <string>
#include <vector>

// The program's command line: "/delete" (exact) asks to delete the file after loading it; the first
// other argument is the file to open; later ones are ignored.
struct CommandLineArgs
{
    std::string strFile;
    bool bDelete = false;
};

// Reads the arguments after the program name.
CommandLineArgs ParseCommandLine(const std::vector<std::string>& aArgs);
