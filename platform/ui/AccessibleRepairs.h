#pragma once

// Repairs of the toolkit's accessibility layer (GTK 3's ATK objects), as a screen reader meets them through
// the accessibility bridge:
// - an accessible whose widget is gone answers its state with the state "defunct" instead of no state set
//   (the bridge's object cache keeps such objects for a while after their window closed and asks them);
// - a notebook page's accessible asked after its page left the notebook (the bridge asks it as it hears
//   of the removal) answers no name, no place and the state "defunct" instead of looking up its tab;
// - a menu item a reader activates while its menu is closed is activated directly, instead of through the
//   menu shell's selection, which grabs through a menu that was never shown and looks for the menu among
//   objects that are not widgets.
// Idempotent; the application calls it before its first window opens. Does nothing off GTK.
void RepairToolkitAccessibles();
