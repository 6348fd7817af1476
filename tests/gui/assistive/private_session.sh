#!/bin/sh
# Runs the command in a session bus of its own with the accessibility bridge loaded, its runtime folder a
# private one: the accessibility bus puts its socket there, at a fixed name in the user's cache folder
# without one, where the bus of another program started at the same time would take its place.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/brantel-a11y-XXXXXX") || exit 1
XDG_RUNTIME_DIR=$runtime dbus-run-session -- env GTK_MODULES=gail:atk-bridge "$@"
status=$?
rm -rf "$runtime"
exit $status
