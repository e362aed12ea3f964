#!/usr/bin/env bash
# Scripts outside the project rely on the driver's answers and exit codes.
source "$(dirname "$0")/common.sh"

# Usage: drive SCRIPT [OPTION...]
drive() {
    printf '%b\n' "$1" | "$build/velmora-drive" "${@:2}"
}

echo '{"system":{"policy_accepted":true},"common":{"crystals":7}}' >"$scratch/save.json"
answers=$(drive '# A comment\nwait 1\nstate /common/crystals\nvisible startup_screen' \
    --profile "$scratch/profile" --save "$scratch/save.json" --time 1700000000 --seed 3 2>"$scratch/drive.log")
[[ $answers == $'7\nfalse' ]] || fail "standard output was: $answers"
[[ $(saved '$.common.sessions_count') == 1 ]] || fail "the run was not saved"

expect_exit 1 'line 2: expect visible startup_screen = false: got "true"' \
    drive 'wait 1\nexpect visible startup_screen = false'
expect_exit 1 'line 1: tap nothing: nothing is not visible' drive 'tap nothing'
expect_exit 1 'did not appear within 60 s' drive 'await nothing'
expect_exit 1 'the game has quit' drive 'network off\nawait m_no_internet_ok\ntap m_no_internet_ok\nawait m_version'
expect_exit 2 'WxH' drive '' --size 450
