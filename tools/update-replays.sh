#!/usr/bin/env bash
# Records the committed replays again (tests/replays/<Scene>.recording, .report.json, .hash)
# after a change of the game's behaviour on purpose: builds the release test program, plays
# level 1 of every play scene again in the mode that records instead of comparing
# (tests/replays/ReplayTest.cpp), then replays the new recordings in the sanitizer build too,
# which must report the same, byte for byte.
#
#   tools/update-replays.sh            record again, check both builds
#   tools/update-replays.sh --release  record again, check the release build only
#
# Look at the change of the reports (git diff tests/replays/*.report.json) before committing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILDS="${GAME_BUILD_DIR:-$ROOT/build}"
JOBS="${GAME_JOBS:-$(nproc)}"

# build NAME TARGET cmake-options...: configures the tree once, builds one target.
build() {
    local dir="$BUILDS/$1" target="$2"
    shift 2
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$JOBS" --target "$target" >/dev/null
}

build release test_replays -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON
GAME_UPDATE_REPLAYS=1 "$BUILDS/release/tests/replays/test_replays" --gtest_filter='Replays/*'
if [[ "${1:-}" != "--release" ]]; then
    build sanitize test_replays -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON -DGAME_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$BUILDS/sanitize/tests/replays/test_replays" --gtest_filter='Replays/*'
fi
echo "replays in $ROOT/tests/replays:"
ls -l "$ROOT/tests/replays"
