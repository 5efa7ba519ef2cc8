#!/usr/bin/env bash
# Takes the pictures of docs/WALKTHROUGH.md again: builds the release programs, plays the walk
# from a fresh store in a window under a virtual display (Xvfb), one run per step, and writes
# docs/walkthrough/NN-name.png (1280 × 720).
#
#   tools/take-walkthrough.sh
#
# Each step NN-name has its own script, docs/walkthrough/NN-name.json: the actions that lead from
# the step before to it, with their times counted from the start of the walk, one action a line.
# The picture of step k is the last frame of a run of the scripts of steps 1..k together, so
# every picture shows the walk as a player takes it from the main menu. Every run has the same
# fixed step, seed, store and frame count, so the pictures depend on the game alone.
#
# Before the pictures, the whole walk runs headless once (game_run): every tap must reach the
# button it names. The pictures are written either way; the script ends with status 1, naming
# the taps that went elsewhere, when the walk did not go as written.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${GAME_BUILD_DIR:-$ROOT/build}/release"
DOCS="$ROOT/docs/walkthrough"
STEP=0.0166667  # seconds a frame
SIZE=1280x720

# The steps in order: the name (its script and picture) and the frame its picture is taken at.
STEPS=(
    "01-menu 60"
    "02-map 150"
    "03-levels 240"
    "04-house 390"
    "05-walking 510"
    "06-pause 630"
    "07-continue 720"
    "08-lost 960"
    "09-menu-again 1140"
)

say() { printf '[walkthrough] %s\n' "$*" >&2; }

for tool in xvfb-run xauth; do
    command -v "$tool" >/dev/null || { say "$tool is missing (./game.sh setup installs it)"; exit 1; }
done

# The release programs, built as ./game.sh builds them.
if [[ ! -f "$BUILD/build.ninja" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" --parallel "${GAME_JOBS:-$(nproc)}" --target game_play game_run >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# walk_script K FILE: writes the scripts of the first K steps as one script. A step's script is
# a JSON array with one action a line; the lines between its brackets are taken as they are.
walk_script() {
    local count="$1" out="$2" i
    local files=()
    for ((i = 0; i < count; i++)); do files+=("$DOCS/${STEPS[i]%% *}.json"); done
    awk 'BEGIN { print "[" }
         /^[[:space:]]*\{/ { sub(/,[[:space:]]*$/, ""); if (n++) printf ",\n"; printf "%s", $0 }
         END { print ""; print "]" }' "${files[@]}" >"$out"
}

# --- the walk headless: do the taps reach what they name? -----------------------------------------
last="${STEPS[${#STEPS[@]} - 1]}"
walk_script "${#STEPS[@]}" "$WORK/walk.json"
"$BUILD/app/game_run" --scene Menu --frames "${last##* }" --step "$STEP" --seed 1 \
    --script "$WORK/walk.json" >"$WORK/transcript.txt"
# Transcript lines: "[   t] click PATH: taken by ELEMENT, button BUTTON" (or "not on the screen").
missed="$(awk '/\] click / {
        line = $0; sub(/^.*\] click /, "", line)
        path = line; sub(/: .*$/, "", path)
        want = ", button " path
        if (substr(line, length(line) - length(want) + 1) != want) print "  " $0
    }' "$WORK/transcript.txt")"

# --- the pictures -------------------------------------------------------------------------------
for ((k = 1; k <= ${#STEPS[@]}; k++)); do
    name="${STEPS[k - 1]%% *}"
    frames="${STEPS[k - 1]##* }"
    walk_script "$k" "$WORK/$name.json"
    rm -f "$WORK/store.db"*
    xvfb-run -a -s "-screen 0 ${SIZE}x24" env -u GAME_CONTENT LIBGL_ALWAYS_SOFTWARE=1 \
        "$BUILD/app/game_play" Menu --mute --seed 1 --size "$SIZE" --step "$STEP" --frames "$frames" \
        --store "$WORK/store.db" --script "$WORK/$name.json" --screenshot "$DOCS/$name.png" >"$WORK/$name.log" 2>&1 ||
        { say "$name: the program failed:"; cat "$WORK/$name.log" >&2; exit 1; }
    say "$name: $DOCS/$name.png (frame $frames)"
done

if [[ -n "$missed" ]]; then
    say "the walk did not go as written; these taps reached another button or none:"
    printf '%s\n' "$missed" >&2
    exit 1
fi
say "every tap reached the button it names"
