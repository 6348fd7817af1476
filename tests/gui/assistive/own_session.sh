#!/bin/sh
# own_session.sh <dbus-run-session> <command> [<argument>...]
# Runs the command in a session bus of its own whose accessibility bus keeps its socket in a folder of its
# own: the bus launcher puts it in the user's runtime folder under one fixed name, so two runs at once (two
# builds on one machine) would take each other's bus away.
run_session=$1
shift
runtime=$(mktemp -d "${TMPDIR:-/tmp}/brantel-a11y-XXXXXX") || exit 1
XDG_RUNTIME_DIR=$runtime "$run_session" -- env GTK_MODULES=gail:atk-bridge "$@"
status=$?
rm -rf "$runtime"
exit $status
