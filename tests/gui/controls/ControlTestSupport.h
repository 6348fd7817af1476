#pragma once
// Helpers of the control tests: a frame to host controls, a memory canvas to draw them on, pixel reads
// from the canvas and from the screen.

#include "common/ui/Colors.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <functional>

// A shown frame with a panel on the light dialog background, destroyed with the test.
class CControlHost : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(640, 400));
        m_pPanel = new wxPanel(m_pFrame);
        m_pPanel->SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
        m_pPanel->SetFont(wxFont(wxFontInfo(wxSize(0, 13)).FaceName("DejaVu Sans")));
    }
    void TearDown() override
    {
        // Hidden at once, so the next test's frame is the one on screen.
        m_pFrame->Hide();
        m_pFrame->Destroy();
        for (int i = 0; i < 10; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    // Shows the frame and lets the toolkit draw it.
    void ShowAndSettle()
    {
        m_pFrame->Show();
        m_pFrame->Raise();
        for (int i = 0; i < 30; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
};

// A memory bitmap filled with one colour, to draw controls on.
class CCanvas
{
  public:
    CCanvas(int nWidth, int nHeight, COLORREF crFill = 0xFFFFFF) : m_bitmap(nWidth, nHeight, 24)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(wxBrush(ToWxColour(crFill)));
        m_dc.Clear();
    }
    ~CCanvas() { m_dc.SelectObject(wxNullBitmap); }

    wxMemoryDC& Dc() { return m_dc; }
    wxImage Image()
    {
        m_dc.SelectObject(wxNullBitmap);
        const wxImage image = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        return image;
    }

  private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

inline COLORREF PixelOf(const wxImage& image, int nX, int nY)
{
    return RGB(image.GetRed(nX, nY), image.GetGreen(nX, nY), image.GetBlue(nX, nY));
}

// How many pixels of the rectangle pass the test.
inline int CountPixels(const wxImage& image, const wxRect& rect, const std::function<bool(COLORREF)>& test)
{
    int nCount = 0;
    for (int y = rect.y; y < rect.GetBottom() + 1 && y < image.GetHeight(); ++y)
        for (int x = rect.x; x < rect.GetRight() + 1 && x < image.GetWidth(); ++x)
            if (x >= 0 && y >= 0 && test(PixelOf(image, x, y)))
                ++nCount;
    return nCount;
}

inline bool IsNear(COLORREF cr1, COLORREF cr2, int nTolerance = 8)
{
    return std::abs(GetRValue(cr1) - GetRValue(cr2)) <= nTolerance &&
           std::abs(GetGValue(cr1) - GetGValue(cr2)) <= nTolerance &&
           std::abs(GetBValue(cr1) - GetBValue(cr2)) <= nTolerance;
}

// The pixel the screen shows at a point of the window's client area, read from the X server's root
// window through GDK (wxScreenDC may answer from an earlier copy of the screen). 0xFF000000 when GDK
// cannot be reached.
inline COLORREF ScreenPixel(wxWindow* pWindow, const wxPoint& point)
{
    using GetRoot = void* (*)();
    using FromWindow = void* (*)(void*, int, int, int, int);
    using GetPixels = unsigned char* (*)(void*);
    using Unref = void (*)(void*);
    const auto pGetRoot = reinterpret_cast<GetRoot>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    const auto pFromWindow = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    const auto pGetPixels = reinterpret_cast<GetPixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    const auto pUnref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!pGetRoot || !pFromWindow || !pGetPixels || !pUnref)
        return 0xFF000000;
    const wxPoint screen = pWindow->ClientToScreen(point);
    void* pPixbuf = pFromWindow(pGetRoot(), screen.x, screen.y, 1, 1);
    if (!pPixbuf)
        return 0xFF000000;
    const unsigned char* pPixel = pGetPixels(pPixbuf);
    const COLORREF cr = RGB(pPixel[0], pPixel[1], pPixel[2]);
    pUnref(pPixbuf);
    return cr;
}

// The sub-image of a rectangle, for comparing drawn areas.
inline wxImage Area(const wxImage& image, const wxRect& rect)
{
    return image.GetSubImage(rect);
}

inline bool SameImage(const wxImage& a, const wxImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (PixelOf(a, x, y) != PixelOf(b, x, y))
                return false;
    return true;
}
