/*
 * Gives the registered messages fixed event types and finds one by its registration name. The
 * constants are set up once and FindRegisteredMessage searches a small table that pairs them with
 * their names.
 */
#include "platform/ui/RegisteredMessages.h"

// Registered messages take values from 0xC000 on, as the system's registration does; the same block
// holds nothing else.
const char* const g_szMsgRangeChanged = "RANGE_CHANGED{2E7439A4-12DB-42a2-BB95-3462B3EC39CE}CRangeSlider";
const char* const g_szMsgRangeChangedEnd =
    "RANGE_CHANGED_END{2E7439A4-12DB-42a2-BB95-3462B3EC39CF}CRangeSlider";

const CMessageEventType g_nMsgRangeChanged(0xC001);
const CMessageEventType g_nMsgRangeChangedEnd(0xC002);
const CMessageEventType WM_XHTMLTREE_CHECKBOX_CLICKED(0xC003);
const CMessageEventType WM_XHTMLTREE_ITEM_EXPANDED(0xC004);
const CMessageEventType WM_XHTMLTREE_DISPLAY_TOOLTIP(0xC005);
const CMessageEventType WM_XHTMLTREE_INIT_TOOLTIP(0xC006);

wxEventType FindRegisteredMessage(std::string_view strName)
{
    struct Entry
    {
        std::string_view strName;
        wxEventType nType;
    };
    // The slider's messages are listed under their full name constants, braces and all, and the
    // tree's under their plain identifiers. The comparison below is of whole strings, so
    // "RANGE_CHANGED" alone finds nothing and gives wxEVT_NULL.
    const Entry aEntries[] = {
        {g_szMsgRangeChanged, g_nMsgRangeChanged},
        {g_szMsgRangeChangedEnd, g_nMsgRangeChangedEnd},
        {"WM_XHTMLTREE_CHECKBOX_CLICKED", WM_XHTMLTREE_CHECKBOX_CLICKED},
        {"WM_XHTMLTREE_ITEM_EXPANDED", WM_XHTMLTREE_ITEM_EXPANDED},
        {"WM_XHTMLTREE_DISPLAY_TOOLTIP", WM_XHTMLTREE_DISPLAY_TOOLTIP},
        {"WM_XHTMLTREE_INIT_TOOLTIP", WM_XHTMLTREE_INIT_TOOLTIP},
    };
    for (const Entry& entry : aEntries)
        if (entry.strName == strName)
            return entry.nType;
    return wxEVT_NULL;
}
