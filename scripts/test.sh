#!/usr/bin/env bash
# Builds everything and runs the whole test suite with no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
