#!/usr/bin/env bash
# The whole game is played with no network on the machine: its services are local, and nothing waits for an answer
# from outside. A new network namespace has only a loopback device, and that one is down.
source "$(dirname "$0")/common.sh"

if ! unshare --net --map-root-user true 2>/dev/null; then
    echo "Skipped: this machine cannot start a process without a network" >&2
    exit 77
fi

# Usage: launch SCRIPT; the answers go to standard output.
launch() {
    printf '%b\n' "$1" | unshare --net --map-root-user "$build/velmora-drive" --profile "$scratch/profile" \
        --services "$scratch/services" --time 1800000000 2>>"$scratch/game.log"
}

answers=$(launch 'await accept_privacy_and_terms_controller/m_accept_button
tap accept_privacy_and_terms_controller/m_accept_button
await m_menu_button
wait 3
tap disaster_item_controller[0]/m_run_button
wait 2
state /worlds/worlds/0/energy') || fail "the first launch did not reach the game"
[[ $answers == 1.0 ]] || fail "the first launch earned $answers"

answers=$(launch 'await m_menu_button
expect visible accept_privacy_and_terms_controller = false
expect state /common/sessions_count = 2
expect state /system/policy_accepted = true
state /worlds/worlds/0/energy') || fail "the second launch did not continue"
[[ $answers == 1.0 ]] || fail "the second launch found $answers"
