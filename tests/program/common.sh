# shellcheck shell=bash
# What the tests of the finished programs share. Each is called with the build folder.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
game_pid=

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch"/*.log >&2
    exit 1
}

# Usage: eventually DESCRIPTION COMMAND...
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# Usage: expect_exit CODE PATTERN COMMAND...
expect_exit() {
    local code=0
    "${@:3}" >"$scratch/command.log" 2>&1 || code=$?
    ((code == $1)) || fail "${*:3} ended with $code, not $1"
    grep -Eiq -- "$2" "$scratch/command.log" || fail "${*:3} did not say \"$2\""
}

# Usage: start_game PROGRAM; the profile is $scratch/profile.
start_game() {
    "$1" --profile "$scratch/profile" >"$scratch/game.log" 2>&1 &
    game_pid=$!
}

stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the game ended with $? on SIGTERM"
    game_pid=
}

game_logged() {
    grep -q -- "$1" "$scratch/game.log"
}

# Usage: saved JSON_PATH
saved() {
    sqlite3 -readonly -cmd '.timeout 10000' "$scratch/profile/prefs.sqlite" \
        "SELECT json_extract(value, '$1') FROM prefs WHERE key = 'velmora_save_data_json'"
}

# Usage: mount_small_disk DIR; mounts a 16 MB file system there and defines refuse_writes and allow_writes, which fill
# and empty it. Fails where nothing can be mounted.
mount_small_disk() {
    small_disk=$1
    mount -t tmpfs -o size=16m tmpfs "$small_disk" 2>/dev/null || return 1
    unmount() {
        [[ -z $game_pid ]] || { kill -KILL "$game_pid" && wait "$game_pid"; } 2>/dev/null
        game_pid=
        umount "$small_disk"
        clean_up
    }
    trap unmount EXIT
    refuse_writes() { dd if=/dev/zero of="$small_disk/filler" bs=64k 2>/dev/null || true; }
    allow_writes() { rm -f "$small_disk/filler"; }
}
