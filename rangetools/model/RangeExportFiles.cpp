/*
 * Builds the text of two range exports and handles the paths they are saved under. The matrix
 * table is read straight from a range object, while the range file is put together from a flat
 * list of tree items whose depth becomes leading dots. That text stays UTF-8 until EncodeRangeFile
 * turns it into the file's bytes, so encoding comes last.
 */
#include "rangetools/model/RangeExportFiles.h"

#include "common/Formatting.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/Encoding.h"

#include <algorithm>

namespace {

std::string Dots(int nDepth)
{
    // A negative depth gives no dots; cast to size_t unchecked, it would ask for a huge string.
    return std::string(static_cast<size_t>(std::max(nDepth, 0)), '.');
}
} // namespace

std::string BuildMatrixCsv(const CHandRangeBase& range, const MatrixCsvOptions& options)
{
    // Header and rows both test this one flag, so the column count stays the same on every line.
    const bool bEV = options.bEV && range.m_bHasValues;
    std::string strText = "Combo";
    if (options.bWeights)
        strText += ",Weight";
    if (bEV)
        strText += ",EV";
    strText += "\r\n";
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2) {
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        continue;
                    if (options.bOnlyMarked && !range.GetComboFlag(r1, s1, r2, s2))
                        continue;
                    strText += {kRangeRankLetters[r1], kRangeSuitLetters[s1], kRangeRankLetters[r2],
                                kRangeSuitLetters[s2]};
                    // With nDecimals 0 a weight of 25 becomes 0.25 and needs the two extra
                    // decimals; without them the fraction would be lost.
                    if (options.bWeights)
                        strText += "," + FormatDouble(range.GetComboWeight(r1, s1, r2, s2) / 100.0,
                                                      options.nDecimals + 2);
                    if (bEV)
                        strText += "," + FormatDouble(range.GetComboValue(r1, s1, r2, s2), options.nDecimals);
                    strText += "\r\n";
                }
    return strText;
}

std::string BuildRangeFileText(const std::vector<RangeFileItem>& aItems, int& nRanges)
{
    nRanges = 0;
    std::string strText = "[Userdefined]\n";
    for (const RangeFileItem& item : aItems) {
        if (item.nKind == 2) {
            strText += Dots(item.nDepth) + item.strLabel + "\n";
            continue;
        }
        // A range without text gets no line and is not counted in nRanges.
        if (item.nKind != 3 || item.strRangeText.empty())
            continue;
        std::string strName = item.strLabel;
        if (!item.strLabelSuffix.empty()) {
            const size_t nAt = strName.find(item.strLabelSuffix);
            // Everything from the suffix onwards goes, including whatever follows it.
            if (nAt != std::string::npos)
                strName.erase(nAt);
        }
        strText += Dots(item.nDepth) + strName + " {" + item.strRangeText + "}";
        if (!item.strNote.empty()) {
            std::string strNote = item.strNote;
            // Line breaks of any kind become "~": a bare one would end the file's line.
            for (size_t nAt; (nAt = strNote.find("\r\n")) != std::string::npos;)
                strNote.replace(nAt, 2, "~");
            // Runs after the pairs are replaced, so "a\r\nb\nc" becomes "a~b~c"; in the reverse
            // order each "\r\n" would give two "~".
            for (char& c : strNote)
                if (c == '\r' || c == '\n')
                    c = '~';
            strText += "{" + strNote + "}";
        }
        strText += "\n";
        ++nRanges;
    }
    return strText;
}

std::string EncodeRangeFile(std::string_view strText)
{
    return Utf8ToUtf16Le(strText, false);
}

std::string GetExportPath(const std::string& strFolder, const std::string& strName,
                          const std::string& strDocuments, const char* pszDefaultName)
{
    const std::string strFolderUsed = strFolder.empty() ? strDocuments : strFolder;
    const std::string strNameUsed = strName.empty() ? std::string(pszDefaultName) : strName;
    return strFolderUsed.empty() ? strNameUsed : strFolderUsed + "/" + strNameUsed;
}

bool SplitExportPath(const std::string& strPath, std::string& strFolder, std::string& strName)
{
    // A "/" wins even when a "\" comes later: "a/b\c" splits into "a" and "b\c".
    size_t nAt = strPath.rfind('/');
    if (nAt == std::string::npos)
        nAt = strPath.rfind('\\');
    // Both output strings keep their old contents on this return.
    if (nAt == std::string::npos)
        return false;
    strFolder = strPath.substr(0, nAt);
    strName = strPath.substr(nAt + 1);
    return true;
}
