#pragma once

#include <string>
#include <string_view>
#include <vector>

// The currency choices of Currencies.ini (program folder): UTF-16LE code units without a byte-order mark,
// lines ending in CR LF. Each line, trimmed of blanks, is one item in file order (an empty line an empty
// item). An item holding "<" is a heading; any other item names its currency sign before its first blank.

// The items of the file's bytes (a last line without a line end included).
std::vector<std::string> ParseCurrencyItems(std::string_view bytes);
// The items of the program folder's Currencies.ini; none when it cannot be read.
std::vector<std::string> ReadCurrencyItems();
// The sign an item chooses; false (strSign unchanged) for a heading or an item without a blank.
bool GetCurrencySign(const std::string& strItem, std::string& strSign);

constexpr const char* kCurrenciesFile = "Currencies.ini";
