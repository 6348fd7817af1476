#!/usr/bin/python3
"""Listens, as a screen reader does through AT-SPI, to the events of every program on the accessibility bus:
children added and removed, states and names changed, the focus. A program's bridge sends the objects of
these events (with their names and states) only while a listener is registered. Writes "listening" once the
listeners are registered and then one line per event of the program with the given process id, until it is
ended."""
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = ('object:children-changed', 'object:state-changed', 'object:property-change:accessible-name',
          'focus:')


def main():
    pid = int(sys.argv[1])

    def on_event(event):
        try:
            if event.source.get_process_id() == pid:
                print(event.type, flush=True)
        except GLib.GError:
            pass

    listener = Atspi.EventListener.new(on_event)
    for name in EVENTS:
        listener.register(name)
    print('listening', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
