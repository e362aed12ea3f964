#!/usr/bin/env bash
# A disk that refuses writes costs the game only what it could not store: it plays on, and the next launch reads the
# last save that was stored, whole.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
source_dir=$(dirname "$0")/../..
disk=$scratch/disk
profile=$disk/profile
mkdir "$disk"

if ! mount_small_disk "$disk"; then
    # Where no file system can be mounted, a limit on the size of the files that the game writes refuses as well.
    trap '' XFSZ
    refuse_writes() { prlimit --pid "$game_pid" --fsize=1024; }
    allow_writes() { :; }
fi

drive() {
    printf '%b\n' "$1" | "$build/velmora-drive" --profile "$profile" "${@:2}" >"$scratch/answers" 2>"$scratch/game.log"
}

stored() {
    sqlite3 -readonly "$profile/prefs.sqlite" "SELECT $1 FROM prefs WHERE key = 'velmora_save_data_json'"
}

drive 'await disaster_item_controller\nmonkey 50' --save "$source_dir/tests/saves/mid_0.json" --seed 1 ||
    fail "the game did not play on a roomy disk"
sessions=$(stored "json_extract(value, '$.common.sessions_count')")

# The disk fills up while the game runs, and stays full until it has been closed. A size limit would refuse the logs
# as well, so they go through pipes.
mkfifo "$scratch/script"
"$build/velmora-drive" --profile "$profile" --seed 2 <"$scratch/script" \
    > >(exec cat >"$scratch/answers") 2> >(exec cat >"$scratch/game.log") &
game_pid=$!
exec 3>"$scratch/script"
printf 'await disaster_item_controller\nstate /common/sessions_count\n' >&3
eventually "the game did not start" test -s "$scratch/answers"
refuse_writes
printf 'monkey 300\naway 60\nmonkey 300\nstate /common/sessions_count\n' >&3
exec 3>&-
wait "$game_pid" || fail "the game did not play on a full disk"
game_pid=
answered() { [[ $(cat "$scratch/answers") == "$1" ]]; }
eventually "the game did not go on from its save" answered "$((sessions + 1))"$'\n'"$((sessions + 1))"
eventually "the refused writes went unnoticed" game_logged 'could not be written'

allow_writes
drive 'await disaster_item_controller\nstate /common/sessions_count\nmonkey 50' --seed 3 ||
    fail "the game did not play once the disk took writes again"
[[ $(cat "$scratch/answers") == $((sessions + 2)) ]] || fail "the last save stored was not the one read"
[[ $(stored 'json_valid(value)') == 1 ]] || fail "the save is not whole"
(($(stored "json_extract(value, '$.common.sessions_count')") == sessions + 2)) || fail "no save was stored again"
