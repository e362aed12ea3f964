# shellcheck shell=bash
# What the tests that buy from the store's sheet share, after common.sh: a driven game that waits at the sheet of the
# smallest pack for the tap on Buy, and what the profile then holds.
export QT_QPA_PLATFORM=offscreen
source_dir=$(dirname "${BASH_SOURCE[0]}")/../..
profile=$scratch/profile
pack=55
time=1800000000
trap '' PIPE

# Usage: stored_in FOLDER COLUMN. Not read-only: a kill in the middle of a save leaves a journal, which the reader must
# roll back as the game would.
stored_in() {
    sqlite3 -cmd '.timeout 10000' "$1/prefs.sqlite" "SELECT $2 FROM prefs WHERE key = 'velmora_save_data_json'"
}
# Usage: open_transactions_in FOLDER
open_transactions_in() {
    sqlite3 -cmd '.timeout 10000' "$1/services/services.sqlite" 'SELECT count(*) FROM store_transactions' 2>/dev/null ||
        echo 0
}

# Usage: open_sheet SEED; a new profile, its shop open at the sheet, the script's pipe on descriptor 3.
open_sheet() {
    rm -rf "$profile" "$scratch/script" "$scratch/answers"
    mkfifo "$scratch/script"
    "$build/velmora-drive" --profile "$profile" --time "$time" --seed "$1" --save "$source_dir/tests/saves/mid_0.json" \
        <"$scratch/script" >"$scratch/answers" 2>"$scratch/game.log" &
    game_pid=$!
    exec 3>"$scratch/script"
    printf 'await disaster_item_controller\nwait 1\ntap m_button_crystals\nwait 1\n' >&3
    printf 'tap shop_controller/new_shop_item[0]/m_buy_button\nawait store_sheet\nwait 0.5\n' >&3
    printf 'state /common/crystals\n' >&3
    eventually "launch $1 did not show the store's sheet" test -s "$scratch/answers"
}

close_game() {
    exec 3>&-
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}
