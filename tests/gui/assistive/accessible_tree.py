#!/usr/bin/python3
"""Reads, as a screen reader does through AT-SPI, the shown windows of the program with the given process id
and prints their objects, one a line, depth-first: depth, role, name, states, text (of objects with a
text interface) and description, separated by tabs; tabs and line ends inside texts are written as spaces. Ends with a line
"end". Asks each object's relations too (a label and what it labels), as a screen reader does, without
printing them: the program must answer them without complaint. Reads the windows again for each line that
comes on its input, until the input ends, as a reader that stays running reads each window that opens.

Talks to the accessibility bus directly, all questions of a level of the tree at once: the client library's
blocking calls handle the program's events while they wait and lock up when one of those handlers asks the
program again."""
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402

STATES = (('showing', Atspi.StateType.SHOWING), ('focused', Atspi.StateType.FOCUSED),
          ('focusable', Atspi.StateType.FOCUSABLE), ('sensitive', Atspi.StateType.SENSITIVE),
          ('active', Atspi.StateType.ACTIVE))
ROOT = '/org/a11y/atspi/accessible/root'
ACCESSIBLE = 'org.a11y.atspi.Accessible'
TIMEOUT_MS = 30000


def clean(text):
    return ' '.join((text or '').split())


def connect():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', 'GetAddress', None,
                                GLib.VariantType('(s)'), Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


class Reader:
    """Asks the questions of each object without waiting for the answers before asking the next."""

    def __init__(self, bus):
        self.bus = bus
        self.loop = GLib.MainLoop()
        self.pending = 0

    def ask(self, name, path, interface, method, args, on_reply):
        def done(connection, result):
            self.pending -= 1
            try:
                on_reply(connection.call_finish(result).unpack())
            except GLib.Error:
                on_reply(None)
            if self.pending == 0:
                self.loop.quit()
        self.pending += 1
        self.bus.call(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS, None, done)

    def run(self):
        if self.pending:
            self.loop.run()

    def read(self, name, path, depth, node):
        """Fills node (a dict) with the object's role, name, states, text and children."""
        node.update(depth=depth, role='', name='', states=0, text='', description='', children=[])

        def role(reply):
            node['role'] = reply[0] if reply else ''

        def label(reply):
            node['name'] = reply[0] if reply else ''

        def description(reply):
            node['description'] = reply[0] if reply else ''

        def interfaces(reply):
            if reply and 'org.a11y.atspi.Text' in reply[0]:
                self.ask(name, path, 'org.a11y.atspi.Text', 'GetText', GLib.Variant('(ii)', (0, -1)),
                         lambda text: node.update(text=text[0] if text else ''))

        def states(reply):
            words = reply[0] if reply else []
            node['states'] = sum(word << (32 * i) for i, word in enumerate(words))
            if (node['states'] >> int(Atspi.StateType.SHOWING)) & 1 or depth <= 1:
                self.ask(name, path, ACCESSIBLE, 'GetChildren', None, children)

        def children(reply):
            if depth >= 60 or not reply:
                return
            for child_name, child_path in reply[0]:
                child = {}
                node['children'].append(child)
                self.read(child_name, child_path, depth + 1, child)

        self.ask(name, path, ACCESSIBLE, 'GetRoleName', None, role)
        self.ask(name, path, 'org.freedesktop.DBus.Properties', 'Get', GLib.Variant('(ss)', (ACCESSIBLE, 'Name')),
                 label)
        self.ask(name, path, 'org.freedesktop.DBus.Properties', 'Get',
                 GLib.Variant('(ss)', (ACCESSIBLE, 'Description')), description)
        self.ask(name, path, ACCESSIBLE, 'GetInterfaces', None, interfaces)
        self.ask(name, path, ACCESSIBLE, 'GetState', None, states)
        self.ask(name, path, ACCESSIBLE, 'GetRelationSet', None, lambda reply: None)


def write(node, out):
    states = ','.join(label for label, state in STATES if (node['states'] >> int(state)) & 1)
    out.append('%d\t%s\t%s\t%s\t%s\t%s' % (node['depth'], node['role'], clean(node['name']), states,
                                           clean(node['text']), clean(node['description'])))
    for child in node['children']:
        write(child, out)


def read_windows(bus, pid):
    """The lines of the shown windows of the program with the process id, "end" last."""
    applications = bus.call_sync('org.a11y.atspi.Registry', ROOT, ACCESSIBLE, 'GetChildren', None, None,
                                 Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()[0]
    out = []
    for name, path in applications:
        owner = bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                              'GetConnectionUnixProcessID', GLib.Variant('(s)', (name,)), None,
                              Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()[0]
        if owner != pid:
            continue
        reader = Reader(bus)
        windows = bus.call_sync(name, path, ACCESSIBLE, 'GetChildren', None, None, Gio.DBusCallFlags.NONE,
                                TIMEOUT_MS, None).unpack()[0]
        nodes = []
        for window_name, window_path in windows:
            nodes.append({})
            reader.read(window_name, window_path, 0, nodes[-1])
        reader.run()
        for node in nodes:
            if (node['states'] >> int(Atspi.StateType.SHOWING)) & 1:
                write(node, out)
        break
    return out + ['end']


def main():
    pid = int(sys.argv[1])
    bus = connect()
    for _ in sys.stdin:
        try:
            lines = read_windows(bus, pid)
        except GLib.Error as error:
            lines = ['error\t%s' % clean(error.message), 'end']
        print('\n'.join(lines), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
