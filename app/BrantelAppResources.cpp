// The application object's shared drawing resources: matrix fonts, weight brushes, screen resolution.
#include "app/BrantelApp.h"

#include "common/ui/Colors.h"
#include "common/ui/FontContainer.h"

#include <wx/dcscreen.h>

namespace {
// The three constants below feed the font table and the resolution fallback in this unit.
constexpr unsigned char kDefaultQuality = 0;
constexpr unsigned char kAntialiasedQuality = 4;
constexpr int kStandardDPI = 96;

// One row of the table below. A row's position in that table is also the index of the finished
// font in m_aMatrixFonts, so reordering rows changes which font an index yields.
struct MatrixFontSpec
{
    const char* pszFace;
    int nHeight; // character height in pixels
    int nWeight;
    unsigned char nQuality;
};

// The array takes its size from kMatrixFontCount: raising that count without adding rows compiles,
// but leaves zeroed entries with a null face name.
constexpr MatrixFontSpec kMatrixFonts[CBrantelApp::kMatrixFontCount] = {
    {"Arial", 8, FW_BOLD, kAntialiasedQuality},  {"Arial", 9, FW_BOLD, kAntialiasedQuality},
    {"Arial", 10, FW_BOLD, kAntialiasedQuality}, {"Arial", 11, FW_BOLD, kAntialiasedQuality},
    {"Arial", 12, FW_BOLD, kAntialiasedQuality}, {"MS Sans Serif", 11, FW_NORMAL, kDefaultQuality},
    {"Arial", 13, FW_BOLD, kAntialiasedQuality}, {"Arial", 15, FW_BOLD, kAntialiasedQuality},
    {"Arial", 17, FW_BOLD, kAntialiasedQuality}, {"Arial", 19, FW_BOLD, kAntialiasedQuality},
};
} // namespace

void CBrantelApp::BuildMatrixFonts()
{
    for (int i = 0; i < kMatrixFontCount; ++i) {
        const MatrixFontSpec& spec = kMatrixFonts[i];
        LogFont logFont;
        // A negative lfHeight asks for the character height instead of the cell height, so the 8
        // of the first row is passed as -8.
        logFont.lfHeight = -spec.nHeight;
        logFont.lfWeight = spec.nWeight;
        logFont.lfQuality = spec.nQuality;
        logFont.lfPitchAndFamily = VARIABLE_PITCH;
        logFont.lfCharSet = ANSI_CHARSET;
        logFont.SetFaceName(spec.pszFace);
        m_aMatrixFonts[static_cast<size_t>(i)] = CreateFontFromLogFont(logFont);
    }
}

void CBrantelApp::CreateWeightBrushes(const COLORREF* pColors)
{
    // Null leaves the present brushes as they are; otherwise pColors must point to at least
    // kWeightBrushCount colours.
    if (!pColors)
        return;
    for (int i = 0; i < kWeightBrushCount; ++i)
        m_aWeightBrushes[static_cast<size_t>(i)] = wxBrush(ToWxColour(pColors[i]));
}

void CBrantelApp::ReadScreenResolution()
{
    const int nDPI = wxScreenDC().GetPPI().GetWidth();
    // A reported value of zero or less falls back to 96, which also leaves scaling off; a reported
    // 120 gives m_nDPI 120 and m_bScaleDPI 1.
    m_nDPI = nDPI > 0 ? nDPI : kStandardDPI;
    m_bScaleDPI = m_nDPI != kStandardDPI ? 1 : 0;
}
