#!/usr/bin/env bash
# Plays the first minutes of a fresh game on the real program, headless, at
# three screen sizes, and leaves the screenshots in OUT_DIR/<size>/.
#   scripts/first_minutes.sh [BUILD_DIR] [OUT_DIR]
# (The same minutes with a builder hired and the building-type chooser are
# played on the real scene by the game tests: build/game_screens/, with
# BRICKVALE_SHOTS=1.)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/first_minutes}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for size in 800x480 1024x768 1920x1080; do
  w=${size%x*}; h=${size#*x}
  # The wide fit (5:3 box, aspect 1.45 or more) moves the menu to the canvas's
  # edge and the menu windows 50 to the right.
  if awk "BEGIN{exit !($w / $h >= 1.45)}"; then
    menu_x=57; cross_x=748; music="744 27"; sound="744 77"
  else
    menu_x=127; cross_x=698; music="634 69"; sound="686 69"
  fi
  dir="$out/$size"
  rm -rf "$dir"
  mkdir -p "$dir"
  sed -e "s|@OUT@|$dir|g" -e "s|@MENU_X@|$menu_x|g" -e "s|@CROSS_X@|$cross_x|g" \
    -e "s|@MUSIC@|$music|g" -e "s|@SOUND@|$sound|g" \
    tests/game/first_minutes.script > "$dir/script.txt"
  "$build/brickvale" --headless --size "$size" --data-dir "$dir/data" --adverts none \
    --billing none --analytics none --script "$dir/script.txt"
  echo "$dir"
done
