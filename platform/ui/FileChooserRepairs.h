#pragma once

// A repair of the toolkit's file dialogs (GTK 3): the location field of a dialog that opens a file completes
// the typed name from the listing of the typed folder, and when that folder cannot be listed (it does not
// exist) the field drops its listing but goes on completing each letter typed after it from the listing it no
// longer has, which writes a toolkit critical per letter. A field that completes as it is typed is given an
// empty listing whenever it has none, until the toolkit lists a folder again.
// Idempotent; the application calls it before its first window opens. Does nothing off GTK.
void RepairToolkitFileChoosers();
