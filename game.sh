#!/usr/bin/env bash
# The one entry point of the project.
#   ./game.sh play [runner options]   set up, build and play (headless transcript for now)
#   ./game.sh test                    set up, build release and sanitizer builds, run every test
#   ./game.sh run  [runner options]   run a scene headless (see README)
#   ./game.sh bench                   build and run the benchmarks
#   ./game.sh fuzz [--smoke] [TARGET] fuzz the inputs the game reads (10 min each; --smoke: 60 s)
#   ./game.sh soak [--minutes N]      an hour of survival under the sanitizers, memory sampled
#   ./game.sh setup                   only install the missing Debian packages
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${GAME_BUILD_DIR:-$ROOT/build}"
JOBS="${GAME_JOBS:-$(nproc)}"

say() { printf '[game] %s\n' "$*" >&2; }

# Installs the Debian packages listed in tools/debian-packages.txt that are missing.
# Silent when everything is present; names the packages when it cannot install them.
setup() {
    local wanted=() missing=() pkg
    while read -r pkg _; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        wanted+=("$pkg")
    done <"$ROOT/tools/debian-packages.txt"
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    say "installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
            say "cannot install them (not root and no sudo); please install: ${missing[*]}"
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    local log="$BUILD/apt.log"
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        say "could not install: ${missing[*]} (apt-get output in $log)"
        exit 1
    fi
}

# configure_build NAME [cmake options...]: configures (once) and builds one build tree.
configure_build() {
    local name="$1"
    shift
    local dir="$BUILD/$name"
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$JOBS"
}

build_release() { configure_build release -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON; }
build_sanitize() {
    configure_build sanitize -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON -DGAME_BENCH=OFF
}

FUZZ_TARGETS=(host_message scene_file script recording settings store)

# Builds the fuzz targets (clang, libFuzzer) and runs each from its committed corpus for
# GAME_FUZZ_SECONDS (600, or 60 with --smoke) with a fixed seed. New inputs go to the build
# tree's corpus, crashes to build/fuzz/crashes/; the run fails when a target finds one.
fuzz() {
    local seconds="${GAME_FUZZ_SECONDS:-600}" wanted=() name status=0 summary=()
    while [[ $# -gt 0 ]]; do
        case "$1" in
        --smoke) seconds="${GAME_FUZZ_SECONDS:-60}" ;;
        *) wanted+=("$1") ;;
        esac
        shift
    done
    ((${#wanted[@]} == 0)) && wanted=("${FUZZ_TARGETS[@]}")
    local dir="$BUILD/fuzz"
    if [[ ! -f "$dir/build.ninja" ]]; then
        CC=clang CXX=clang++ cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_FUZZ=ON >/dev/null
    fi
    local targets=()
    for name in "${wanted[@]}"; do targets+=("fuzz_$name"); done
    cmake --build "$dir" --parallel "$JOBS" --target "${targets[@]}"
    mkdir -p "$dir/crashes"
    for name in "${wanted[@]}"; do
        mkdir -p "$dir/corpus/$name"
        say "fuzzing $name for $seconds s"
        local log="$dir/fuzz-$name.log"
        touch "$log.start"  # findings of this run are the crash files newer than it
        if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "$dir/fuzz/fuzz_$name" -seed=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
            -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" \
            "$dir/corpus/$name" "$ROOT/fuzz/corpus/$name" >"$log" 2>&1; then
            say "fuzz_$name found a problem: see $log and $dir/crashes/"
            tail -n 30 "$log" >&2
            status=1
        fi
        local runs messages findings line
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        messages=$(grep -o 'stat::host_messages: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
        findings=$(find "$dir/crashes" -maxdepth 1 -name "$name-*" -newer "$log.start" | wc -l)
        line="fuzz_$name: $runs inputs${messages:+ ($messages host messages)} in $seconds s, $findings findings"
        say "$line"
        summary+=("$line")
    done
    say "fuzzing done:"
    printf '  %s\n' "${summary[@]}" >&2
    return $status
}

# Plays the soak (tests/soak/) in the sanitizer build: an hour of survival (or --minutes N),
# with AddressSanitizer and LeakSanitizer on; fails on any error, leak or growth.
soak() {
    local dir="$BUILD/sanitize"
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON \
            -DGAME_BENCH=OFF >/dev/null
    fi
    cmake --build "$dir" --parallel "$JOBS" --target game_soak >/dev/null
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$dir/tests/soak/game_soak" "$@"
}

run_tests() {
    local name="$1"
    say "tests of the $name build"
    (cd "$BUILD/$name" && ctest --output-on-failure --parallel "$JOBS" --timeout 900)
}

mkdir -p "$BUILD"
cmd="${1:-help}"
[[ $# -gt 0 ]] && shift
case "$cmd" in
setup) setup ;;
test)
    setup
    build_release
    build_sanitize
    status=0
    run_tests release || status=1
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_tests sanitize || status=1
    exit $status
    ;;
play)
    setup
    build_release >/dev/null
    exec "$BUILD/release/app/game_play" "$@"
    ;;
run)
    setup
    build_release >/dev/null
    exec "$BUILD/release/app/game_run" "$@"
    ;;
fuzz)
    setup
    fuzz "$@"
    ;;
soak)
    setup
    soak "$@"
    ;;
bench)
    setup
    build_release >/dev/null
    for b in "$BUILD"/release/bench/bench_*; do
        [[ -x "$b" ]] && "$b"
    done
    ;;
*)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    [[ "$cmd" == help ]] || exit 2
    ;;
esac
