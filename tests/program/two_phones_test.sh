#!/usr/bin/env bash
# Two phones of one player share their services, their clocks an hour apart: one at a time, then both at once. Each
# uploads whenever it is due and the player answers every question at random, yet no phone ever writes over a cloud
# copy that it has not seen. VELMORA_PHONE_ROUNDS sets the rounds (default 2); VELMORA_PHONE_SEED makes another run.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
RANDOM=${VELMORA_PHONE_SEED:-1}
rounds=${VELMORA_PHONE_ROUNDS:-2}
source_dir=$(dirname "$0")/../..
services=$scratch/services
question=choose_cloud_save_data_source_controller
# What else opens by itself and keeps the main screen covered, and with it the question, until the player closes it.
others=(after_offline_controller free_reward_controller special_offer_controller
    first_time_buyer_special_offer_controller rate_app_controller)
declare -A clock=([a]=1800000000 [b]=1799996400) pid to from
answered=0

# Every version of the cloud copy, in the order it was written: the game makes the same table, if it is missing.
mkdir -p "$services"
sqlite3 "$services/services.sqlite" <<'END'
CREATE TABLE documents(collection TEXT, id TEXT, json TEXT NOT NULL, PRIMARY KEY(collection, id));
CREATE TABLE history(number INTEGER PRIMARY KEY AUTOINCREMENT, json TEXT NOT NULL);
CREATE TRIGGER created AFTER INSERT ON documents BEGIN INSERT INTO history(json) VALUES(new.json); END;
CREATE TRIGGER changed AFTER UPDATE ON documents BEGIN INSERT INTO history(json) VALUES(new.json); END;
END

# Usage: open_phone NAME [OPTION...]. The phone then plays what `tell` sends it.
open_phone() {
    local name=$1 fd seed=$RANDOM
    rm -f "$scratch/$name.to" "$scratch/$name.from"
    mkfifo "$scratch/$name.to" "$scratch/$name.from"
    # Without the other phone's ends of its pipes, which would keep that phone from hearing that its script ended.
    (
        for fd in "${to[@]}" "${from[@]}"; do
            exec {fd}>&-
        done
        exec "$build/velmora-drive" --profile "$scratch/$name" --services "$services" --time "${clock[$name]}" \
            --seed "$seed" --config use_connect_account=true "${@:2}" \
            <"$scratch/$name.to" >"$scratch/$name.from" 2>>"$scratch/$name.log"
    ) &
    pid[$name]=$!
    exec {fd}>"$scratch/$name.to"
    to[$name]=$fd
    exec {fd}<"$scratch/$name.from"
    from[$name]=$fd
}

# The end of the script closes the game as a player would, unless it has quit already.
close_phone() {
    local name=$1 code=0
    exec {to[$name]}>&- {from[$name]}<&-
    wait "${pid[$name]}" || code=$?
    ((code == 0)) || fail "phone $name ended with $code"
    clock[$name]=$((clock[$name] + 900))
}

tell() {
    printf '%s\n' "${@:2}" >&"${to[$1]}"
}

hear() {
    local line
    read -r -t 120 line <&"${from[$1]}" || fail "phone $1 gave no answer"
    echo "$line"
}

connect() {
    tell "$1" 'wait 4' 'tap m_menu_button' 'wait 1' 'tap m_settings_button' 'wait 1' 'tap m_connect_account' 'wait 1' \
        'tap m_connect_google_button' 'await account_chooser' 'wait 1' 'tap account_chooser/account_row[0]' 'wait 3'
}

# Keeping this phone's save goes on playing; taking the cloud's makes the game quit, and the phone is opened again.
answer() {
    ((++answered))
    if ((RANDOM % 2)); then
        tell "$1" 'await m_use_local_button' 'tap m_use_local_button' 'await choose_local_data_controller/m_use_button' \
            'tap choose_local_data_controller/m_use_button' 'wait 3'
    else
        tell "$1" 'await m_use_cloud_button' 'tap m_use_cloud_button' 'await restart_app_required_controller/m_ok_button' \
            'tap restart_app_required_controller/m_ok_button'
        close_phone "$1"
        open_phone "$1"
    fi
}

# A step is sent first and heard later, so that both phones play it at once.
send_step() {
    local seconds=$((RANDOM % 100 + 30))
    if ((RANDOM % 3)); then
        tell "$1" "wait $seconds"
    else
        ((seconds *= 5))
        tell "$1" "away $seconds"
    fi
    # Popups that a return opens come a moment later, and would take a tap meant for the question.
    tell "$1" 'wait 3' "visible $question" "${others[@]/#/visible }"
    clock[$1]=$((clock[$1] + seconds))
}

hear_step() {
    local asked popup
    asked=$(hear "$1")
    for popup in "${others[@]}"; do
        [[ $(hear "$1") == false ]] || tell "$1" "tap $popup/m_close_button" 'wait 1'
    done
    [[ $asked == false ]] || answer "$1"
}

open_phone a --save "$source_dir/tests/saves/early.json"
connect a
tell a 'tap connect_account_controller/m_close_button' 'wait 1' 'tap settings_controller/m_close_button' 'wait 1'
close_phone a
open_phone b --save "$source_dir/tests/saves/mid_0.json"
connect b
tell b "visible $question"
[[ $(hear b) == true ]] || fail "the second phone was not asked at sign-in"
answer b
tell b 'visible connect_account_controller' 'visible settings_controller'
[[ $(hear b) == false ]] || tell b 'tap connect_account_controller/m_close_button' 'wait 1'
[[ $(hear b) == false ]] || tell b 'tap settings_controller/m_close_button' 'wait 1'
close_phone b

for ((round = 1; round <= rounds; ++round)); do
    order=(a b)
    ((RANDOM % 2)) || order=(b a)
    for name in "${order[@]}"; do
        open_phone "$name"
        for step in 1 2 3 4; do
            send_step "$name"
            hear_step "$name"
        done
        close_phone "$name"
    done
done

open_phone a
open_phone b
for ((step = 1; step <= 6 * rounds; ++step)); do
    send_step a
    send_step b
    hear_step a
    hear_step b
done
close_phone a
close_phone b

# A copy that another device wrote is replaced only by one that names it as the copy it knew.
sqlite3 -readonly "$services/services.sqlite" 'SELECT json FROM history ORDER BY number' | python3 -c '
import json, sys
copies = [json.loads(line) for line in sys.stdin]
for number, (before, after) in enumerate(zip(copies, copies[1:]), start=2):
    was, now = before["meta_data"], after["meta_data"]
    if now["device_id"] == was["device_id"]:
        continue
    known = json.loads(after["data"])["cloud_save_data"]
    seen = (known.get("known_update_time"), known.get("known_device_id"))
    if seen != (was["last_update_time"], was["device_id"]):
        sys.exit(f"copy {number} replaced {was} unseen: its writer knew {seen}")
print(f"{len(copies)} copies written")
' || fail "a phone wrote over a copy that it had not seen"
echo "$answered questions answered"
