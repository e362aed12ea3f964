#!/usr/bin/env bash
# The installed game opens a real window, takes a real click, sleeps between frames, and saves and ends cleanly on
# SIGTERM; a profile that it refuses is explained in a window.
# The server must not reset when its last client leaves, or a window opened just then finds no display.
if [[ -z ${VELMORA_ON_XVFB:-} ]]; then
    VELMORA_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=xcb
# No sound server to talk to, and no sound card on a machine without one: the game must play on, silently.
export PULSE_SERVER=unix:$scratch/no-sound-server

# The middle of the privacy dialog's accept button in a window of 450 x 900.
accept_button=(225 589)

find_window() {
    window=$(xdotool search --onlyvisible --name '^Velmora$')
}

accept_and_reach_game() {
    [[ $(saved '$.system.policy_accepted') == 1 ]] || xdotool mousemove --window "$window" "${accept_button[@]}" click 1
    [[ $(saved '$.common.sessions_count') == 1 ]]
}

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
grep -qx 'Icon=velmora' "$scratch/prefix/share/applications/velmora.desktop" || fail "no desktop entry was installed"
[[ -s $scratch/prefix/share/icons/hicolor/scalable/apps/velmora.svg ]] || fail "no icon was installed"
start_game "$scratch/prefix/bin/velmora"
eventually "no window opened" find_window
xdotool windowsize --sync "$window" 450 900
eventually "the save document was not loaded" game_logged application.initialize
game_logged "Assets: $(realpath "$scratch")/prefix/share/velmora/assets/" || fail "the installed game took its assets from elsewhere"
eventually "the click did not lead to the game" accept_and_reach_game

# Between frames the game sleeps: a loop that only waited for the next frame would keep a whole core busy.
processor_ticks() {
    awk '{print $14 + $15}' "/proc/$game_pid/stat"
}
before=$(processor_ticks)
sleep 5
used=$(($(processor_ticks) - before))
((used < 5 * $(getconf CLK_TCK) / 2)) || fail "the game kept the processor busy for $used ticks in 5 s"

stop_game
(($(saved '$.worlds.worlds[0].lost_focus_time') > 0)) || fail "the time of leaving was not saved"

# A profile that the game refuses is explained in a window, for a player who started it from a menu; Close ends it.
shared=$scratch/shared
mkdir -m 1777 "$shared"
"$scratch/prefix/bin/velmora" --profile "$shared" >"$scratch/refusal.log" 2>&1 &
game_pid=$!
eventually "no window explained the refusal" find_window
# The middle of the Close button, which keeps to the window's lower right corner.
height=$(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/ {print $NF}')
xdotool mousemove --window "$window" 370 $((height - 48)) click 1
code=0
wait "$game_pid" || code=$?
game_pid=
((code == 1)) || fail "closing the refusal ended the game with $code, not 1"
grep -q "Other users of this computer" "$scratch/refusal.log" || fail "the refusal was not written to standard error"
