#!/usr/bin/python3
"""Acts as a screen reader does through AT-SPI: finds the object of the program with the given process id
whose name begins
with the given text (a menu item or a button), performs its first action, then asks the program for its
windows as a reader does when a window opens. Prints "answered <seconds>" or "no answer <seconds>"."""
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

ACTIONABLE = ('menu item', 'push button', 'toggle button')


def find(accessible, prefix, depth=0):
    if accessible is None or depth > 40:
        return None
    try:
        if accessible.get_role_name() in ACTIONABLE and (accessible.get_name() or '').startswith(prefix):
            return accessible
        for i in range(accessible.get_child_count()):
            found = find(accessible.get_child_at_index(i), prefix, depth + 1)
            if found:
                return found
    except gi.repository.GLib.GError:
        pass
    return None


def main():
    pid, prefix = int(sys.argv[1]), sys.argv[2]
    desktop = Atspi.get_desktop(0)
    target = None
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_process_id() == pid:
            target = find(application, prefix)
            break
    if target is None:
        print('not found', flush=True)
        return 1
    Atspi.Action.do_action(target, 0)
    start = time.time()
    try:
        application.set_cache_mask(Atspi.Cache.NONE)
        count = application.get_child_count()
        seconds = time.time() - start
        # A program that does not answer gives -1 after the bus's time-out.
        print('%s %.2f' % ('answered' if count >= 0 else 'no answer', seconds), flush=True)
    except gi.repository.GLib.GError:
        print('no answer %.2f' % (time.time() - start), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
