#!/usr/bin/env bash
# What the game cannot work with gets a clear message, and nothing is overwritten.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
game=$build/velmora

expect_exit 0 'Usage: velmora' "$game" --help
expect_exit 2 'unknown option "--fast"' "$game" --fast
expect_exit 2 'profile needs a value' "$game" --profile

# Permissions do not stop root, but nobody can make a folder inside a file.
touch "$scratch/file"
expect_exit 1 'cannot.*file/profile|file/profile.*cannot' "$game" --profile "$scratch/file/profile"
expect_exit 1 'local services' "$game" --profile "$scratch/other" --services "$scratch/file/services"

mkdir "$scratch/damaged"
seq 1000 | tee "$scratch/original" >"$scratch/damaged/prefs.sqlite"
expect_exit 1 'damaged' "$game" --profile "$scratch/damaged"
cmp "$scratch/original" "$scratch/damaged/prefs.sqlite" || fail "the damaged file was changed"

# A new game writes its first document while it starts, then waits for the policy to be accepted.
settled_document() {
    document=$(saved '$')
    sleep 0.5
    [[ -n $document && $(saved '$') == "$document" ]]
}

start_game "$game"
eventually "the first game did not start" game_logged application.initialize
eventually "the first game's save did not settle" settled_document
expect_exit 1 'already|another|in use' "$game" --profile "$scratch/profile"
[[ $(saved '$') == "$document" ]] || fail "the second game changed the first one's save"
stop_game
