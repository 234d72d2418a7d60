#!/usr/bin/env bash
# Plays the first road through the real window, with real clicks and keys, on the X display that it is given.
# The log and the saved preferences tell how far the game has come, so a slow machine only makes it take longer.
# Usage: real_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
scratch=$(mktemp -d)
log=$scratch/log
saved=$scratch/data/preferences.json
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

# Rehearses the playtest commands on standard input, and prints the middle of the button with that handler and name.
middle_of() {
    local x y width height
    read -r x y width height < <({ cat; echo look; } | "$build/playtest" --data-dir "$(mktemp -d -p "$scratch")" 2>"$log" |
        grep -o "\.$1\",\"name\":\"$2\",\"rect\":\[[^]]*" | sed 's/.*\[//; s/\.[0-9]*//g; s/,/ /g') ||
        fail "the rehearsal found no button $1"
    echo $((x + width / 2)) $((y + height / 2))
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Repeats a command until the file holds the text.
repeat_until() {
    local file=$1 text=$2 deadline=$((SECONDS + 150))
    shift 2
    until grep -qs "$text" "$file"; do
        kill -0 "$game" || fail "the game ended before \"$text\""
        [ $SECONDS -lt $deadline ] || fail "the game never came to \"$text\""
        "$@"
        sleep 0.5
    done
}

pause_and_quit() {
    xdotool key Return key Escape sleep 1
    click $quit_button
}

refuses() {
    local status=0
    "$@" 2>"$log" || status=$?
    [ $status = 1 ] && [ "$(grep -c '^brendavor: ' "$log")" = 1 ] || fail "not refused in one line: $*"
}

refuses "$build/brendavor" --no-such-option
refuses env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/brendavor" --data-dir "$scratch/unused"

team_button=$(middle_of SelectCountry 2 <<<$'wait 10\nopen Menus/RegionTeamSelectionMenu\nwait 1')
quit_button=$(middle_of EndMatchButtonClicked Quit <<<$'wait 10\nopen SubMenus/PauseMenu\nwait 1')

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/brendavor" --data-dir "$scratch/data" 2>"$log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brendavor$' | tail -1) || fail "no window opened"
# No window manager is there to hand it the keyboard.
xdotool windowfocus --sync "$window"

repeat_until "$log" '^destroy$' xdotool key Return # the title and the team building
click $team_button
repeat_until "$saved" FirstMatch true
repeat_until "$saved" MatchesPlayed xdotool key Return # the main menu and the versus screen
repeat_until "$saved" '"Goals"' pause_and_quit
repeat_until "$log" '^Mode:QUICK_MATCH$' xdotool key Return # the end screen

grep -Eq '"mySelectedTeam": *1\b' "$saved" || fail "the click did not choose the second team"
if grep -q '^fault:' "$log"; then fail "the game reported a fault"; fi
