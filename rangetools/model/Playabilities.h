#pragma once

// The playability profiles. This build keeps no profiles: the object exists so that its owner and
// readers can hold it; it reads and writes no file.
class CPlayabilities
{
  public:
    CPlayabilities() = default;
    CPlayabilities(const CPlayabilities&) = delete;
    CPlayabilities& operator=(const CPlayabilities&) = delete;
    virtual ~CPlayabilities() = default;

    // The number of profiles (0).
    int GetSize() const { return 0; }
};
