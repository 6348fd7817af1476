#pragma once

// Makes the node range dialogs the EV view's range editors (the view reaches them through hooks) and
// lets the condition tree read its items' lists.
// Called once at start-up; later calls install the same editors again.
void InstallEVRangeEditors();
