#pragma once
// A white memory bitmap to measure and draw HTML on, with pixel reads and resource hooks that tests set
// and that are put back afterwards.

#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdint>

class CHtmlCanvas : public CCanvas
{
  public:
    explicit CHtmlCanvas(int nWidth = 700, int nHeight = 500) : CCanvas(nWidth, nHeight) {}

    void Clear()
    {
        Dc().SetBackground(*wxWHITE_BRUSH);
        Dc().Clear();
    }
    // Measures the text and draws it at (x, y) in a rectangle of the measured size (or nDrawWidth).
    wxSize MeasureAndDraw(CPPHtmlDrawer& html, const wxString& strText, int x = 0, int y = 0,
                          int nDrawWidth = 0)
    {
        const wxSize size = html.Measure(Dc(), strText);
        html.Draw(Dc(), wxRect(x, y, nDrawWidth > 0 ? nDrawWidth : size.x, size.y));
        return size;
    }
    // The pixel as a COLORREF (0x00BBGGRR).
    COLORREF Pixel(int x, int y) { return PixelOf(Image(), x, y); }
};

// Restores the engine's resource hooks after a test changed them.
class CHtmlHooksTest : public ::testing::Test
{
  protected:
    void TearDown() override { CPPHtmlDrawer::ResetResourceHooks(); }
};

constexpr COLORREF s_crWhite = 0xFFFFFF;
constexpr COLORREF s_crRed = 0x0000FF;
constexpr COLORREF s_crGreen = 0x00FF00;
constexpr COLORREF s_crBlue = 0xFF0000;
