#pragma once

#include "platform/ui/MessageEvent.h"

#include <vector>

// One event type per private window message (WM_APP + n), named as the program names them and numbered
// with their fixed values, e.g. WM_SET_RANGE_TEXT is 0x8072: wParam the player slot, m_strText the range
// text. Bind with Bind(WM_SET_RANGE_TEXT, &CMyDialog::OnSetRangeText, this) or EVT_MESSAGE.
#define BRANTEL_PRIVATE_MESSAGE(name, value) extern const CMessageEventType name;
#include "platform/ui/PrivateMessages.def"
#undef BRANTEL_PRIVATE_MESSAGE

constexpr int WM_APP = 0x8000;

struct PrivateMessageInfo
{
    int nValue;
    const char* pszName;
};

// Every private message in the order of its value.
const std::vector<PrivateMessageInfo>& GetPrivateMessageTable();

// The message's name, or nullptr for a value that is no private message.
const char* GetPrivateMessageName(int nValue);
