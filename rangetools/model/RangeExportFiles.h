#pragma once

#include <string>
#include <string_view>
#include <vector>

class CHandRangeBase;

// The two range exports, window-free: the matrix table (one line per two-card combination) and the range
// file of user-defined ranges, plus the export paths kept in the settings.

struct MatrixCsvOptions
{
    bool bWeights = true;     // a weight column (weight / 100)
    bool bEV = true;          // an EV column, written only when the range holds combination values
    bool bOnlyMarked = false; // only the selected combinations
    int nDecimals = 0;        // the Decimals setting
};

// The table, lines ended by "\r\n": the header "Combo[,Weight][,EV]", then each valid combination in
// the order first rank A..2, second rank A..2, first suit d,h,s,c, second suit d,h,s,c ("AhAd" first,
// suited combinations with the lower card first). Weights keep two more decimals than Decimals, so a
// 25 % weight is written 0.25 and reads back through the pasted-range reader.
std::string BuildMatrixCsv(const CHandRangeBase& range, const MatrixCsvOptions& options);

// One item of the user-defined range tree as the range file writes it.
struct RangeFileItem
{
    int nDepth = 1;             // ancestors: a child of the user-defined root has depth 1
    int nKind = 3;              // 2 folder, 3 user-defined range (others are not written)
    std::string strLabel;       // as shown
    std::string strLabelSuffix; // the info text the tree appends to a range's label
    std::string strRangeText;
    std::string strNote;
};

// The range file's text (UTF-8, "\n" line ends): "[Userdefined]", then a line per folder (dots for the
// depth and the label) and per range with a range text (dots, the name = the label cut before its
// suffix, " {range}", and "{note}" with "\r\n" as "~" when there is a note). nRanges: the range lines.
std::string BuildRangeFileText(const std::vector<RangeFileItem>& aItems, int& nRanges);
// The bytes of the file: UTF-16LE without a byte-order mark.
std::string EncodeRangeFile(std::string_view strText);

// The export path: folder "/" name; the folder setting, else the documents folder; the name setting,
// else the default name; the name alone when both folders are empty.
std::string GetExportPath(const std::string& strFolder, const std::string& strName,
                          const std::string& strDocuments, const char* pszDefaultName);
// Splits a chosen path at its last "/" (else its last "\") into folder and name; false without either.
bool SplitExportPath(const std::string& strPath, std::string& strFolder, std::string& strName);
