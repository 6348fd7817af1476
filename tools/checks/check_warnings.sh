#!/usr/bin/env bash
# Builds the whole tree (libraries, program, tests, tools, benchmarks) with gcc and with clang, each in a
# build folder of its own, with the project's warnings (-Wall -Wextra, cmake/Brantel.cmake) as errors
# (BRANTEL_WERROR). Exits non-zero at the first warning. Needs clang (apt-get install clang).
#   BRANTEL_CHECK_JOBS  parallel jobs (default: every core)
#   CMAKE_CXX_COMPILER_LAUNCHER  e.g. ccache, taken by CMake from the environment
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=${BRANTEL_CHECK_JOBS:-$(nproc)}
for compiler in g++ clang++; do
    if ! command -v "$compiler" >/dev/null; then
        echo "check_warnings: $compiler is not installed" >&2
        exit 2
    fi
    dir=build-warnings-${compiler%++}
    [ "$compiler" = g++ ] && dir=build-warnings-gcc
    echo "== $compiler in $dir"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" -DBRANTEL_WERROR=ON
    cmake --build "$dir" -j "$jobs"
done
echo "check_warnings: gcc and clang build without a warning"
