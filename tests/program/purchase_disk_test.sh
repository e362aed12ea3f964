#!/usr/bin/env bash
# A purchase paid while the disk refuses the save stays open with the store, and is credited exactly once when the disk
# takes writes again: whether the game then saves on a loss of focus, on closing, or only at a later launch.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
source_dir=$(dirname "$0")/../..
disk=$scratch/disk
profile=$disk/profile
# The store keeps its transactions apart from the game's data, as a phone's store does.
services=$scratch/services
pack=55
mkdir "$disk"

mount_small_disk "$disk" || {
    echo "No file system can be mounted here, and a limit on file sizes would refuse the store's writes too"
    exit 77
}

stored() {
    sqlite3 -readonly "$profile/prefs.sqlite" "SELECT $1 FROM prefs WHERE key = 'velmora_save_data_json'"
}
open_transactions() { sqlite3 -readonly "$services/services.sqlite" 'SELECT count(*) FROM store_transactions'; }
answered() { [[ -f $scratch/answers ]] && (($(wc -l <"$scratch/answers") >= $1)); }

for then in focus_lost closed full_until_closed; do
    rm -rf "$profile" "$services" "$scratch/script" "$scratch/answers"
    printf 'await disaster_item_controller\n' | "$build/velmora-drive" --profile "$profile" --services "$services" \
        --save "$source_dir/tests/saves/mid_0.json" --seed 1 >/dev/null 2>"$scratch/game.log" ||
        fail "the game did not play on a roomy disk"
    before=$(stored "json_extract(value, '$.common.crystals')")

    # Logs go through pipes, which a full disk does not refuse.
    mkfifo "$scratch/script"
    "$build/velmora-drive" --profile "$profile" --services "$services" --seed 2 <"$scratch/script" \
        > >(exec cat >"$scratch/answers") 2> >(exec cat >"$scratch/game.log") &
    game_pid=$!
    exec 3>"$scratch/script"
    printf 'await disaster_item_controller\nwait 1\ntap m_button_crystals\nwait 1\n' >&3
    printf 'tap shop_controller/new_shop_item[0]/m_buy_button\nawait store_sheet\nwait 0.5\n' >&3
    printf 'state /common/crystals\n' >&3
    eventually "$then: the store's sheet did not come" answered 1
    refuse_writes
    printf 'tap store_sheet/m_buy_button\nwait 2\nstate /common/crystals\n' >&3
    eventually "$then: the purchase did not end" answered 2
    (($(sed -n 2p "$scratch/answers") == before + pack)) || fail "$then: the purchase was not credited"
    eventually "$then: the refused save went unnoticed" game_logged 'could not be written'
    (($(open_transactions) == 1)) || fail "$then: the store finished a purchase whose save was refused"

    [[ $then == full_until_closed ]] || allow_writes
    [[ $then != focus_lost ]] || printf 'away 1\nstate /common/crystals\n' >&3
    exec 3>&-
    wait "$game_pid" || fail "$then: the game did not play on"
    game_pid=
    allow_writes

    for launch in 1 2 3; do
        printf 'await disaster_item_controller\nwait 3\n' | "$build/velmora-drive" --profile "$profile" \
            --services "$services" --seed $((launch + 2)) >/dev/null 2>"$scratch/game.log" ||
            fail "$then: launch $launch did not play"
        crystals=$(stored "json_extract(value, '$.common.crystals')")
        ((crystals == before + pack)) || fail "$then: launch $launch found $crystals crystals, not $((before + pack))"
        (($(stored "json_array_length(value, '$.common.purchases')") == 1)) ||
            fail "$then: launch $launch found other than one purchase"
        (($(open_transactions) == 0)) || fail "$then: launch $launch left the transaction open"
    done
done
echo "a purchase on a full disk was credited once, whether the game saved on a loss of focus, on closing or later"
