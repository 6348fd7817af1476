#!/usr/bin/python3
"""Reads, as a screen reader does through AT-SPI, the shown windows of the program with the given process id
and prints their objects, one a line, depth-first: depth, role, name, states and text (of objects with a
text interface), separated by tabs; tabs and line ends inside texts are written as spaces. Ends with a line
"end"."""
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

STATES = (('showing', Atspi.StateType.SHOWING), ('focused', Atspi.StateType.FOCUSED),
          ('focusable', Atspi.StateType.FOCUSABLE), ('sensitive', Atspi.StateType.SENSITIVE),
          ('active', Atspi.StateType.ACTIVE))


def clean(text):
    return ' '.join((text or '').split())


def dump(accessible, depth, out):
    if accessible is None or depth > 60:
        return
    try:
        role = accessible.get_role_name()
        name = accessible.get_name()
        state_set = accessible.get_state_set()
        states = ','.join(label for label, state in STATES if state_set.contains(state))
        text = ''
        if accessible.get_text_iface() is not None:
            text = Atspi.Text.get_text(accessible, 0, -1)
        out.append('%d\t%s\t%s\t%s\t%s' % (depth, role, clean(name), states, clean(text)))
        if 'showing' not in states and depth > 1:
            return
        for i in range(accessible.get_child_count()):
            dump(accessible.get_child_at_index(i), depth + 1, out)
    except gi.repository.GLib.GError:
        pass


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    out = []
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_process_id() == pid:
            application.set_cache_mask(Atspi.Cache.NONE)
            for j in range(application.get_child_count()):
                window = application.get_child_at_index(j)
                if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
                    dump(window, 0, out)
            break
    print('\n'.join(out + ['end']), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
