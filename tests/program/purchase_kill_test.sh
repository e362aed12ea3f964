#!/usr/bin/env bash
# A game killed at any moment between the tap on the store sheet's Buy and the end of the delivery delivers the
# purchase exactly once, and the next launch reads a whole save at least as new as the last one finished.
# VELMORA_PURCHASE_KILLS sets how many kills (default 12); VELMORA_KILL_SEED makes another run of moments.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/store_sheet.sh"
kills=${VELMORA_PURCHASE_KILLS:-12}
RANDOM=${VELMORA_KILL_SEED:-1}

stored() { stored_in "$profile" "$1"; }
open_transactions() { open_transactions_in "$profile"; }
milliseconds() { date +%s%3N; }
answered() { [[ -f $scratch/answers ]] && (($(wc -l <"$scratch/answers") >= $1)); }

tap_buy() { printf 'tap store_sheet/m_buy_button\nwait 1\nstate /common/crystals\n' >&3; }

# An uncut purchase tells how long a delivery takes here, up to its log line after the save; the kills fall within that
# time and half as much again, which takes in the store's finishing of the transaction.
open_sheet 0
before=$(stored "json_extract(value, '$.common.crystals')")
start=$(milliseconds)
tap_buy
until game_logged 'Purchase succeeded'; do
    (($(milliseconds) - start < 60000)) || fail "the uncut purchase was not delivered"
    sleep 0.002
done
window=$((3 * ($(milliseconds) - start) / 2 + 5))
eventually "the uncut purchase did not end" answered 2
close_game
(($(stored "json_extract(value, '$.common.crystals')") == before + pack)) || fail "the uncut purchase was not saved"
(($(open_transactions) == 0)) || fail "the uncut purchase was not finished"

names=("before the payment" "paid, not saved" "saved, not finished" "finished")
states=(0 0 0 0)
for ((kill = 1; kill <= kills; ++kill)); do
    open_sheet "$kill"
    before=$(stored "json_extract(value, '$.common.crystals')")
    sessions=$(stored "json_extract(value, '$.common.sessions_count')")
    delay=$((RANDOM % (window + 1)))
    tap_buy
    sleep "$(printf %d.%03d $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game_pid"
    close_game

    [[ $(stored 'json_valid(value)') == 1 ]] || fail "kill $kill, ${delay} ms after Buy, left a save that is not whole"
    crystals=$(stored "json_extract(value, '$.common.crystals')")
    purchases=$(stored "json_array_length(value, '$.common.purchases')")
    ids=$(stored "json_array_length(value, '$.common.delivered_transactions')")
    open=$(open_transactions)
    if ((crystals == before + pack)); then
        ((purchases == 1 && ids == 1)) || fail "kill $kill saved the goods without their record"
        paid=1
        state=$((open == 1 ? 2 : 3))
    else
        ((crystals == before && purchases == 0)) || fail "kill $kill left $crystals crystals, from $before"
        paid=$open
        state=$open
    fi
    states[state]=$((states[state] + 1))
    [[ -z ${VELMORA_TRACE:-} ]] || echo "kill $kill after $delay ms: ${names[state]}"

    printf 'await disaster_item_controller\nwait 3\nstate /common/sessions_count\n' |
        "$build/velmora-drive" --profile "$profile" --time "$((time + 100))" --seed "$((kill + 1000))" \
            >"$scratch/answers" 2>"$scratch/game.log" || fail "the launch after kill $kill did not play"
    (($(head -n 1 "$scratch/answers") == sessions + 1)) || fail "the launch after kill $kill read an older save"
    [[ $(stored 'json_valid(value)') == 1 ]] || fail "the launch after kill $kill left a save that is not whole"
    crystals=$(stored "json_extract(value, '$.common.crystals')")
    ((crystals == before + paid * pack)) ||
        fail "kill $kill, $delay ms after Buy (${names[state]}): $crystals crystals, not $((before + paid * pack))"
    (($(stored "json_array_length(value, '$.common.purchases')") == paid)) || fail "kill $kill: not one purchase"
    (($(open_transactions) == 0)) || fail "the launch after kill $kill left the transaction open"
done
echo "$kills kills up to $window ms after Buy, each purchase delivered once; killed ${names[0]} ${states[0]}," \
    "${names[1]} ${states[1]}, ${names[2]} ${states[2]}, ${names[3]} ${states[3]}"
