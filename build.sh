#!/usr/bin/env bash
# Sets up a Debian 12 machine for Brantel, builds it, then starts the program ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
# What the build, the program and the tests use; tools/checks/check_packages.py fails when one is missing.
packages=(build-essential cmake ninja-build lld pkg-config libwxgtk3.2-dev libgtk-3-dev libfontconfig-dev
          libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev xdg-utils clang-format
          xvfb xauth python3 python3-pyftpdlib openbox xdotool imagemagick
          dbus at-spi2-core python3-gi gir1.2-atspi-2.0 valgrind clang-14)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi

build_dir=${BRANTEL_BUILD_DIR:-build}
# Sources compiled in batches of eight and lightly optimized test code shorten a full build (about a sixth
# of the processor time of one source at a time with precompiled system headers, BRANTEL_UNITY_BUILD=OFF).
# Both commands configure alike, so that switching between them compiles nothing again: a compiler warning
# stops the build with the compilers the tree is checked with (README: "Warnings"), which the test command
# keeps free of warnings. The test command also compiles every header on its own (the target
# brantel_headers) and, after the build, every source on its own with clang 14 (tools/checks/check_sources.py).
targets=(all)
if [ "$mode" = test ]; then
    targets+=(brantel_headers)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRANTEL_FAST_BUILD="${BRANTEL_FAST_BUILD:-ON}" \
    -DBRANTEL_UNITY_BUILD="${BRANTEL_UNITY_BUILD:-ON}" -DBRANTEL_WERROR="${BRANTEL_WERROR:-ON}"
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"

case "$mode" in
    run)
        exec "$build_dir/bin/brantel" "${@:2}"
        ;;
    test)
        # Batches and precompiled headers hide a source that leans on its neighbours' includes; gcc 12 built
        # the tree above, clang 14 reads it here (syntax only, in parallel).
        /usr/bin/python3 tools/checks/check_sources.py "$build_dir" --compiler clang++-14
        # A package this machine happens to have but the list above lacks would fail on a fresh machine.
        /usr/bin/python3 tools/checks/check_packages.py "$build_dir" build.sh
        cd "$build_dir"
        # Window tests start their own X server (xvfb-run) each and spend most of their time waiting for
        # the window system, so more of them run at once than there are processors; twice as many keeps a
        # small machine answering its window managers.
        jobs=$(( $(nproc) * 2 ))
        [ "$jobs" -gt 16 ] && jobs=16
        ctest --output-on-failure -j "$jobs"
        ;;
    *)
        echo "usage: $0 [run|test]" >&2
        exit 2
        ;;
esac
