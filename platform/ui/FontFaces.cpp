#include "platform/ui/FontFaces.h"

#include "platform/ui/ToolkitCalls.h"
#include "platform/ui/WxText.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>

namespace {

// Faces of the other system that fontconfig's own aliases do not cover, mapped to generic families.
const char* GenericFamilyOf(const std::string& strFace)
{
    if (strFace == "MS Sans Serif" || strFace == "Microsoft Sans Serif" || strFace == "MS Shell Dlg" ||
        strFace == "MS Shell Dlg 2")
        return "sans-serif";
    if (strFace == "MS Serif")
        return "serif";
    return nullptr;
}

std::string MatchFamily(const std::string& strFace)
{
    if (!FcInit())
        return strFace;
    const char* pszGeneric = GenericFamilyOf(strFace);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pPattern(FcPatternCreate(), FcPatternDestroy);
    if (!pPattern)
        return strFace;
    FcPatternAddString(pPattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(pszGeneric ? pszGeneric : strFace.c_str()));
    FcConfigSubstitute(nullptr, pPattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pPattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pMatch(
        FcFontMatch(nullptr, pPattern.get(), &result), FcPatternDestroy);
    FcChar8* pszFamily = nullptr;
    if (!pMatch || FcPatternGetString(pMatch.get(), FC_FAMILY, 0, &pszFamily) != FcResultMatch || !pszFamily)
        return strFace;
    return reinterpret_cast<const char*>(pszFamily);
}

} // namespace

wxString GetInstalledFace(const wxString& strFace)
{
    static std::map<std::string, wxString> s_mapFaces;
    const std::string strKey = ToUtf8(strFace);
    const auto it = s_mapFaces.find(strKey);
    if (it != s_mapFaces.end())
        return it->second;
    const wxString strInstalled = ToWx(MatchFamily(strKey));
    s_mapFaces[strKey] = strInstalled;
    return strInstalled;
}

double GetTextResolution()
{
    using GetScreen = void* (*)();
    using GetResolution = double (*)(void* pScreen);
    static const auto s_pGetScreen = FindToolkitCall<GetScreen>("gdk_screen_get_default");
    static const auto s_pGetResolution = FindToolkitCall<GetResolution>("gdk_screen_get_resolution");
    void* pScreen = s_pGetScreen ? s_pGetScreen() : nullptr;
    const double dResolution = pScreen && s_pGetResolution ? s_pGetResolution(pScreen) : -1.0;
    return dResolution > 0 ? dResolution : 96.0;
}
