/*
 * Finds strings, files and pictures by id or name in two maps of file bytes, one filled from the
 * compiled-in table and one from a zip pack, asking the pack first. The free functions are thin
 * fronts over one shared catalogue object, which merges the string tables of both sources and
 * caches finished bitmaps. Strings and cache are derived data, so loading or unloading a pack
 * resets them. Picture bytes go through DecodeImage; where no file yields a bitmap, the registered
 * generators are asked.
 */
#include "platform/ui/ResourceCatalogue.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/EmbeddedResources.h"
#include "platform/ui/WxText.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace {

// The first limit is for the archive as stored, the other two for unpacked data, which can be far
// larger than the archive. Sixteen files of 16 MiB make exactly 256 MiB and still pass; one byte
// more is refused.
constexpr size_t s_nMaxPackBytes = 64u << 20;
constexpr size_t s_nMaxEntryBytes = 16u << 20;
constexpr size_t s_nMaxPackTotal = 256u << 20;

// Folds the paths on both sides of a lookup, so map keys are in lower case. The lambda takes
// unsigned char because std::tolower is undefined for negative values, which bytes above 127 would
// be in a signed char.
std::string ToLower(std::string_view str)
{
    std::string strLower(str);
    std::transform(strLower.begin(), strLower.end(), strLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return strLower;
}

bool StartsWith(std::string_view str, std::string_view strPrefix)
{
    // substr stops at the end of a shorter string, which then simply compares unequal.
    return str.substr(0, strPrefix.size()) == strPrefix;
}

// The folders and files a pack may replace; anything else in it is ignored.
bool IsPackPath(std::string_view strLowerPath)
{
    // Compares against lower-case names, so the caller has to fold the path first, as ReadZip
    // does.
    return strLowerPath == "strings.txt" || StartsWith(strLowerPath, "html/") ||
           StartsWith(strLowerPath, "rcdata/") || StartsWith(strLowerPath, "bitmaps/") ||
           StartsWith(strLowerPath, "icons/");
}

// One registered id range, both ends included, with the function that draws it.
struct Generator
{
    int nFirst;
    int nLast;
    BitmapGenerator fn;
};

// Holds the file bytes of both sources and what is derived from them. Whoever changes m_mapPack
// must call Rebuild afterwards, or strings and bitmaps of the previous pack would still be served.
class CResourceCatalogue
{
  public:
    static CResourceCatalogue& Get()
    {
        static CResourceCatalogue s_catalogue;
        return s_catalogue;
    }

    // The returned pointer leads into one of the maps. A pointer into the pack's map dies with the
    // next LoadPack or UnloadPack, which is why the public functions copy or decode at once.
    const std::string* FindFile(std::string_view strPath) const
    {
        const std::string strKey = ToLower(strPath);
        const auto itPack = m_mapPack.find(strKey);
        if (itPack != m_mapPack.end())
            return &itPack->second;
        const auto itBuiltIn = m_mapBuiltIn.find(strKey);
        return itBuiltIn != m_mapBuiltIn.end() ? &itBuiltIn->second : nullptr;
    }

    // The first file in the folder whose name without extension is the id.
    const std::string* FindById(std::string_view strFolder, int nId) const
    {
        const std::string strStem = std::string(strFolder) + "/" + std::to_string(nId);
        // The pack is searched completely before the built-in files, so its 12.bmp wins over a
        // built-in 12.png. Within one source the first name in sort order wins.
        for (const auto* pMap : {&m_mapPack, &m_mapBuiltIn}) {
            const auto it = pMap->lower_bound(strStem);
            // Keys sharing the stem lie next to each other in the sorted map. For id 5 the stem
            // "html/5" also covers "html/50.html", whose rest "0.html" is refused, while ".html"
            // is accepted. The loop goes on after a refusal because a name such as "html/5-a.html"
            // sorts before "html/5.html".
            for (auto itFile = it; itFile != pMap->end() && StartsWith(itFile->first, strStem); ++itFile) {
                const std::string_view strRest = std::string_view(itFile->first).substr(strStem.size());
                if (strRest.empty() || strRest[0] == '.')
                    return &itFile->second;
            }
        }
        return nullptr;
    }

    const std::map<int, std::string>& Strings() const { return m_mapStrings; }

    bool LoadPack(const std::string& strPath)
    {
        // Dropping the old pack first means that each failure below leaves the built-in resources
        // alone in use.
        UnloadPack();
        std::string strBytes;
        if (!ReadFileBytes(strPath, strBytes, s_nMaxPackBytes))
            return false;
        // The archive is unpacked into a local map, so a pack that fails halfway never reaches
        // m_mapPack.
        std::map<std::string, std::string> mapFiles;
        if (!ReadZip(strBytes, mapFiles))
            return false;
        m_mapPack = std::move(mapFiles);
        m_strPackPath = strPath;
        Rebuild();
        return true;
    }

    void UnloadPack()
    {
        m_mapPack.clear();
        m_strPackPath.clear();
        Rebuild();
    }

    const std::string& PackPath() const { return m_strPackPath; }

    void AddGenerator(int nFirst, int nLast, BitmapGenerator fn)
    {
        m_aGenerators.push_back({nFirst, nLast, std::move(fn)});
        // The new generator may take over ids that were already drawn and cached, so the cache is
        // emptied and those bitmaps are made again on demand.
        m_mapBitmaps.clear();
    }

    void AddNamedGenerator(NamedImageGenerator fn) { m_aNamedGenerators.push_back(std::move(fn)); }

    wxImage Generate(int nId) const
    {
        // Runs backwards so that the latest registration is asked first. An invalid image counts
        // as a gap in the range and passes the id on to earlier ones.
        for (auto it = m_aGenerators.rbegin(); it != m_aGenerators.rend(); ++it)
            if (nId >= it->nFirst && nId <= it->nLast) {
                wxImage image = it->fn(nId);
                if (image.IsOk())
                    return image;
            }
        return wxImage();
    }

    bool GenerateNamed(std::string_view strLowerName, wxImage& image) const
    {
        // Also newest first. A generator that returns true but leaves an invalid image is passed
        // over like one that does not know the name.
        for (auto it = m_aNamedGenerators.rbegin(); it != m_aNamedGenerators.rend(); ++it)
            if ((*it)(strLowerName, image) && image.IsOk())
                return true;
        return false;
    }

    std::map<int, wxBitmap>& Bitmaps() { return m_mapBitmaps; }

  private:
    CResourceCatalogue()
    {
        // The table ends at the entry with a null path. Contents are copied by their size, so zero
        // bytes inside binary files are kept.
        for (const EmbeddedResource* pEntry = g_aEmbeddedResources; pEntry->pszPath; ++pEntry)
            m_mapBuiltIn[ToLower(pEntry->pszPath)] =
                std::string(reinterpret_cast<const char*>(pEntry->pData), pEntry->nSize);
        Rebuild();
    }

    void Rebuild()
    {
        m_mapStrings.clear();
        m_mapBitmaps.clear();
        // The order is the reverse of FindById: the pack comes last so that its entries overwrite
        // built-in ones with the same id, while ids it lacks keep the built-in text.
        for (const auto* pMap : {&m_mapBuiltIn, &m_mapPack}) {
            const auto it = pMap->find("strings.txt");
            if (it == pMap->end())
                continue;
            for (auto& entry : ParseStringTable(it->second))
                m_mapStrings[entry.first] = std::move(entry.second);
        }
    }

    static bool ReadZip(const std::string& strBytes, std::map<std::string, std::string>& mapFiles)
    {
        wxLogNull noLog; // a damaged pack is reported by the result, not by a log window
        wxMemoryInputStream input(strBytes.data(), strBytes.size());
        wxZipInputStream zip(input);
        if (!zip.IsOk())
            return false;
        size_t nTotal = 0;
        bool bAnyEntry = false;
        while (true) {
            std::unique_ptr<wxZipEntry> pEntry(zip.GetNextEntry());
            if (!pEntry)
                break;
            // Set before the folder and path checks, so an archive holding nothing but ignored
            // files still counts as readable, whereas data without a single zip entry does not.
            bAnyEntry = true;
            if (pEntry->IsDir())
                continue;
            // The Unix form gives forward slashes on every platform, which IsPackPath and the map
            // keys depend on.
            const std::string strPath = ToLower(ToUtf8(pEntry->GetName(wxPATH_UNIX)));
            if (!IsPackPath(strPath))
                continue;
            std::string strData;
            char aBuffer[65536];
            while (true) {
                zip.Read(aBuffer, sizeof aBuffer);
                const size_t nRead = zip.LastRead();
                if (nRead == 0)
                    break;
                strData.append(aBuffer, nRead);
                // Checked after every block of at most 64 KiB, so an oversized file is given up
                // early instead of being unpacked in full. The count is of real unpacked bytes,
                // not of the size the entry states.
                if (strData.size() > s_nMaxEntryBytes)
                    return false;
            }
            // A read of zero bytes ends the loop both at the end of the entry and on damage; the
            // stream's error state tells the two apart.
            if (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR)
                return false;
            nTotal += strData.size();
            if (nTotal > s_nMaxPackTotal)
                return false;
            mapFiles[strPath] = std::move(strData);
        }
        // GetNextEntry returns null after the last entry and also when the archive is broken, so
        // the state is examined once more here.
        return bAnyEntry && (zip.GetLastError() == wxSTREAM_EOF || zip.GetLastError() == wxSTREAM_NO_ERROR);
    }

    std::map<std::string, std::string> m_mapBuiltIn;
    std::map<std::string, std::string> m_mapPack;
    std::map<int, std::string> m_mapStrings;
    // Filled by LoadResourceBitmap through Bitmaps(); emptied by Rebuild and AddGenerator.
    std::map<int, wxBitmap> m_mapBitmaps;
    std::vector<Generator> m_aGenerators;
    std::vector<NamedImageGenerator> m_aNamedGenerators;
    std::string m_strPackPath;
};

// Detects the format from the data, not from the file extension, so the handlers must be
// registered before loading.
bool DecodeImage(const std::string& strBytes, wxImage& image)
{
    EnsureImageHandlers();
    wxLogNull noLog; // a damaged picture in a pack is no reason for a log window
    wxMemoryInputStream stream(strBytes.data(), strBytes.size());
    return image.LoadFile(stream, wxBITMAP_TYPE_ANY) && image.IsOk();
}

// Gives the caller its own copy, which outlives a change of pack. A null pointer means not found
// and leaves strBytes as it was.
bool CopyFile(const std::string* pFile, std::string& strBytes)
{
    if (!pFile)
        return false;
    strBytes = *pFile;
    return true;
}

// Returns the value 0 to 15, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Reads the line from left to right in one pass. The outputs are written only once the closing
// quote and the rest of the line have been accepted, so they keep their values on failure.
bool ParseStringTableLine(std::string_view strLine, int& nId, std::string& strText)
{
    size_t i = 0;
    while (i < strLine.size() && (strLine[i] == ' ' || strLine[i] == '\t'))
        ++i;
    if (i == strLine.size() || !std::isdigit(static_cast<unsigned char>(strLine[i])))
        return false;
    long nValue = 0;
    while (i < strLine.size() && std::isdigit(static_cast<unsigned char>(strLine[i]))) {
        nValue = nValue * 10 + (strLine[i++] - '0');
        // Tested after each digit, so nValue cannot overflow however many digits follow.
        if (nValue > 65535)
            return false;
    }
    const size_t nAfterId = i;
    while (i < strLine.size() && (strLine[i] == ' ' || strLine[i] == '\t'))
        ++i;
    // At least one blank must separate id and text: 12"a" is refused, 12 "a" is accepted.
    if (i == nAfterId || i == strLine.size() || strLine[i] != '"')
        return false;
    std::string strValue;
    for (++i; i < strLine.size(); ++i) {
        const char c = strLine[i];
        if (c == '"') {
            // Only blanks (or a line end) may follow the closing quote.
            for (size_t j = i + 1; j < strLine.size(); ++j)
                if (strLine[j] != ' ' && strLine[j] != '\t' && strLine[j] != '\r')
                    return false;
            nId = static_cast<int>(nValue);
            strText = std::move(strValue);
            return true;
        }
        if (c != '\\') {
            strValue += c;
            continue;
        }
        // Steps to the character after the backslash; a line ending in a backslash is malformed.
        if (++i == strLine.size())
            return false;
        switch (strLine[i]) {
        case 'n':
            strValue += '\n';
            break;
        case 'r':
            strValue += '\r';
            break;
        case 't':
            strValue += '\t';
            break;
        case 'e':
            strValue += '\x1b';
            break;
        case '"':
            strValue += '"';
            break;
        case '\\':
            strValue += '\\';
            break;
        case 'x': {
            // Exactly two digits are needed, so \x41 gives 4 * 16 + 1 = 65, the letter A. The
            // result is one raw byte; a character of several UTF-8 bytes takes several escapes.
            const int nHigh = i + 1 < strLine.size() ? HexDigit(strLine[i + 1]) : -1;
            const int nLow = i + 2 < strLine.size() ? HexDigit(strLine[i + 2]) : -1;
            if (nHigh < 0 || nLow < 0)
                return false;
            strValue += static_cast<char>(nHigh * 16 + nLow);
            // Leaves i on the second digit; the loop's own ++i then moves past it.
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return false; // no closing quote
}

std::map<int, std::string> ParseStringTable(std::string_view strText)
{
    std::map<int, std::string> mapStrings;
    for (const std::string& strLine : SplitLines(strText)) {
        int nId = 0;
        std::string strValue;
        if (ParseStringTableLine(strLine, nId, strValue))
            mapStrings[nId] = std::move(strValue);
    }
    return mapStrings;
}

wxString LoadResourceString(int nId)
{
    // Stays empty when the lookup fails, since FindResourceString writes to it on success only.
    wxString strText;
    FindResourceString(nId, strText);
    return strText;
}

wxString LoadResourceStringOr(int nId, const char* pszFallback)
{
    const wxString strText = LoadResourceString(nId);
    return strText.empty() ? wxString::FromUTF8(pszFallback) : strText;
}

bool FindResourceString(int nId, wxString& strText)
{
    const auto& mapStrings = CResourceCatalogue::Get().Strings();
    const auto it = mapStrings.find(nId);
    if (it == mapStrings.end())
        return false;
    strText = ToWx(it->second);
    return true;
}

bool FindResourceFile(std::string_view strPath, std::string& strBytes)
{
    return CopyFile(CResourceCatalogue::Get().FindFile(strPath), strBytes);
}

bool FindHtmlResource(int nId, std::string& strBytes)
{
    return CopyFile(CResourceCatalogue::Get().FindById("html", nId), strBytes);
}

bool FindDataResource(int nId, std::string& strBytes)
{
    return CopyFile(CResourceCatalogue::Get().FindById("rcdata", nId), strBytes);
}

wxImage LoadResourceImage(int nId)
{
    CResourceCatalogue& catalogue = CResourceCatalogue::Get();
    wxImage image;
    // A file that does not decode is treated like a missing one, and the generators get their
    // turn.
    if (const std::string* pFile = catalogue.FindById("bitmaps", nId))
        if (DecodeImage(*pFile, image))
            return image;
    return catalogue.Generate(nId);
}

wxBitmap LoadResourceBitmap(int nId)
{
    std::map<int, wxBitmap>& mapBitmaps = CResourceCatalogue::Get().Bitmaps();
    const auto it = mapBitmaps.find(nId);
    if (it != mapBitmaps.end())
        return it->second;
    const wxImage image = LoadResourceImage(nId);
    // Failures are not cached, so a missing id goes through the whole search again at each call.
    if (!image.IsOk())
        return wxBitmap();
    const wxBitmap bitmap(image);
    mapBitmaps[nId] = bitmap;
    return bitmap;
}

wxBitmap LoadResourceBitmapMasked(int nId)
{
    wxImage image = LoadResourceImage(nId);
    if (!image.IsOk())
        return wxBitmap();
    // Changes an image of its own and bypasses the cache, so LoadResourceBitmap keeps returning
    // the unmasked picture. The price is decoding or drawing again at each call.
    image.SetMaskColour(255, 0, 255);
    return wxBitmap(image);
}

// Icons are decoded anew at each call and have no generators, so a damaged file gives an invalid
// bitmap.
wxBitmap LoadResourceIcon(int nId)
{
    wxImage image;
    if (const std::string* pFile = CResourceCatalogue::Get().FindById("icons", nId))
        if (DecodeImage(*pFile, image))
            return wxBitmap(image);
    return wxBitmap();
}

bool FindNamedImage(std::string_view strName, wxImage& image)
{
    const std::string strLowerName = ToLower(strName);
    CResourceCatalogue& catalogue = CResourceCatalogue::Get();
    for (const char* pszFolder : {"html/", "bitmaps/"})
        if (const std::string* pFile = catalogue.FindFile(pszFolder + strLowerName))
            if (DecodeImage(*pFile, image))
                return true;
    const std::string_view strPrefix = "bitmap_", strSuffix = ".png";
    // The length test guarantees at least one character between "bitmap_" (7) and ".png" (4).
    // "bitmap_3400.png" has 15, which leaves the 4 characters "3400".
    if (strLowerName.size() > strPrefix.size() + strSuffix.size() && StartsWith(strLowerName, strPrefix) &&
        strLowerName.compare(strLowerName.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0) {
        const std::string strDigits =
            strLowerName.substr(strPrefix.size(), strLowerName.size() - strPrefix.size() - strSuffix.size());
        // At most five digits keep std::stoi within int. "bitmap_card_ah.png" fails here and goes
        // on to the named generators.
        if (strDigits.size() <= 5 && std::all_of(strDigits.begin(), strDigits.end(),
                                                 [](unsigned char c) { return std::isdigit(c); })) {
            image = LoadResourceImage(std::stoi(strDigits));
            if (image.IsOk())
                return true;
        }
    }
    return catalogue.GenerateNamed(strLowerName, image);
}

void RegisterBitmapGenerator(int nFirst, int nLast, BitmapGenerator generator)
{
    CResourceCatalogue::Get().AddGenerator(nFirst, nLast, std::move(generator));
}

void RegisterNamedImageGenerator(NamedImageGenerator generator)
{
    CResourceCatalogue::Get().AddNamedGenerator(std::move(generator));
}

std::string FindResourcePack(const std::string& strFolder)
{
    wxLogNull noLog;
    wxDir dir(ToWx(strFolder));
    if (!dir.IsOpened())
        return std::string();
    std::vector<std::string> aNames;
    wxString strName;
    for (bool bFound = dir.GetFirst(&strName, "Brantel*.pack", wxDIR_FILES); bFound;
         bFound = dir.GetNext(&strName))
        aNames.push_back(ToUtf8(strName));
    if (aNames.empty())
        return std::string();
    // A directory listing comes in no dependable order; sorting makes the choice the same on every
    // run when several packs are present.
    std::sort(aNames.begin(), aNames.end());
    return JoinPath(strFolder, aNames.front());
}

bool LoadResourcePack(const std::string& strPath)
{
    return CResourceCatalogue::Get().LoadPack(strPath);
}

void UnloadResourcePack()
{
    CResourceCatalogue::Get().UnloadPack();
}

std::string GetResourcePackPath()
{
    return CResourceCatalogue::Get().PackPath();
}

void EnsureImageHandlers()
{
    // The PNG handler serves as the sign that registration has been done, so DecodeImage can call
    // this before every picture at little cost.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}
