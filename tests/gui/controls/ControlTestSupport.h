#pragma once
// Helpers of the control tests: a frame to host controls, a memory canvas to draw them on, pixel reads
// from the canvas and from what the toolkit paints for a native widget.

#include "common/ui/Colors.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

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
        HandlePendingEvents();
    }

    // Shows the frame and lets the toolkit draw it.
    void ShowAndSettle() { ASSERT_TRUE(ShowAndWaitForPaint(m_pFrame)); }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
};

// A size a scrolled window is squeezed to for a moment and the bars it should show then.
struct SqueezedBars
{
    wxSize size;
    bool bSide, bBottom;
};

// Gives the scrolled window each case's size through fnSize and checks the bars it shows then (a bar given
// less room than its minimum is a toolkit critical, which fails the test); after each case gives it the roomy
// size back, where it shows the roomy case's bars again.
inline void CheckSqueezedBars(wxWindow* pScrolled, const SqueezedBars& roomy,
                              const std::vector<SqueezedBars>& aCases,
                              const std::function<void(const wxSize&)>& fnSize)
{
    const auto roomyBars = [&] {
        return ShowsScrollBar(pScrolled, true) == roomy.bSide &&
               ShowsScrollBar(pScrolled, false) == roomy.bBottom;
    };
    ASSERT_TRUE(WaitFor(roomyBars));
    for (const SqueezedBars& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        fnSize(c.size);
        HandlePendingEvents();
        EXPECT_EQ(ShowsScrollBar(pScrolled, true), c.bSide);
        EXPECT_EQ(ShowsScrollBar(pScrolled, false), c.bBottom);
        fnSize(roomy.size);
        EXPECT_TRUE(WaitFor(roomyBars));
    }
}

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

// The pixel the toolkit paints at a point of the window's client area: the window's native widget is
// drawn into an image (gtk_widget_draw), so the answer holds whatever other windows cover the screen.
// 0xFF000000 when GTK cannot be reached or the point lies outside the widget.
inline COLORREF PaintedPixel(wxWindow* pWindow, const wxPoint& point)
{
    using CreateSurface = void* (*)(int, int, int);
    using Create = void* (*)(void*);
    using Draw = void (*)(void*, void*);
    using Flush = void (*)(void*);
    using GetData = unsigned char* (*)(void*);
    using GetStride = int (*)(void*);
    using Destroy = void (*)(void*);
    using GetSize = int (*)(void*);
    const auto pCreateSurface = FindToolkitCall<CreateSurface>("cairo_image_surface_create");
    const auto pCreate = FindToolkitCall<Create>("cairo_create");
    const auto pDraw = FindToolkitCall<Draw>("gtk_widget_draw");
    const auto pFlush = FindToolkitCall<Flush>("cairo_surface_flush");
    const auto pGetData = FindToolkitCall<GetData>("cairo_image_surface_get_data");
    const auto pGetStride = FindToolkitCall<GetStride>("cairo_image_surface_get_stride");
    const auto pDestroy = FindToolkitCall<Destroy>("cairo_destroy");
    const auto pDestroySurface = FindToolkitCall<Destroy>("cairo_surface_destroy");
    const auto pWidth = FindToolkitCall<GetSize>("gtk_widget_get_allocated_width");
    const auto pHeight = FindToolkitCall<GetSize>("gtk_widget_get_allocated_height");
    void* pWidget = pWindow->GetHandle();
    if (!pCreateSurface || !pCreate || !pDraw || !pFlush || !pGetData || !pGetStride || !pDestroy ||
        !pDestroySurface || !pWidth || !pHeight || !pWidget)
        return 0xFF000000;
    // The widget's allocation and the window's client area share their top-left corner for entries and
    // combo boxes.
    const int nWidth = pWidth(pWidget);
    const int nHeight = pHeight(pWidget);
    if (point.x < 0 || point.y < 0 || point.x >= nWidth || point.y >= nHeight)
        return 0xFF000000;
    constexpr int s_nFormatArgb32 = 0;
    void* pSurface = pCreateSurface(s_nFormatArgb32, nWidth, nHeight);
    void* pCairo = pCreate(pSurface);
    pDraw(pWidget, pCairo);
    pFlush(pSurface);
    // ARGB32 in native byte order: blue, green, red, alpha on little-endian machines.
    const unsigned char* pPixel = pGetData(pSurface) + point.y * pGetStride(pSurface) + 4 * point.x;
    const COLORREF cr = RGB(pPixel[2], pPixel[1], pPixel[0]);
    pDestroy(pCairo);
    pDestroySurface(pSurface);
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

// Saves what the window shows as a PNG file in the folder named by BRANTEL_SCREENSHOTS, when it is set (for
// looking at a window; nothing is compared).
inline void SaveScreenshot(wxWindow* pWindow, const char* pszName)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOTS");
    if (!pszFolder)
        return;
    wxWindowDC dc(pWindow);
    const wxSize size = dc.GetSize();
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &dc, 0, 0);
    memory.SelectObject(wxNullBitmap);
    bitmap.SaveFile(wxString(pszFolder) + "/" + pszName + ".png", wxBITMAP_TYPE_PNG);
}
