#include "common/ui/FontContainer.h"

#include "platform/ui/FontFaces.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

void LogFont::SetFaceName(const wxString& strFace)
{
    lfFaceName.fill(0);
    size_t i = 0;
    for (wxString::const_iterator it = strFace.begin(); it != strFace.end() && i + 1 < lfFaceName.size();
         ++it) {
        const wxUniChar c = *it;
        lfFaceName[i++] = c.GetValue() > 0xFFFF ? u'?' : static_cast<char16_t>(c.GetValue());
    }
}

wxString LogFont::GetFaceName() const
{
    wxString strFace;
    for (char16_t c : lfFaceName) {
        if (c == 0)
            break;
        strFace += wxUniChar(static_cast<unsigned>(c));
    }
    return strFace;
}

namespace {

// The cell height (ascent + descent) per pixel of character height for a face and weight, measured once
// at a large size: wx sizes fonts by their cell height, the program's descriptions mostly by the
// character height (the em height).
double CellPerEm(const wxString& strFace, int nWeight, bool bItalic)
{
    static std::map<std::tuple<wxString, int, bool>, double> s_mapRatios;
    const auto key = std::make_tuple(strFace, nWeight, bItalic);
    const auto it = s_mapRatios.find(key);
    if (it != s_mapRatios.end())
        return it->second;
    wxFont font(wxFontInfo(100).FaceName(strFace).Italic(bItalic));
    font.SetNumericWeight(nWeight);
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    // Point sizes are drawn at the toolkit's text resolution, which a larger-text setting raises; the DC's
    // own PPI stays at the screen's.
    const double dEm = 100.0 * GetTextResolution() / 72.0;
    double dRatio = dEm > 0 ? dc.GetCharHeight() / dEm : 1.15;
    if (!(dRatio > 0.8 && dRatio < 2.0)) // a measurement that makes no sense: a typical value
        dRatio = 1.15;
    s_mapRatios[key] = dRatio;
    return dRatio;
}

// The cell height per character height of the faces the program names, as that system's fonts have
// them: a positive (cell) height asks for a character height of height / ratio.
double DescribedCellPerEm(const wxString& strFace)
{
    struct Entry
    {
        const char* pszFace;
        double dRatio;
    };
    static const Entry s_aEntries[] = {
        {"Arial", 1.149},   {"Times New Roman", 1.149}, {"Tahoma", 1.207}, {"MS Sans Serif", 1.182},
        {"Verdana", 1.215}, {"Courier New", 1.133},     {"Wingdings", 1.1}};
    for (const Entry& entry : s_aEntries)
        if (strFace.IsSameAs(entry.pszFace, false))
            return entry.dRatio;
    return 1.15;
}

// Sizes the font to the largest cell height up to nCell pixels, as large in pixels at every text size. (wx
// sizes a font in pixels by whole points, which fall up to two pixels short where a point is more than a
// pixel, as at a raised text resolution: fractions of a point find the height the whole points miss. The
// points are counted at the usual resolution and drawn at the raised one scaled down, so that the letters
// keep their pixels: a cell reached by a smaller letter drew figures a pixel lower on the screen.)
void SetCellHeight(wxFont& font, int nCell, double dCellPerEm)
{
    constexpr double kStep = 0.05;            // points
    constexpr double kUsualResolution = 96.0; // dots per inch
    const double dScale = kUsualResolution / GetTextResolution();
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    const auto cellAt = [&](double dPoints) {
        font.SetFractionalPointSize(dPoints * dScale);
        dc.SetFont(font);
        return dc.GetCharHeight();
    };
    const double dPixelsPerPoint = kUsualResolution / 72.0;
    if (dScale == 1.0) {
        font.SetPixelSize(wxSize(0, nCell));
        dc.SetFont(font);
        if (dc.GetCharHeight() == nCell)
            return;
    } else {
        // The whole points wx gives the cell at the usual resolution.
        const int nPoints = static_cast<int>(std::lround(nCell / dCellPerEm / dPixelsPerPoint));
        for (int nTry : {nPoints + 1, nPoints, nPoints - 1})
            if (nTry > 0 && cellAt(nTry) == nCell)
                return;
    }
    // The first of the sizes from a point above the cell's down by kStep whose cell fits. The cell grows
    // with the size, so halving the sizes left finds it with a few fonts made rather than one a step.
    std::vector<double> aPoints;
    for (double dPoints = (nCell / dCellPerEm + 1.0) / dPixelsPerPoint; dPoints > kStep; dPoints -= kStep)
        aPoints.push_back(dPoints);
    if (aPoints.empty())
        return;
    size_t nFirst = 0;
    size_t nEnd = aPoints.size();
    while (nFirst < nEnd) {
        const size_t nMiddle = nFirst + (nEnd - nFirst) / 2;
        if (cellAt(aPoints[nMiddle]) <= nCell)
            nEnd = nMiddle;
        else
            nFirst = nMiddle + 1;
    }
    // None fits: the smallest size, as the last one tried.
    cellAt(aPoints[std::min(nFirst, aPoints.size() - 1)]);
}

} // namespace

wxFont CreateFontFromLogFont(const LogFont& logFont)
{
    const wxString strFace =
        GetInstalledFace(logFont.GetFaceName().empty() ? wxString("sans-serif") : logFont.GetFaceName());
    const int nWeight = logFont.lfWeight <= 0 ? FW_NORMAL : std::min(logFont.lfWeight, 1000);
    const bool bItalic = logFont.lfItalic != 0;
    wxFont font(wxFontInfo(9).FaceName(strFace).Italic(bItalic));
    font.SetNumericWeight(nWeight);
    if (logFont.lfHeight != 0) {
        // A negative height is the character height; a positive one the cell height of the described face.
        const double dEm = logFont.lfHeight < 0
                               ? -logFont.lfHeight
                               : logFont.lfHeight / DescribedCellPerEm(logFont.GetFaceName());
        const double dRatio = CellPerEm(strFace, nWeight, bItalic);
        SetCellHeight(font, std::max(1, static_cast<int>(std::lround(dEm * dRatio))), dRatio);
    }
    font.SetUnderlined(logFont.lfUnderline != 0);
    font.SetStrikethrough(logFont.lfStrikeOut != 0);
    return font;
}

CFontContainer::~CFontContainer() = default;

const wxFont* CFontContainer::GetFont(const LogFont& logFont)
{
    for (const auto& pEntry : m_aEntries)
        if (pEntry->logFont == logFont)
            return &pEntry->font;
    auto pEntry = std::make_unique<CFontEntry>();
    pEntry->logFont = logFont;
    pEntry->font = CreateFontFromLogFont(logFont);
    m_aEntries.push_back(std::move(pEntry));
    return &m_aEntries.back()->font;
}

const wxFont* CFontContainer::GetFont(const wxString& strFace, int nHeight, bool bBold, bool bItalic,
                                      bool bUnderline)
{
    LogFont logFont;
    logFont.lfHeight = nHeight;
    logFont.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = bItalic ? 1 : 0;
    logFont.lfUnderline = bUnderline ? 1 : 0;
    logFont.lfCharSet = strFace == "Wingdings" ? SYMBOL_CHARSET : ANSI_CHARSET;
    logFont.lfPitchAndFamily = VARIABLE_PITCH;
    logFont.SetFaceName(strFace);
    return GetFont(logFont);
}
