#pragma once

#include <string>

// Names of picture files: the format a name's ending gives, the refusal of a name without one, and the
// folder a save remembers.

enum class EImageFormat
{
    None,
    Bmp,
    Png,
    Jpeg,
    Gif,
};

// The format a path's extension names, whatever its case: .bmp, .png, .jpg or .jpeg, .gif; None else.
EImageFormat ImageFormatOfPath(const std::string& strPath);
// The refusal of a file name that ends in no picture format: the name's last part (after the last '/')
// and the endings that are offered.
std::string UnknownImageEndingText(const std::string& strPath);

// The folder to remember after a save: the path up to its last '/' (or else its last '\'); "" when it
// has neither (then nothing is remembered).
std::string RememberedFolderOfPath(const std::string& strPath);
