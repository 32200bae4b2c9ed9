#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (--size 1920x1080, --lang ru, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/brickvale "$@"
