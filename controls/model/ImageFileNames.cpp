/*
 * Derives a picture format, a refusal text and a folder from a path by looking at its characters
 * only; the disk is not touched. The format test works on a lower-case copy, while the other two
 * functions keep the path's own spelling.
 */
#include "controls/model/ImageFileNames.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string strText)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(strText.begin(), strText.end(), strText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return strText;
}

bool EndsWith(const std::string& strText, const std::string& strEnd)
{
    return strText.size() >= strEnd.size() &&
           strText.compare(strText.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

} // namespace

EImageFormat ImageFormatOfPath(const std::string& strPath)
{
    // Only the very end counts: "a.PNG" is Png, while "a.png.txt" is None.
    const std::string strLower = Lower(strPath);
    if (EndsWith(strLower, ".bmp"))
        return EImageFormat::Bmp;
    if (EndsWith(strLower, ".png"))
        return EImageFormat::Png;
    if (EndsWith(strLower, ".jpg") || EndsWith(strLower, ".jpeg"))
        return EImageFormat::Jpeg;
    if (EndsWith(strLower, ".gif"))
        return EImageFormat::Gif;
    return EImageFormat::None;
}

std::string UnknownImageEndingText(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('/');
    const std::string strName = nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
    return "The picture was not saved: the file name \"" + strName +
           "\" does not end in a picture format.\nPlease choose a name ending in .png, .jpg, .jpeg, .bmp or "
           ".gif.";
}

std::string RememberedFolderOfPath(const std::string& strPath)
{
    // A backslash is looked for only when there is no '/', so "a/b\c.png" gives "a".
    size_t nCut = strPath.rfind('/');
    if (nCut == std::string::npos)
        nCut = strPath.rfind('\\');
    return nCut == std::string::npos ? std::string() : strPath.substr(0, nCut);
}
