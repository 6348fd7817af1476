#pragma once
// Group-record texts for the tests, one record at a time.

#include <string>

// "°" in UTF-8.
inline const std::string kDegree = "\xC2\xB0";

// One record with every field followed by "°"; the fields are written as given.
inline std::string RecordText(const std::string& strRange, const std::string& strId,
                              const std::string& strParent, const std::string& strColor,
                              const std::string& strName, const std::string& strDepth)
{
    return strRange + kDegree + strId + kDegree + strParent + kDegree + strColor + kDegree + strName +
           kDegree + strDepth + kDegree;
}

inline std::string RecordText(const std::string& strRange, int nId, int nParent, const std::string& strColor,
                              const std::string& strName, int nDepth)
{
    return RecordText(strRange, std::to_string(nId), std::to_string(nParent), strColor, strName,
                      std::to_string(nDepth));
}
