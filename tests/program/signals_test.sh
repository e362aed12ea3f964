#!/usr/bin/env bash
# A peer that closes its end of a connection or a pipe raises SIGPIPE, which must not end the game unsaved; SIGTERM
# still ends it, cleanly.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen

start_game "$build/velmora"
eventually "the game did not start" game_logged application.initialize
kill -PIPE "$game_pid"
kill -PIPE "$game_pid"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "SIGPIPE ended the game"
stop_game
