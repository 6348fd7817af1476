#pragma once

#include <string>

// The file layer's system calls (FileIO) ask here before they run, so tests can make one of them fail with
// a chosen error on chosen paths. Permissions do not stop root, so this is how failed reads and writes are
// tested whoever runs the tests. Without a fault nothing changes.

enum class FileCall
{
    Open,       // opening a file for reading
    Read,       // reading from it
    CreateTemp, // creating the temporary file of an atomic write
    Write,      // writing to it
    Sync,       // flushing it to the disk
    Rename      // renaming it over the target
};

// The error (an errno value) the call on this path is to fail with; 0 for none.
int InjectedFileError(FileCall call, const std::string& strPath);

// While it lives, every call of the kind on a path containing strPathPart fails with nError (EACCES,
// ENOSPC, EIO ...). Scopes nest; the newest matching one wins. For tests.
class CFileFault
{
  public:
    CFileFault(FileCall call, std::string strPathPart, int nError);
    ~CFileFault();
    CFileFault(const CFileFault&) = delete;
    CFileFault& operator=(const CFileFault&) = delete;

  private:
    int m_nId;
};
