/*
 * Replaces substrings from left to right and builds the cleaning of group names on that.
 */
#include "rangeeditor/model/EditModelText.h"

std::string ReplaceAll(std::string strText, std::string_view strFrom, std::string_view strTo)
{
    if (strFrom.empty())
        return strText;
    // Searching on behind the inserted text keeps a strTo that contains strFrom from being
    // replaced again without end.
    for (size_t nPos = strText.find(strFrom); nPos != std::string::npos;
         nPos = strText.find(strFrom, nPos + strTo.size()))
        strText.replace(nPos, strFrom.size(), strTo);
    return strText;
}

std::string SanitizeGroupName(const std::string& strName)
{
    return ReplaceAll(ReplaceAll(strName, kDegree, ""), "$", "");
}
