#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The program's resources: the string table, HTML resources, data resources and bitmaps, found by id.
// They come from the resources folder compiled into the program and, item by item, from an optional
// resource pack that replaces them (the way the program is translated). A pack is a zip archive of data
// files laid out like the resources folder:
//   strings.txt          the string table (see ParseStringTableLine), replacing entries by id
//   html/<id>.html       HTML resources by number; html/<name> HTML pages and pictures by name
//   rcdata/<id>.<ext>    data resources by number (e.g. rcdata/546.txt, the HTML style block)
//   bitmaps/<id>.png     bitmaps by number (PNG or BMP)
//   icons/<id>.png       icons by number (PNG or BMP); icon and bitmap numbers are separate
// Nothing else in a pack is read, and nothing in it is ever run. Paths match without regard to case.
// Bitmaps that neither source holds may be drawn by generators registered at start-up (the card faces).
// Use on the user-interface thread only.

// The string-table text, "" when the id has none.
wxString LoadResourceString(int nId);
// The string-table text, or the fallback (UTF-8) when it is empty or missing.
wxString LoadResourceStringOr(int nId, const char* pszFallback);
// True with the text when the id has a string-table entry (which may be "").
bool FindResourceString(int nId, wxString& strText);

// The bytes of the resource file at that path ("html/5155.html"), pack first; false when neither holds it.
bool FindResourceFile(std::string_view strPath, std::string& strBytes);
// HTML resource nId (html/<id>.html, html/<id>.htm or html/<id>); false when missing.
bool FindHtmlResource(int nId, std::string& strBytes);
// Data resource nId (rcdata/<id> with any extension, or none); false when missing.
bool FindDataResource(int nId, std::string& strBytes);

// Bitmap nId: bitmaps/<id>.png or .bmp from the pack or the program, else a registered generator's
// drawing. An invalid image or bitmap when there is none. Loaded bitmaps are kept for later calls.
wxImage LoadResourceImage(int nId);
wxBitmap LoadResourceBitmap(int nId);
// The bitmap with the colour RGB(255, 0, 255) made transparent, as "mask" picture tags want it.
wxBitmap LoadResourceBitmapMasked(int nId);
// Icon nId: icons/<id>.png or .bmp from the pack or the program; an invalid bitmap when there is none.
// A bitmap of the same number is another picture and never stands in for the icon.
wxBitmap LoadResourceIcon(int nId);

// A picture by file name as HTML pages name them ("bitmap_card_ah.png", "bitmap_3400.png"): html/<name>
// or bitmaps/<name> from the pack or the program, then bitmap <id> for "bitmap_<id>.png", then the
// named-image generators. False when nothing provides it.
bool FindNamedImage(std::string_view strName, wxImage& image);

// Draws bitmap ids nFirst to nLast (inclusive) when no file provides them; returns an invalid image for
// an id it does not draw. A later registration covering the same id wins; where it draws nothing (a range
// with gaps), the earlier ones are asked.
using BitmapGenerator = std::function<wxImage(int nId)>;
void RegisterBitmapGenerator(int nFirst, int nLast, BitmapGenerator generator);
// Draws a named picture (the name in lower case, e.g. "bitmap_card_ah.png"); false when it does not
// know the name.
using NamedImageGenerator = std::function<bool(std::string_view strLowerName, wxImage& image)>;
void RegisterNamedImageGenerator(NamedImageGenerator generator);

// The first file named "Brantel*.pack" (by name order) in the folder; "" when there is none.
std::string FindResourcePack(const std::string& strFolder);
// Reads the pack (at most 64 MiB, each file at most 16 MiB) and makes it replace the compiled-in
// resources. False, with no pack in use, when it cannot be read, is damaged or too large.
bool LoadResourcePack(const std::string& strPath);
// Returns to the compiled-in resources alone.
void UnloadResourcePack();
// The pack in use, "" when none.
std::string GetResourcePackPath();

// One string-table line: the id (0 to 65535), blanks, the text in double quotes with C escapes (\n \r
// \t \e \" \\ \xHH). False for comments (#), empty and malformed lines, which are skipped.
bool ParseStringTableLine(std::string_view strLine, int& nId, std::string& strText);
// Every valid line of a string-table text, later lines replacing earlier ones of the same id.
std::map<int, std::string> ParseStringTable(std::string_view strText);

// Makes sure wxImage can read and write PNG.
void EnsureImageHandlers();
