#include "platform/ui/PrivateMessages.h"

#include <algorithm>

// The values lie far above every type wxNewEventType hands out, so they never collide with wx's own.
#define BRANTEL_PRIVATE_MESSAGE(name, value) const CMessageEventType name(value);
#include "platform/ui/PrivateMessages.def"
#undef BRANTEL_PRIVATE_MESSAGE

const std::vector<PrivateMessageInfo>& GetPrivateMessageTable()
{
    static const std::vector<PrivateMessageInfo> s_aTable = [] {
        std::vector<PrivateMessageInfo> aTable{
#define BRANTEL_PRIVATE_MESSAGE(name, value) {value, #name},
#include "platform/ui/PrivateMessages.def"
#undef BRANTEL_PRIVATE_MESSAGE
        };
        std::sort(aTable.begin(), aTable.end(), [](const PrivateMessageInfo& a, const PrivateMessageInfo& b) {
            return a.nValue < b.nValue;
        });
        return aTable;
    }();
    return s_aTable;
}

const char* GetPrivateMessageName(int nValue)
{
    for (const PrivateMessageInfo& info : GetPrivateMessageTable())
        if (info.nValue == nValue)
            return info.pszName;
    return nullptr;
}
