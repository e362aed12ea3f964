#!/usr/bin/env bash
# A game killed after the store has filed a paid purchase, and before the purchase is delivered, delivers it exactly
# once at the next launch, however that launch spells the profile's path: with a trailing slash, through a symlink,
# or after the folder was moved. Another program holds the preferences while the game buys, so that no delivery can be
# saved before the kill. VELMORA_PATH_KILLS sets how many kills (default 6); VELMORA_KILL_SEED picks other moments.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/store_sheet.sh"
kills=${VELMORA_PATH_KILLS:-6}
RANDOM=${VELMORA_KILL_SEED:-1}

filed() { (($(open_transactions_in "$profile") > 0)); }
crystals() { stored_in "$1" "json_extract(value, '$.common.crystals')"; }

# Another program's write transaction on prefs.sqlite, which keeps the game from saving until it ends.
hold_preferences() {
    rm -f "$scratch/holder" "$scratch/held"
    mkfifo "$scratch/holder"
    sqlite3 "$profile/prefs.sqlite" <"$scratch/holder" >"$scratch/held" 2>&1 &
    holder_pid=$!
    exec 4>"$scratch/holder"
    printf '.timeout 10000\nBEGIN EXCLUSIVE;\nSELECT 1;\n' >&4
    eventually "the preferences could not be held" test -s "$scratch/held"
}
release_preferences() {
    exec 4>&-
    wait "$holder_pid" || true
}

spellings=("a trailing slash" "a symlink" "a moved folder")
# Usage: spell NUMBER; prints the profile's path in that spelling, making the link or the move it needs.
spell() {
    case $1 in
    0) echo "$profile/" ;;
    1) ln -s "$profile" "$scratch/link" && echo "$scratch/link" ;;
    2) mv "$profile" "$scratch/moved" && echo "$scratch/moved" ;;
    esac
}

for ((kill = 1; kill <= kills; ++kill)); do
    rm -rf "$scratch/moved" "$scratch/link"
    open_sheet "$kill"
    before=$(crystals "$profile")
    hold_preferences
    printf 'tap store_sheet/m_buy_button\nwait 1\n' >&3
    eventually "kill $kill: the store filed no transaction" filed
    delay=$((RANDOM % 300))
    sleep "$(printf 0.%03d "$delay")"
    kill -KILL "$game_pid"
    close_game
    release_preferences
    (($(crystals "$profile") == before)) || fail "kill $kill: the delivery was saved while the preferences were held"

    spelling=$(((kill - 1) % ${#spellings[@]}))
    where=$(spell "$spelling")
    printf 'await disaster_item_controller\nwait 3\nstate /common/crystals\n' |
        "$build/velmora-drive" --profile "$where" --time "$((time + 100))" --seed "$((kill + 1000))" \
            >"$scratch/answers" 2>"$scratch/game.log" || fail "the launch after kill $kill did not play"
    crystals=$(crystals "$where")
    ((crystals == before + pack)) ||
        fail "kill $kill, $delay ms after the store filed the purchase, then a launch through ${spellings[spelling]}:" \
            "$crystals crystals, not $((before + pack))"
    (($(stored_in "$where" "json_array_length(value, '$.common.purchases')") == 1)) || fail "kill $kill: not one purchase"
    (($(open_transactions_in "$where") == 0)) || fail "the launch after kill $kill left the transaction open"
done
echo "$kills kills after the store filed a purchase and before its delivery was saved, each delivered once"
