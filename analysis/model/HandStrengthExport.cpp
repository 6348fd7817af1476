/*
 * Turns the condition tree into the text of a spreadsheet export. BuildHandStrengthExportRows
 * formats the figures as text, BuildHandStrengthExportText then filters rows and columns by the
 * options and joins them, and GetHandStrengthExportPath names the file. The filters work on the
 * finished rows, so the tree is not needed again.
 */
#include "analysis/model/HandStrengthExport.h"

#include "platform/base/NumberText.h"

#include <algorithm>

namespace {
// With a comma as decimal sign the columns cannot be comma-separated, hence the ";" between them.
std::string DecimalComma(std::string strText)
{
    std::replace(strText.begin(), strText.end(), '.', ',');
    return strText;
}
} // namespace

bool HandStrengthExportOptions::AnyChecked() const
{
    return bOriginalRange || bModifiedRange || bOnlyChecked || bOnlyWithCount ||
           std::any_of(abColumns.begin(), abColumns.end(), [](bool b) { return b; });
}

std::vector<HandStrengthExportRow> BuildHandStrengthExportRows(const CConditionTree& tree)
{
    std::vector<HandStrengthExportRow> aRows;
    // The heading row counts as checked and its second column is not "0", so it passes both row
    // filters.
    aRows.push_back({{"Hand strength", "Count", "Frequency", "Frequency cummulated"}, true});
    for (int i = 0; i < tree.GetCount(); ++i) {
        const CConditionTree::Node& node = tree.GetNode(i);
        const ConditionTreeItem& item = node.m_item;
        HandStrengthExportRow row;
        row.bChecked = item.m_bChecked != 0;
        row.astrColumns[0] = std::string(2 * static_cast<size_t>(node.m_nDepth), ' ') + node.m_strLabel;
        row.astrColumns[1] = DecimalComma(FormatFixedC(std::max(item.m_dHitCount, 0.0), 0));
        row.astrColumns[2] = DecimalComma(FormatFixedC(item.m_dHitPercentage, 1));
        row.astrColumns[3] = DecimalComma(FormatFixedC(item.m_dCumulatedPercentage, 1));
        aRows.push_back(std::move(row));
    }
    return aRows;
}

std::string BuildHandStrengthExportText(const std::string& strDescription,
                                        const std::vector<HandStrengthExportRow>& aRows,
                                        const std::string& strModifiedRange,
                                        const HandStrengthExportOptions& options)
{
    std::string strText;
    if (options.bOriginalRange)
        strText += "Original hand range\r\n" + strDescription + "\r\n\r\n";
    for (const HandStrengthExportRow& row : aRows) {
        if (options.bOnlyChecked && !row.bChecked)
            continue;
        // Compares the rounded text: a weighted count of 0.3 reads "0" and is dropped although the
        // item has hits.
        if (options.bOnlyWithCount && row.astrColumns[1] == "0")
            continue;
        for (size_t c = 0; c < row.astrColumns.size(); ++c)
            if (options.abColumns[c])
                strText += row.astrColumns[c] + ";";
        // With no column chosen a row leaves an empty line, and the test finds no ";" to drop.
        if (!strText.empty() && strText.back() == ';')
            strText.pop_back();
        strText += "\r\n";
    }
    strText += "\r\n";
    if (options.bModifiedRange)
        strText += "Modified hand range\r\n" + strModifiedRange + "\r\n";
    return strText;
}

std::string GetHandStrengthExportPath(const std::string& strFolder, const std::string& strFile,
                                      const std::string& strDocuments)
{
    const std::string strDir = strFolder.empty() ? strDocuments : strFolder;
    const std::string strName = strFile.empty() ? "Brantel hand range distribution.csv" : strFile;
    // With neither a folder nor a documents folder the bare name is returned, without a leading
    // "/".
    return strDir.empty() ? strName : strDir + "/" + strName;
}
