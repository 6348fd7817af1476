#pragma once

// Loader of the system's visual-styles library for the check-box tree. No such library exists here (the
// toolkit draws themed check boxes itself), so the object is inert: it never holds a library, and the
// check-box tree always takes its plain drawing path. One process-wide instance, g_UxTheme.
class CUxTheme
{
  public:
    CUxTheme();
    ~CUxTheme();
    CUxTheme(const CUxTheme&) = delete;
    CUxTheme& operator=(const CUxTheme&) = delete;

    // The loaded library's handle; always null.
    void* GetModule() const { return m_hModule; }
    // False: there is no visual-styles library to draw with.
    bool IsLoaded() const { return m_hModule != nullptr; }

  private:
    void* m_hModule = nullptr;
};

extern CUxTheme g_UxTheme;
