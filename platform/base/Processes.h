#pragma once

#include <string>
#include <vector>

// The running processes, read from /proc.

struct ProcessInfo
{
    int nPid = 0;
    std::string strComm;    // /proc/<pid>/comm: the kernel's name, at most 15 bytes
    std::string strExeName; // base name of /proc/<pid>/exe, "" when it cannot be read (other users)
    std::string strArgName; // base name of the first word of /proc/<pid>/cmdline, "" when none
};

// Every process that /proc lists, zombies left out. Empty when /proc cannot be read.
std::vector<ProcessInfo> ListProcesses();

// The process id of the running program.
int GetOwnProcessId();
