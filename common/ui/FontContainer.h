#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>

// A full font description, field for field as the program's fonts are described: heights in pixels
// (negative: the character height, positive: the cell height including internal leading; 0: the
// default size), weight 100 to 900 (400 normal, 700 bold), flags 0 or 1, and a face name of at most 31
// characters kept in a zero-filled 32-character array. Escapement, orientation, precision, quality
// and pitch are part of the description (two descriptions that differ only there are different fonts)
// but do not change the font made from it.
struct LogFont
{
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfCharSet = 0;
    unsigned char lfOutPrecision = 0;
    unsigned char lfClipPrecision = 0;
    unsigned char lfQuality = 0;
    unsigned char lfPitchAndFamily = 0;
    std::array<char16_t, 32> lfFaceName{};

    // Writes the face (at most 31 characters) and zeroes the rest of the array.
    void SetFaceName(const wxString& strFace);
    wxString GetFaceName() const;

    // Every field equal, the whole face array included (also the characters after the terminating zero).
    bool operator==(const LogFont& other) const = default;
};

constexpr unsigned char ANSI_CHARSET = 0;
constexpr unsigned char SYMBOL_CHARSET = 2;
constexpr unsigned char VARIABLE_PITCH = 2;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// Makes the font a description asks for: the face through GetInstalledFace; the character (em) height
// in pixels, for a positive cell height the one that the described face has in that cell (Arial:
// cell / 1.149); weight, italic, underline and strike-out.
wxFont CreateFontFromLogFont(const LogFont& logFont);

// The program's font cache: one font per distinct description, created on first request and kept until
// the cache is destroyed, so a returned font stays valid for the cache's life and callers never delete
// it. Lookups are a linear search in request order.
class CFontContainer
{
  public:
    CFontContainer() = default;
    ~CFontContainer();
    CFontContainer(const CFontContainer&) = delete;
    CFontContainer& operator=(const CFontContainer&) = delete;

    // The cached font whose description equals the given one in every field, else a new one.
    const wxFont* GetFont(const LogFont& logFont);
    // Builds a zero-filled description (weight 700 when bold else 400; the symbol character set for the
    // face exactly "Wingdings", else ANSI; variable pitch) and returns GetFont of it.
    const wxFont* GetFont(const wxString& strFace, int nHeight, bool bBold, bool bItalic = false,
                          bool bUnderline = false);

    // The number of cached fonts.
    size_t GetCount() const { return m_aEntries.size(); }

    struct CFontEntry
    {
        LogFont logFont;
        wxFont font;
    };

  private:
    std::vector<std::unique_ptr<CFontEntry>> m_aEntries;
};
