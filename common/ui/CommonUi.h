#pragma once

// Installs what the window layer's shared services need once the wx application runs: the "res:"
// protocol for HTML pages, the drawn card pictures among the resources and the system clipboard behind
// SetClipboardText / GetClipboardText. Later calls do nothing.
void InitCommonUi();
