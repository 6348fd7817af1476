// Pictures, image strips, animations, resource strings and table background pictures.
//
// Pictures come only from the program's own resources ("idres", through the resource hooks) or from
// files inside the picture folder ("file"). Module resources ("iddll", "srcdll") and raw handles
// ("handle") have no meaning here and draw nothing.
#include "controls/PPHtmlDrawer.h"
#include "controls/PPHtmlDrawerInternal.h"
#include "platform/base/Folders.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwctype>
#include <sys/stat.h>

using namespace PPHtml;

namespace {

// Picture files larger than this are not read.
constexpr long long s_nMaxPictureFileBytes = 32LL * 1024 * 1024;

enum
{
    // The next free bit above the effect flags, so PlacePicture can split the two with "& 7".
    PICTURE_SHADOW = 8 // with the CPPDrawManager image effect flags 1, 2 and 4
};

// Letters combine in any order and repeats change nothing: "gs" gives grayscale with a shadow.
// Other characters, capitals included, are ignored.
int ReadEffectLetters(std::wstring_view letters)
{
    int nFlags = 0;
    for (wchar_t c : letters) {
        if (c == L'g')
            nFlags |= CPPDrawManager::IMAGE_EFFECT_GRAYSCALE;
        else if (c == L'd')
            nFlags |= CPPDrawManager::IMAGE_EFFECT_DARKEN;
        else if (c == L'l')
            nFlags |= CPPDrawManager::IMAGE_EFFECT_LIGHTEN;
        else if (c == L's')
            nFlags |= PICTURE_SHADOW;
    }
    return nFlags;
}

// Resolves links and "." or ".." parts to an absolute path. The result is empty when the path does
// not exist, so callers must test for that before building on it.
std::string RealPath(const std::string& strPath)
{
    // With a null buffer realpath allocates the result itself, hence the free below.
    char* p = realpath(strPath.c_str(), nullptr);
    if (!p)
        return {};
    std::string s(p);
    free(p);
    return s;
}

int StandardIconSize(wxSystemMetric metric)
{
    // wxWidgets reports -1 for a metric the platform does not know.
    const int n = wxSystemSettings::GetMetric(metric);
    return n > 0 ? n : 32;
}

} // namespace

// The attributes of one picture tag, shared by the bitmap, icon and image strip tags. The defaults
// describe an unmasked picture at 100 percent of its natural size.
struct CPPHtmlDrawer::PictureAttrs
{
    int nIndex = 0;
    int nResourceId = 0;
    bool bResourceId = false;
    bool bDllResource = false; // "iddll": no meaning here
    bool bHandle = false;      // "handle": no meaning here
    int nCellWidth = 0;
    int nCellHeight = 0;
    // Width and height are percentages of the natural size while their flag is true, otherwise
    // pixels.
    int nWidth = 100;
    int nHeight = 100;
    bool bWidthPercent = true;
    bool bHeightPercent = true;
    int nSpeed = 0;
    int nStyle = 0;
    int nHotStyle = 0;
    COLORREF crMask = 0xFF00FF;
    bool bMasked = false;
    std::wstring strFile;

    // "iddll" and "handle" count as a source although nothing is loaded for them, so such a tag is
    // not taken for one that refers to the image list.
    bool HasSource() const { return bResourceId || bDllResource || bHandle || !strFile.empty(); }
    wxSize Scaled(const wxSize& natural) const
    {
        // The product is formed in 64 bits because a large picture times a percentage of up to
        // 10000 can exceed an int. A natural width of 300 gives 150 for "50%" and 50 for "50".
        return wxSize(bWidthPercent ? int((long long)natural.x * nWidth / 100) : nWidth,
                      bHeightPercent ? int((long long)natural.y * nHeight / 100) : nHeight);
    }
};

// Attributes are applied in the order written, so the last of several equal ones wins. Unknown
// names are skipped, and the previous value is handed to ParseLength as its default.
void CPPHtmlDrawer::ReadPictureAttrs(std::wstring_view attrText, PictureAttrs& pa) const
{
    const CAttributes attrs(attrText);
    bool bHotStyle = false;
    for (const auto& [name, value] : attrs.Items()) {
        // The unit is taken from the last character that is not a space, so "50% " still counts as
        // a percentage.
        const bool bPercent = !Trim(value).empty() && Trim(value).back() == L'%';
        if (name == L"index") {
            pa.nIndex = ParseLength(value, pa.nIndex, false);
        } else if (name == L"idres") {
            pa.nResourceId = ParseLength(value, pa.nResourceId, false);
            pa.bResourceId = true;
        } else if (name == L"iddll") {
            pa.bDllResource = true;
        } else if (name == L"handle") {
            pa.bHandle = true;
        } else if (name == L"cx") {
            pa.nCellWidth = ParseLength(value, pa.nCellWidth, false);
        } else if (name == L"cy") {
            pa.nCellHeight = ParseLength(value, pa.nCellHeight, false);
        } else if (name == L"width") {
            pa.nWidth = std::clamp(ParseLength(value, pa.nWidth, false), 0, 10000);
            pa.bWidthPercent = bPercent;
        } else if (name == L"height") {
            pa.nHeight = std::clamp(ParseLength(value, pa.nHeight, false), 0, 10000);
            pa.bHeightPercent = bPercent;
        } else if (name == L"speed") {
            pa.nSpeed = ParseLength(value, pa.nSpeed, false);
        } else if (name == L"style") {
            // The hot style follows the normal style until "hotstyle" has been seen. The flag
            // makes the result independent of the order in which the two are written.
            pa.nStyle = ReadEffectLetters(value);
            if (!bHotStyle)
                pa.nHotStyle = pa.nStyle;
        } else if (name == L"hotstyle") {
            pa.nHotStyle = ReadEffectLetters(value);
            bHotStyle = true;
        } else if (name == L"mask") {
            pa.bMasked = true;
            pa.crMask = ParseColor(value, pa.crMask);
        } else if (name == L"file") {
            pa.strFile = value;
        }
    }
}

// Every refusal or failure returns an invalid bitmap, so callers test IsOk and then place nothing.
wxBitmap CPPHtmlDrawer::LoadPictureFile(const wxString& strName) const
{
    // Only relative names inside the picture folder: no absolute paths, no "..", no links leading out.
    std::string strRelative = strName.utf8_string();
    // Backslashes are converted first, so that the checks below see "a\..\b" as three parts.
    std::replace(strRelative.begin(), strRelative.end(), '\\', '/');
    if (strRelative.empty() || strRelative.front() == '/')
        return wxBitmap();
    size_t nPos = 0;
    while (nPos <= strRelative.size()) {
        size_t nSlash = strRelative.find('/', nPos);
        if (nSlash == std::string::npos)
            nSlash = strRelative.size();
        // Whole parts are compared: "a/../b" is refused, while a name such as "a..b" passes.
        if (strRelative.compare(nPos, nSlash - nPos, "..") == 0)
            return wxBitmap();
        nPos = nSlash + 1;
    }
    const HtmlResourceHooks& hooks = GetResourceHooks();
    const std::string strFolder =
        RealPath(hooks.strPictureFolder.empty() ? GetProgramFolder() : hooks.strPictureFolder);
    if (strFolder.empty())
        return wxBitmap();
    // Both paths are resolved before they are compared, so a link inside the folder is judged by
    // its target. The slash in the comparison keeps a folder "/x/pics" from matching
    // "/x/pics2/a.png".
    const std::string strPath = RealPath(JoinPath(strFolder, strRelative));
    if (strPath.empty() || strPath.compare(0, strFolder.size() + 1, strFolder + "/") != 0)
        return wxBitmap();
    struct stat info;
    // The size is checked before any decoding, and directories and devices are turned away here.
    if (stat(strPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > s_nMaxPictureFileBytes)
        return wxBitmap();
    EnsureImageHandlers();
    // Keeps wxWidgets from reporting an unreadable picture to the user; logging resumes when the
    // function returns.
    wxLogNull noLog;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(strPath), wxBITMAP_TYPE_ANY))
        return wxBitmap();
    return wxBitmap(image);
}

// Places a picture in either pass. Measuring only raises the line's ascent, drawing calls fnPaint,
// and both advance nPos by the same box width so that lines break at the same places. The callback
// runs before this returns, if at all, which is why callers may capture their locals by reference.
void CPPHtmlDrawer::PlacePicture(
    BlockState& st, const wxSize& sizeDrawn, const PictureAttrs& pa,
    const std::function<void(const wxPoint&, int nEffects, bool bShadow)>& fnPaint)
{
    // The space for a shadow depends on the normal style alone, so hovering never changes the
    // layout. A shadow named only in "hotstyle" is therefore not painted.
    const bool bShadow = (pa.nStyle & PICTURE_SHADOW) && (m_szShadowOffset.x != 0 || m_szShadowOffset.y != 0);
    wxSize box(std::max(0, sizeDrawn.x), std::max(0, sizeDrawn.y));
    // A 32 x 32 picture with a shadow offset of (3, 3) takes up 35 x 35; an empty picture gets no
    // shadow space.
    if (bShadow && box.x != 0 && box.y != 0)
        box += m_szShadowOffset;
    // A picture that does not fit the rest of the line starts a new one (unless the line is empty).
    if (st.nWrap > 0 && st.nPos > 0 && st.nPos + box.x > st.nWrap)
        EndLine(st, 1, true);
    if (m_nMode == MODE_MEASURE) {
        st.nAscent = std::max(st.nAscent, box.y == 0 ? 0 : sizeDrawn.y);
        st.line.nAlign = m_Style.nTextAlign;
    } else if (box.x != 0 && box.y != 0) {
        const wxPoint pt(st.X(), TextTop(st, sizeDrawn.y, sizeDrawn.y));
        AddLinkArea(wxRect(pt, box));
        // The hot style applies only inside a link, and only while that link is the hot one.
        const bool bHot = m_Style.nLinkKind != 0 && m_nLinkCounter == m_nHotLink;
        const int nFlags = bHot ? pa.nHotStyle : pa.nStyle;
        fnPaint(pt, nFlags & 7, (nFlags & PICTURE_SHADOW) && bShadow);
    }
    st.nPos += box.x;
    st.bPlaced = true;
}

void CPPHtmlDrawer::PlaceBitmapTag(BlockState& st, std::wstring_view attrs)
{
    PictureAttrs pa;
    ReadPictureAttrs(attrs, pa);
    wxBitmap bmp;
    const HtmlResourceHooks& hooks = GetResourceHooks();
    // A resource id takes precedence over "file", and there is no fallback to the file when the
    // resource cannot be loaded.
    if (pa.bResourceId) {
        if (hooks.fnLoadBitmap)
            bmp = hooks.fnLoadBitmap(pa.nResourceId);
    } else if (!pa.strFile.empty()) {
        bmp = LoadPictureFile(pa.strFile);
    }
    if (!bmp.IsOk())
        return;
    const wxSize sizeDrawn = pa.Scaled(CPPDrawManager::MeasureBitmap(bmp));
    PlacePicture(st, sizeDrawn, pa, [&](const wxPoint& pt, int nEffects, bool bShadow) {
        m_DrawManager.PaintBitmap(*m_pDC, pt, sizeDrawn, bmp, pa.bMasked, pa.crMask, nEffects, bShadow,
                                  m_szShadowOffset, m_szShadowBlur, m_crShadow);
    });
}

void CPPHtmlDrawer::PlaceIconTag(BlockState& st, std::wstring_view attrs)
{
    PictureAttrs pa;
    ReadPictureAttrs(attrs, pa);
    // Percentages refer to the system icon size: "50%" of 32 asks for a 16 pixel icon.
    const wxSize sizeWanted =
        pa.Scaled(wxSize(StandardIconSize(wxSYS_ICON_X), StandardIconSize(wxSYS_ICON_Y)));
    if (sizeWanted.x <= 0 || sizeWanted.y <= 0)
        return;
    wxBitmap icon;
    const HtmlResourceHooks& hooks = GetResourceHooks();
    if (pa.bResourceId) {
        // The hook is told the wanted size, whereas a picture file has its own size and is scaled
        // below.
        if (hooks.fnLoadIcon)
            icon = hooks.fnLoadIcon(pa.nResourceId, sizeWanted);
    } else if (!pa.strFile.empty()) {
        icon = LoadPictureFile(pa.strFile);
        if (icon.IsOk() && icon.GetSize() != sizeWanted)
            icon =
                wxBitmap(icon.ConvertToImage().Scale(sizeWanted.x, sizeWanted.y, wxIMAGE_QUALITY_BILINEAR));
    }
    if (!icon.IsOk())
        return;
    // Layout uses the size of the icon actually obtained, which may differ from the size asked
    // for.
    const wxSize sizeDrawn = CPPDrawManager::MeasureIcon(icon);
    PlacePicture(st, sizeDrawn, pa, [&](const wxPoint& pt, int nEffects, bool bShadow) {
        m_DrawManager.PaintIcon(*m_pDC, pt, sizeDrawn, icon, nEffects, bShadow, m_szShadowOffset,
                                m_szShadowBlur, m_crShadow);
    });
}

void CPPHtmlDrawer::PlaceImageListTag(BlockState& st, std::wstring_view attrs)
{
    PictureAttrs pa;
    ReadPictureAttrs(attrs, pa);
    // Without a source the image list would be used; no image list is ever set here.
    if (!pa.HasSource())
        return;
    wxBitmap strip;
    const HtmlResourceHooks& hooks = GetResourceHooks();
    if (pa.bResourceId) {
        if (hooks.fnLoadBitmap)
            strip = hooks.fnLoadBitmap(pa.nResourceId);
    } else if (!pa.strFile.empty()) {
        strip = LoadPictureFile(pa.strFile);
    }
    int nFrameCount = 0;
    wxSize szFrame(pa.nCellWidth, pa.nCellHeight);
    if (strip.IsOk()) {
        // Without a cell size the shorter side of the strip gives square frames: a 96 x 16 strip
        // has six of 16 x 16. With only one of "cx" and "cy" given, the other takes the same
        // value.
        if (szFrame.x <= 0 && szFrame.y <= 0)
            szFrame.x = szFrame.y = std::min(strip.GetWidth(), strip.GetHeight());
        else if (szFrame.x <= 0)
            szFrame.x = szFrame.y;
        else if (szFrame.y <= 0)
            szFrame.y = szFrame.x;
        // Only whole frames count: 100 x 32 with 16 x 16 cells gives 2 rows of 6, so 12.
        if (szFrame.x > 0 && szFrame.y > 0)
            nFrameCount = (strip.GetHeight() / szFrame.y) * (strip.GetWidth() / szFrame.x);
    }
    int nFrame = pa.nIndex;
    // Measuring appends one entry per animated tag and drawing steps through them by counter, so
    // both passes must meet the same tags in the same order. This comes before the frame check so
    // that a strip that failed to load still uses up its entry and later animations keep theirs.
    if (pa.nSpeed != 0) {
        if (m_nMode == MODE_MEASURE) {
            HtmlAnimation a;
            a.nFrame = pa.nIndex;
            a.nFrameCount = nFrameCount;
            a.nSpeed = pa.nSpeed;
            m_Animations.push_back(a);
        } else if (size_t(++m_nAnimation) < m_Animations.size()) {
            nFrame = m_Animations[size_t(m_nAnimation)].nFrame;
        }
    }
    // Both passes skip a frame outside the strip, which then takes no space on the line.
    if (nFrameCount <= 0 || nFrame < 0 || nFrame >= nFrameCount)
        return;
    const wxSize sizeDrawn = pa.Scaled(szFrame);
    PlacePicture(st, sizeDrawn, pa, [&](const wxPoint& pt, int nEffects, bool bShadow) {
        m_DrawManager.PaintStripFrame(*m_pDC, pt, sizeDrawn, strip, nFrame, szFrame, pa.bMasked, pa.crMask,
                                      nEffects, bShadow, m_szShadowOffset, m_szShadowBlur, m_crShadow);
    });
}

void CPPHtmlDrawer::PlaceStringTag(BlockState& st, std::wstring_view attrText)
{
    const CAttributes attrs(attrText);
    int nId = 0;
    if (attrs.Has(L"idres"))
        nId = ParseLength(attrs.Get(L"idres"), nId, false);
    // Read second, "iddll" replaces an "idres" in the same tag, and its number goes to the same
    // string hook. An id of 0 means that there is no string.
    if (attrs.Has(L"iddll"))
        nId = ParseLength(attrs.Get(L"iddll"), nId, false);
    const HtmlResourceHooks& hooks = GetResourceHooks();
    if (nId == 0 || !hooks.fnLoadString)
        return;
    const std::wstring text = hooks.fnLoadString(nId).ToStdWstring();
    if (!text.empty())
        PlacePiece(st, text); // placed like a text run, never wrapped
}

// Reads a setting of the form key: value, such as idres: 12; or file: "a.png", and tiles the
// picture over rc. Nothing is painted when the text has five characters or fewer or has no colon
// after the key.
void CPPHtmlDrawer::PaintTableBackground(const wxRect& rc)
{
    const std::wstring_view text = m_Style.strBackImage;
    if (text.size() <= 5)
        return;
    size_t nStart = 0;
    // Skips leading spaces and punctuation in front of the key.
    while (nStart < text.size() && !std::iswalnum(text[nStart]))
        ++nStart;
    size_t nKeyEnd = nStart;
    while (nKeyEnd < text.size() && text[nKeyEnd] != L' ' && text[nKeyEnd] != L':')
        ++nKeyEnd;
    const std::wstring_view key = text.substr(nStart, nKeyEnd - nStart);
    const size_t nColon = text.find(L':', nKeyEnd);
    if (nColon == std::wstring_view::npos)
        return;
    size_t nValue = nColon + 1;
    while (nValue < text.size() && text[nValue] == L' ')
        ++nValue;
    std::wstring_view value;
    if (nValue < text.size() && text[nValue] == L'"') {
        // A quoted value may contain semicolons and spaces; if the closing quote is absent, it
        // runs to the end of the text.
        const size_t nQuote = text.find(L'"', nValue + 1);
        value =
            text.substr(nValue + 1, (nQuote == std::wstring_view::npos ? text.size() : nQuote) - nValue - 1);
    } else {
        const size_t nSemi = text.find(L';', nValue);
        value = Trim(text.substr(nValue, (nSemi == std::wstring_view::npos ? text.size() : nSemi) - nValue));
    }
    wxBitmap bmp;
    const HtmlResourceHooks& hooks = GetResourceHooks();
    // Keys are case-sensitive, and any key other than these two loads nothing.
    if (key == L"idres" && hooks.fnLoadBitmap)
        bmp = hooks.fnLoadBitmap(ParseLength(value, 0, false));
    else if (key == L"file")
        bmp = LoadPictureFile(wxString(std::wstring(value)));
    m_DrawManager.TileBitmap(*m_pDC, rc, bmp);
}
