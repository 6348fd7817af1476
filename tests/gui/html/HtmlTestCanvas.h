#pragma once
// A white memory bitmap to measure and draw HTML on, with pixel reads and resource hooks that tests set
// and that are put back afterwards.

#include "controls/PPHtmlDrawer.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdint>

class CHtmlCanvas
{
  public:
    explicit CHtmlCanvas(int nWidth = 700, int nHeight = 500) : m_Bitmap(nWidth, nHeight, 24)
    {
        m_Dc.SelectObject(m_Bitmap);
        Clear();
    }
    ~CHtmlCanvas() { m_Dc.SelectObject(wxNullBitmap); }

    wxMemoryDC& Dc() { return m_Dc; }
    void Clear()
    {
        m_Dc.SetBackground(*wxWHITE_BRUSH);
        m_Dc.Clear();
    }
    // Measures the text and draws it at (x, y) in a rectangle of the measured size (or nDrawWidth).
    wxSize MeasureAndDraw(CPPHtmlDrawer& html, const wxString& strText, int x = 0, int y = 0,
                          int nDrawWidth = 0)
    {
        const wxSize size = html.Measure(m_Dc, strText);
        html.Draw(m_Dc, wxRect(x, y, nDrawWidth > 0 ? nDrawWidth : size.x, size.y));
        return size;
    }
    // The pixel as a COLORREF (0x00BBGGRR).
    COLORREF Pixel(int x, int y)
    {
        m_Dc.SelectObject(wxNullBitmap);
        const wxImage image = m_Bitmap.ConvertToImage();
        m_Dc.SelectObject(m_Bitmap);
        return COLORREF(image.GetRed(x, y)) | (COLORREF(image.GetGreen(x, y)) << 8) |
               (COLORREF(image.GetBlue(x, y)) << 16);
    }
    wxImage Image()
    {
        m_Dc.SelectObject(wxNullBitmap);
        const wxImage image = m_Bitmap.ConvertToImage();
        m_Dc.SelectObject(m_Bitmap);
        return image;
    }

  private:
    wxBitmap m_Bitmap;
    wxMemoryDC m_Dc;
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
