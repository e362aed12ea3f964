#!/usr/bin/env bash
# A database of the game held by another program, the SQLite command line in an exclusive transaction, is neither
# damaged nor a reason to wait. At launch the preferences are refused as in use and left alone, and the local services
# fail as a busy server does while the game starts at once. During a purchase the store says to try again, or the
# save waits for the next one; either way the goods arrive exactly once. VELMORA_LOCK_SEED draws other moments.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
RANDOM=${VELMORA_LOCK_SEED:-1}
source_dir=$(dirname "$0")/../..
profile=$scratch/profile
prefs=$profile/prefs.sqlite
services=$profile/services/services.sqlite
pack=55

stored() { sqlite3 -cmd '.timeout 10000' "$prefs" "SELECT $1 FROM prefs WHERE key = 'velmora_save_data_json'"; }
open_transactions() { sqlite3 -cmd '.timeout 10000' "$services" 'SELECT count(*) FROM store_transactions'; }
answered() { [[ -f $scratch/answers ]] && (($(wc -l <"$scratch/answers") >= $1)); }
pause() { sleep "0.$(printf %03d $((RANDOM % 200)))"; }

# Usage: hold FILE; another program holds it until `release`.
hold() {
    rm -f "$scratch/holder" "$scratch/held"
    mkfifo "$scratch/holder"
    # Closing the game's script must end the game's input, whoever holds the file.
    sqlite3 -bail "$1" <"$scratch/holder" >"$scratch/held" 2>&1 3>&- &
    holder_pid=$!
    holding=1
    exec 4>"$scratch/holder"
    printf 'BEGIN EXCLUSIVE;\n.print held\n' >&4
    eventually "$1 could not be held" grep -q held "$scratch/held"
}
release() {
    exec 4>&-
    wait "$holder_pid"
    holding=
}
holding=

drive() {
    printf '%b\n' "$1" | "$build/velmora-drive" --profile "$profile" --seed "$RANDOM" "${@:2}" >"$scratch/answers" \
        2>"$scratch/game.log"
}

seconds_to_main_screen() {
    local begun=$SECONDS
    drive 'await disaster_item_controller' || fail "the game did not reach its main screen ($1)"
    echo $((SECONDS - begun))
}

# At launch.
drive 'await disaster_item_controller' --save "$source_dir/tests/saves/mid_0.json" || fail "the first launch failed"
unheld=$(seconds_to_main_screen "nothing held")
cp "$prefs" "$scratch/prefs.copy"
hold "$prefs"
expect_exit 1 'in use by another program.*Close that program.*Nothing has been moved' "$build/velmora-drive" \
    --profile "$profile"
release
cmp "$prefs" "$scratch/prefs.copy" || fail "the held preferences were changed"
[[ ! -e $profile/damaged ]] || fail "something was set aside as damaged"

hold "$services"
held=$(seconds_to_main_screen "services held")
((held <= 2 * unheld + 3)) || fail "with the services held the main screen took ${held} s, not about ${unheld} s"
release

# During a purchase: the store's database or the preferences are taken while the store's sheet is up.
for round in 1 2 3 4; do
    rm -rf "$profile" "$scratch/script" "$scratch/answers"
    drive 'await disaster_item_controller' --save "$source_dir/tests/saves/mid_0.json" || fail "round $round: no game"
    before=$(stored "json_extract(value, '$.common.crystals')")
    file=$prefs
    ((round % 2)) || file=$services

    mkfifo "$scratch/script"
    "$build/velmora-drive" --profile "$profile" --seed "$RANDOM" <"$scratch/script" >"$scratch/answers" \
        2>"$scratch/game.log" 4>&- &
    game_pid=$!
    exec 3>"$scratch/script"
    printf 'await disaster_item_controller\nwait 1\ntap m_button_crystals\nwait 1\n' >&3
    printf 'tap shop_controller/new_shop_item[0]/m_buy_button\nawait store_sheet\nwait 0.5\nstate /common/crystals\n' >&3
    eventually "round $round: the store's sheet did not come" answered 1
    hold "$file"
    pause
    printf 'tap store_sheet/m_buy_button\nwait 2\nstate /common/crystals\n' >&3
    eventually "round $round: the tap on Buy was not answered" answered 2
    crystals=$(sed -n 2p "$scratch/answers")
    if [[ $file == "$services" ]]; then
        ((crystals == before)) || fail "round $round: a purchase the store refused was credited"
        printf 'expect visible store_notice = true\ntap store_notice/m_cancel_button\nwait 1\n' >&3
        release
        printf 'tap shop_controller/new_shop_item[0]/m_buy_button\nawait store_sheet\nwait 0.5\n' >&3
        printf 'tap store_sheet/m_buy_button\nwait 2\n' >&3
    else
        ((crystals == before + pack)) || fail "round $round: the purchase was not credited"
        eventually "round $round: the held save went unnoticed" game_logged 'could not be written'
        (($(open_transactions) == 1)) || fail "round $round: the store finished a purchase whose save was held off"
        # Half of the rounds free the file before the game closes, the others only after.
        ((round > 2)) || release
    fi
    exec 3>&-
    wait "$game_pid" || fail "round $round: the game did not play on"
    game_pid=
    [[ -z $holding ]] || release

    for launch in 1 2; do
        drive 'await disaster_item_controller\nwait 3' || fail "round $round: launch $launch did not play"
        crystals=$(stored "json_extract(value, '$.common.crystals')")
        ((crystals == before + pack)) || fail "round $round: launch $launch found $crystals crystals, not $((before + pack))"
        (($(open_transactions) == 0)) || fail "round $round: launch $launch left the transaction open"
    done
done
echo "held databases were named as in use, did not hold up the game, and lost no purchase"
