#pragma once

#include "sharedobjects/model/HandHistoryParserPool.h"

#include <string>

class wxWindow;

// Reads the hand-history file into the pool on a worker thread, while the window's thread shows the
// progress window (bar, Stop) before pParent's window and goes on handling events. The pool changes only
// when the load ends by itself: it then holds the file's valid hands (Ok) or none (NoHands). Stop, or an
// end of the program asked for meanwhile, ends the load at once and leaves the pool as it was (Stopped);
// so does a file that cannot be read (Unreadable, TooLarge). The pool's file name is left to the caller.
// User-interface thread only.
HandHistoryLoadResult ImportHandHistoryFile(wxWindow* pParent, const std::string& strPath,
                                            CHandHistoryParserPool& pool);
