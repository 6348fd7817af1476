// The window start-up's shared drawing resources: matrix fonts, weight brushes, screen resolution.
#include "common/ui/Colors.h"
#include "common/ui/FontContainer.h"
#include "controls/OwnerDrawButton.h"
#include "sharedobjects/WindowApp.h"

#include <wx/dcscreen.h>

namespace {
constexpr int kStandardDPI = 96;
} // namespace

const std::array<wxFont, CWindowApp::kMatrixFontCount>& CWindowApp::GetMatrixFonts()
{
    // One font table for the whole program: the matrix cells' own.
    if (!m_aMatrixFonts[0].IsOk())
        for (int i = 0; i < kMatrixFontCount; ++i)
            m_aMatrixFonts[static_cast<size_t>(i)] = GetMatrixFont(m_windowContext.Drawing().Fonts(), i);
    return m_aMatrixFonts;
}

void CWindowApp::CreateWeightBrushes(const COLORREF* pColors)
{
    if (!pColors)
        return;
    for (int i = 0; i < kWeightBrushCount; ++i)
        m_aWeightBrushes[static_cast<size_t>(i)] = wxBrush(ToWxColour(pColors[i]));
}

const wxBrush& CWindowApp::GetWeightBrush(int nIndex) const
{
    static const wxBrush s_none;
    return nIndex >= 0 && nIndex < kWeightBrushCount ? m_aWeightBrushes[static_cast<size_t>(nIndex)] : s_none;
}

void CWindowApp::ReadScreenResolution()
{
    const int nDPI = wxScreenDC().GetPPI().GetWidth();
    m_nDPI = nDPI > 0 ? nDPI : kStandardDPI;
    m_bScaleDPI = m_nDPI != kStandardDPI ? 1 : 0;
}
