#!/usr/bin/env bash
# Builds the whole tree (libraries, program, tests, tools, benchmarks, the header check) with gcc, clang and,
# when installed, clang 19, each in the two configurations people build: the README's (build.sh: sources in
# batches, BRANTEL_UNITY_BUILD and BRANTEL_FAST_BUILD on) and one source at a time (both off, CMake's
# defaults). Every build has a folder of its own (build-warnings-<gcc|clang|clang19>-<unity|single>) and the
# project's warnings (-Wall -Wextra, cmake/Brantel.cmake) as errors (BRANTEL_WERROR). Exits non-zero at the
# first warning. Needs clang (apt-get install clang; clang-19 for the third).
#   check_warnings.sh [unity|single]...  only these configurations (default: both)
#   BRANTEL_CHECK_JOBS  parallel jobs (default: every core)
#   CMAKE_CXX_COMPILER_LAUNCHER  e.g. ccache, taken by CMake from the environment
set -euo pipefail
cd "$(dirname "$0")/../.."

configurations=("$@")
[ ${#configurations[@]} -eq 0 ] && configurations=(unity single)
jobs=${BRANTEL_CHECK_JOBS:-$(nproc)}
compilers=(g++ clang++)
command -v clang++-19 >/dev/null && compilers+=(clang++-19)
for compiler in "${compilers[@]}"; do
    if ! command -v "$compiler" >/dev/null; then
        echo "check_warnings: $compiler is not installed" >&2
        exit 2
    fi
done
for configuration in "${configurations[@]}"; do
    case "$configuration" in
        unity) options=(-DBRANTEL_UNITY_BUILD=ON -DBRANTEL_FAST_BUILD=ON) ;;
        single) options=(-DBRANTEL_UNITY_BUILD=OFF -DBRANTEL_FAST_BUILD=OFF) ;;
        *)
            echo "usage: $0 [unity|single]..." >&2
            exit 2
            ;;
    esac
    for compiler in "${compilers[@]}"; do
        case "$compiler" in
            g++) name=gcc ;;
            clang++) name=clang ;;
            *) name=clang19 ;;
        esac
        dir=build-warnings-$name-$configuration
        echo "== $compiler, $configuration, in $dir"
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
            -DBRANTEL_WERROR=ON "${options[@]}"
        cmake --build "$dir" -j "$jobs" --target all brantel_headers
    done
done
echo "check_warnings: ${compilers[*]} build without a warning (${configurations[*]})"
