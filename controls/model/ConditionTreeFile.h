#pragma once

#include "controls/model/RangeTreeFile.h"

#include <string>
#include <string_view>
#include <vector>

// The two files of the EV window's condition tree, in the line format of the range-tree files (depth
// dots, the label, " {" + the condition list's save text + "}"):
// - PredefinedConditionsEV.ini (program folder, read only), section "Predefined", with the "!" image mark
//   and an optional comment that is read and not kept;
// - UserdefinedConditionsEV.ini (data folder): UTF-16LE text without a byte-order mark, "[Userdefined]"
//   and one line per user item from the user root in pre-order, each ended by a single "\n"; no comment.

// The predefined items (comments dropped); empty when the file or the section is missing.
std::vector<RangeTreeLine> ReadPredefinedConditionFile(const std::string& strPath);

// The user items. First way: the file read as a profile file whose section "Userdefined" holds the lines
// (a line exactly "Userdefined conditions" becomes strRootLabel). Only when that gives nothing, the second
// way: the file read as UTF-16 text, line by line, "[Userdefined]" and empty lines skipped, a line
// exactly "user-defined conditions" becoming strRootLabel. Depth, label and list text of each line.
// *pbRead (optional) says whether the file could be read at all (false: missing or unreadable).
std::vector<RangeTreeLine> ReadUserConditionFile(const std::string& strPath, std::string_view strRootLabel,
                                                 bool* pbRead = nullptr);

// Whether the bytes of a user file are all understood: the UTF-16 form the writer gives
// (IsWholeUtf16TreeFile), or a whole 8-bit text whose first line is "[Userdefined]".
bool IsWholeUserConditionFile(std::string_view bytes);

// The file bytes of the user items: "[Userdefined]" and one line per item, each ended by "\n", UTF-16LE
// without a byte-order mark; a line holds " {list}" only when the item has a list text.
std::string EncodeUserConditionFile(const std::vector<RangeTreeLine>& lines);
// Writes them atomically (a temporary file renamed over the old one); false when the write failed, and
// the old file is then whole.
bool WriteUserConditionFile(const std::string& strPath, const std::vector<RangeTreeLine>& lines);

// The program folder's PredefinedConditionsEV.ini and the data folder's UserdefinedConditionsEV.ini.
std::string GetPredefinedConditionFilePath();
std::string GetUserConditionFilePath();
