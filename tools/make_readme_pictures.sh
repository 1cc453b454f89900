#!/bin/sh
# Plays the game offscreen through its menus and a level and writes the README's pictures into
# docs/pictures/: main_menu.png, garage.png, level.png and level_complete.png (1280 x 720).
# Rerun it when the look changes.
#
# Usage: tools/make_readme_pictures.sh [RINGWAY_BINARY]   (default: build/dev/ringway)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-"$root/build/dev/ringway"}
out="$root/docs/pictures"
if [ ! -x "$binary" ]; then
  echo "make_readme_pictures: no game binary at $binary (build it first)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/shots" "$work/data" "$out"

# Screenshots are named bare and land in the screenshot folder given on the command line.
cat > "$work/readme.scn" <<'SCENARIO'
fresh
prefs TotalCoins 5000
prefs TotalLevels 50
launch
until scene MainMenu within 10
until active DailyRewardCloseButton within 3
click DailyRewardCloseButton
frames 40
screenshot "main_menu.png"
click GarageButton
frames 30
expect active GaragePanel
screenshot "garage.png"
prefs UnlockedLevelsCount 1
launch GamePlay
frames 2
autopilot on
until active ObjectivePanel within 20
click OkButton
until prefs TotalCoins == 5100 within 60
frames 20
screenshot "level.png"
until active GameCompleteScreen within 120
frames 90
screenshot "level_complete.png"
SCENARIO

run_options="--offscreen --width 1280 --height 720 --data-dir $work/data"
if "$binary" --help 2>&1 | grep -q -- '--screenshot-dir'; then
  run_options="$run_options --screenshot-dir $work/shots"
fi
# Without a screenshot folder option, bare names are written in the current folder.
(cd "$work/shots" && "$binary" $run_options --scenario "$work/readme.scn") || {
  echo "make_readme_pictures: the scenario failed" >&2
  exit 1
}
for picture in main_menu garage level level_complete; do
  if [ ! -s "$work/shots/$picture.png" ]; then
    echo "make_readme_pictures: $picture.png was not written" >&2
    exit 1
  fi
  cp "$work/shots/$picture.png" "$out/$picture.png"
done
echo "make_readme_pictures: wrote $out/{main_menu,garage,level,level_complete}.png"
