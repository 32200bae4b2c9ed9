#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the whole suite
# there. Any report, from a test or from a game a test started, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build-sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRICKVALE_SANITIZE=ON -DBRICKVALE_BENCH=OFF
cmake --build "$build"

# A tree that is not instrumented would find nothing and pass.
for lib in libasan libubsan; do
  if ! ldd "$build/brickvale" | grep -q "$lib"; then
    echo "test-sanitizers: $build/brickvale is not built with $lib" >&2
    exit 1
  fi
done

# Reports go to files as well as failing their process, so one from a child
# process whose test only checks that it failed is still seen.
reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# The slow unwinder walks through libraries built without frame pointers, so
# a suppression meets the frames of ours beneath them.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for f in "${found[@]}"; do
    echo "=== $f"
    cat "$f"
  done
  echo "test-sanitizers: ${#found[@]} sanitizer report(s)" >&2
  exit 1
fi
exit "$status"
