#!/bin/bash
# The program's ends measured outside the suite: the program-end test's states, each ended by SIGTERM,
# SIGINT and the main window's close box, with the test, its program and its X server kept to a few
# processors beside twice as many busy loops. Prints each end as the test reports it (the seconds to the
# program's exit and the main thread's processor seconds from the request on) with the load at the time.
#
#   tools/measure-ends.sh BUILD_FOLDER [ROUNDS] [PROCESSORS] [STATE_FILTER]
#
# PROCESSORS is a taskset list (default 0-2); STATE_FILTER a gtest filter (default: the states below). The
# EV computation's cases start twice as many busy jobs of their own as the machine has processors; they run
# without the loops here.
set -euo pipefail

build=${1:?the build folder}
rounds=${2:-1}
processors=${3:-0-2}
test=$build/bin/tests_gui_mainwin_programend
states='main_window_*:heat_map_of_three_ranges_computing_*:CPlayabilityEditDialog__ImportFile_*'
states+=':CHeatmapDialog__OnEditPlayability_*:CHandrangeCalculatorDialog__DoModal_*'
states+=':CHandrangeCalculatorDialog__OnEditPlayability_*'
filter=${4:-$(sed 's/\([^:]*\)/States\/ProgramEndTest.*\/\1/g' <<<"$states")}

count=$(taskset -c "$processors" nproc)
loops=()
trap '[ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null' EXIT

run() {
    GSETTINGS_BACKEND=memory taskset -c "$processors" xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp -r" \
        "$test" --gtest_brief=1 --gtest_filter="$1" 2>/dev/null |
        grep --line-buffered -E 'processor s' | while IFS= read -r line; do
            alive=0
            for pid in "${loops[@]}"; do kill -0 "$pid" 2>/dev/null && alive=$((alive + 1)); done
            echo "$line  load $(cut -d' ' -f1 /proc/loadavg), busy loops $alive"
        done || true
}

for _ in $(seq "$count" | sed p); do
    taskset -c "$processors" bash -c 'while :; do :; done' &
    loops+=($!)
done
for _ in $(seq "$rounds"); do
    run "$filter"
done
kill "${loops[@]}" 2>/dev/null || echo "busy loops ended before the runs did"
loops=()
if [ -z "${4:-}" ]; then
    for _ in $(seq "$rounds"); do
        run 'Depths/EVCalculationEndTest.*'
    done
fi
