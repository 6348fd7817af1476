#pragma once

#include <string>

class CIniProfile;
struct TextSetting;
class wxWindow;

// The CSV export steps the analysis windows share: the save dialog in the folder kept under
// the folder setting, and the write with its overwrite question, its messages and the folder kept.

// The chosen path with ".csv" added when it lacks it; empty when the user cancels.
std::string AskCsvExportPath(wxWindow* pParent, CIniProfile& store, const TextSetting& folder,
                             const std::string& strFileName);

// Asks before replacing a file, writes strText atomically, says so with pszSuccess ("... [%s]") or
// reports the failure, and keeps the folder. False when nothing was written.
bool WriteCsvExport(wxWindow* pParent, CIniProfile& store, const std::string& strPath,
                    const std::string& strText, const char* pszSuccess, const TextSetting& folder);
