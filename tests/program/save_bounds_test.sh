#!/usr/bin/env bash
# Every list that grows with play stays bounded in the save, so that the next launch reads what the game wrote: the
# prices of purchases, the ids of delivered store transactions and the history of watched ads, whether they come from
# a long save of an earlier version or from thousands of transactions that the store holds open. VELMORA_BOUNDS_SEED
# picks other lengths.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
RANDOM=${VELMORA_BOUNDS_SEED:-1}
source_dir=$(dirname "$0")/../..
profile=$scratch/profile
services=$scratch/services
product=com.brisvane.velmora.small_crystals_amount
pack=55
# Far below the 256 KiB that the game reads.
most_bytes=$((128 * 1024))

stored() {
    sqlite3 -readonly -cmd '.timeout 10000' "$profile/prefs.sqlite" \
        "SELECT $1 FROM prefs WHERE key = 'velmora_save_data_json'"
}
open_transactions() { sqlite3 -readonly "$services/services.sqlite" 'SELECT count(*) FROM store_transactions'; }
play() {
    "$build/velmora-drive" --profile "$profile" --services "$services" --seed "$RANDOM" "${@:2}" \
        >"$scratch/answers" 2>"$scratch/game.log" <<<"$1" || fail "the game did not play: $1"
}

# Within its bounds, and read again by the next launch as it was written.
expect_bounded_and_read() {
    local crystals
    crystals=$(stored "json_extract(value, '$.common.crystals')")
    (($(stored 'length(value)') < most_bytes)) || fail "$1: the save grew to $(stored 'length(value)') bytes"
    (($(stored "json_array_length(value, '$.common.purchases')") <= 100)) || fail "$1: too many prices kept"
    (($(stored "json_array_length(value, '$.common.delivered_transactions')") <= 1000)) || fail "$1: too many ids kept"
    (($(stored "json_array_length(value, '$.common.watched_ads')") <= 40)) || fail "$1: too many ads kept"
    play $'await disaster_item_controller\nstate /common/crystals'
    [[ $(cat "$scratch/answers") == "$crystals" ]] || fail "$1: the next launch did not read the save it wrote"
}

# A save of an earlier version, its lists far past their bounds, and its prices as long as it wrote them: as many as
# the reader takes.
ids=$((1000 + RANDOM % 2000))
ads=$((40 + RANDOM % 400))
python3 - "$source_dir/tests/saves/mid_0.json" "$ids" "$ads" >"$scratch/long.json" <<'PYTHON'
import json, sys
save = json.load(open(sys.argv[1]))
ids, ads = int(sys.argv[2]), int(sys.argv[3])
common = save["common"]
common["delivered_transactions"] = [f"earlier-{index:024x}" for index in range(ids)]
common["watched_ads"] = [{"type": 0, "time": 1700000000 + index} for index in range(ads)]
text = json.dumps(save, separators=(",", ":"))
price = "19.989999771118164"
room = 256 * 1024 - len(text) - 64
common["purchases"] = [float(price)] * (room // (len(price) + 1))
print(json.dumps(save, separators=(",", ":")))
PYTHON
purchases=$(python3 -c 'import json, sys; print(len(json.load(sys.stdin)["common"]["purchases"]))' <"$scratch/long.json")
play 'await disaster_item_controller' --save "$scratch/long.json"
expect_bounded_and_read "a save with $purchases prices, $ids ids and $ads ads"

# Thousands of transactions that the store holds open for this device, each delivered once.
device=$(sqlite3 -readonly "$services/services.sqlite" 'SELECT device FROM device_state LIMIT 1')
[[ -n $device ]] || fail "the store's device is not known"
open=$((2000 + RANDOM % 10000))
sqlite3 "$services/services.sqlite" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $open)
    INSERT INTO store_transactions SELECT 'open-' || i || '-' || hex(randomblob(8)), '$device', '$product' FROM n"
before=$(stored "json_extract(value, '$.common.crystals')")
play $'await disaster_item_controller\nwait 3'
(($(open_transactions) == 0)) || fail "$(open_transactions) of $open open transactions were not finished"
(($(stored "json_extract(value, '$.common.crystals')") == before + open * pack)) ||
    fail "$open open transactions were not each credited once"
expect_bounded_and_read "$open open transactions"
