#pragma once

#include "platform/ui/MessageEvent.h"

#include <string_view>

// The registered window messages, as fixed event types. Their registration names are kept as constants
// so that a message can still be found by its name. The range slider's messages carry the part that
// moved in wParam and the slider (a wxWindow*) in lParam; the check-box tree's carry the tree record in
// m_payload and the flag or tooltip in lParam.

extern const char* const g_szMsgRangeChanged;    // "RANGE_CHANGED{2E7439A4-...-3462B3EC39CE}CRangeSlider"
extern const char* const g_szMsgRangeChangedEnd; // "RANGE_CHANGED_END{2E7439A4-...-3462B3EC39CF}CRangeSlider"

extern const CMessageEventType g_nMsgRangeChanged;
extern const CMessageEventType g_nMsgRangeChangedEnd;
extern const CMessageEventType WM_XHTMLTREE_CHECKBOX_CLICKED;
extern const CMessageEventType WM_XHTMLTREE_ITEM_EXPANDED;
extern const CMessageEventType WM_XHTMLTREE_DISPLAY_TOOLTIP;
extern const CMessageEventType WM_XHTMLTREE_INIT_TOOLTIP;

// The event type registered under that exact name (case-sensitive), wxEVT_NULL for an unknown name.
wxEventType FindRegisteredMessage(std::string_view strName);
