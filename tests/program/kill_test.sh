#!/usr/bin/env bash
# A game killed at any moment while it saves leaves a whole save, at least as new as the last one that was finished.
# VELMORA_KILLS sets how many kills (default 12); VELMORA_KILL_SEED makes another run of moments.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
kills=${VELMORA_KILLS:-12}
RANDOM=${VELMORA_KILL_SEED:-1}
source_dir=$(dirname "$0")/../..
profile=$scratch/profile

# Every loss of focus stamps the document with the time and saves it; the answer comes once the save is on disk.
{
    echo 'await disaster_item_controller'
    echo 'state /common/sessions_count'
    for ((step = 0; step < 5000; ++step)); do
        echo 'away 1'
        echo 'state /system/last_open_time'
    done
} >"$scratch/script"

# Not read-only: a kill in the middle of a save leaves a journal, which the reader must roll back as the game would.
stored() {
    sqlite3 -cmd '.timeout 10000' "$profile/prefs.sqlite" \
        "SELECT $1 FROM prefs WHERE key = 'velmora_save_data_json'"
}

time=1800000000
save_option=(--save "$source_dir/tests/saves/mid_0.json")
for ((kill = 1; kill <= kills; ++kill)); do
    : >"$scratch/answers"
    "$build/velmora-drive" --profile "$profile" --time "$time" --seed "$kill" "${save_option[@]}" \
        <"$scratch/script" >"$scratch/answers" 2>"$scratch/game.log" &
    game_pid=$!
    save_option=()
    eventually "launch $kill gave no answer" test -s "$scratch/answers"

    # Each launch counts itself in the document that it loaded.
    sessions=$(head -n 1 "$scratch/answers")
    if ((kill > 1)); then
        ((sessions == stored_sessions + 1)) || fail "launch $kill is session $sessions, after $stored_sessions"
        [[ -z $(ls -A "$profile/damaged" 2>/dev/null) ]] || fail "launch $kill found a damaged save"
    fi

    sleep "$(printf %d.%03d $((RANDOM % 3)) $((RANDOM % 1000)))"
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    finished=$(tail -n 2 "$scratch/answers" | grep -E '^[0-9]+$' | tail -n 1)
    [[ $(stored 'json_valid(value)') == 1 ]] || fail "kill $kill left a save that is not whole"
    last_stored=$(stored "json_extract(value, '$.system.last_open_time')")
    stored_sessions=$(stored "json_extract(value, '$.common.sessions_count')")
    ((last_stored >= finished)) || fail "kill $kill lost the save of $finished: the stored one is of $last_stored"
    time=$((last_stored + 1))
done
echo "$kills kills, the last stored save of $last_stored"
