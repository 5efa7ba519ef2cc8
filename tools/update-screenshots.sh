#!/usr/bin/env bash
# Takes the references of the screenshot tests again (tests/desktop/reference/*.png) after a
# change of the game's look: builds the release programs and runs the screenshot tests in the
# mode that writes the references instead of comparing (tests/desktop/ScreenshotTest.cpp).
#
#   tools/update-screenshots.sh
#
# The same as `GAME_UPDATE_SCREENSHOTS=1 ctest -R Screenshot` in build/release. Look at the new
# pictures before committing them.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${GAME_BUILD_DIR:-$ROOT/build}/release"

if [[ ! -f "$BUILD/build.ninja" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" --parallel "${GAME_JOBS:-$(nproc)}" --target game_play test_desktop >/dev/null
cd "$BUILD"
GAME_UPDATE_SCREENSHOTS=1 ctest -R 'Shots/Screenshot' --output-on-failure --parallel "${GAME_JOBS:-$(nproc)}"
echo "references in $ROOT/tests/desktop/reference:"
ls -l "$ROOT/tests/desktop/reference"
