#pragma once

#include "rangeeditor/model/ConditionTree.h"

#include <array>
#include <string>
#include <vector>

// The text of the hand-strength distribution export: ";"-separated rows for spreadsheets, decimal comma.

// One row: hand strength (two blanks per level before the label), count ("%0.0lf"), frequency and
// cumulated frequency ("%0.1lf"), and whether the item is checked. Row 0 holds the headings.
struct HandStrengthExportRow
{
    std::array<std::string, 4> astrColumns;
    bool bChecked = true;
};

// The eight options of the export dialog.
struct HandStrengthExportOptions
{
    bool bOriginalRange = true;
    bool bModifiedRange = true;
    std::array<bool, 4> abColumns = {true, true, true, true}; // strength, count, frequency, cumulated
    bool bOnlyChecked = false;
    bool bOnlyWithCount = false;

    bool AnyChecked() const;
};

// The headings and one row per tree item in pre-order (as many as the tree holds).
std::vector<HandStrengthExportRow> BuildHandStrengthExportRows(const CConditionTree& tree);

// The file's text with "\r\n" line ends: the original-range block, the rows, an empty line and the
// modified-range block, as the options choose. A row's columns are each followed by ";", the last ";"
// of the line dropped.
std::string BuildHandStrengthExportText(const std::string& strDescription,
                                        const std::vector<HandStrengthExportRow>& aRows,
                                        const std::string& strModifiedRange,
                                        const HandStrengthExportOptions& options);

// The export file: folder (or the documents folder when empty) + "/" + file (or "Brantel hand range
// distribution.csv" when empty).
std::string GetHandStrengthExportPath(const std::string& strFolder, const std::string& strFile,
                                      const std::string& strDocuments);
