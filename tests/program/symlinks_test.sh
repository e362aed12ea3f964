#!/usr/bin/env bash
# A symlink among the profile's files, or a profile folder that others may write to, is refused by name, and what
# lies outside the profile is left exactly as it was. VELMORA_LINK_SEED picks another order and other rights.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
RANDOM=${VELMORA_LINK_SEED:-1}
game=$build/velmora
source_dir=$(dirname "$0")/../..
outside=$scratch/outside
rights=(644 664 666 600 444)
folder_rights=(755 775 700 750)

# The state of everything outside, rights and contents, to compare before and after.
survey() { (cd "$outside" && find . -printf '%p %m %s\n' | sort && cat ./*.txt 2>/dev/null); }

# Usage: refused ENTRY TARGET; links profile/ENTRY to the outside TARGET in a profile that holds a game.
refused() {
    local profile=$scratch/profile-$1
    mkdir -p "$profile"
    [[ $1 == prefs.sqlite ]] || printf 'await disaster_item_controller\n' |
        "$build/velmora-drive" --profile "$profile" --save "$source_dir/tests/saves/mid_0.json" >"$scratch/drive.log" 2>&1 ||
        fail "the profile for $1 did not play"
    rm -rf "${profile:?}/$1"
    mkdir -p "$(dirname "$profile/$1")"
    ln -s "$outside/$2" "$profile/$1"
    local before
    before=$(survey)
    # A game that took the link would run on; it must end at once.
    expect_exit 1 "$profile/$1" timeout 60 "$game" --profile "$profile"
    [[ $(survey) == "$before" ]] || fail "a link from $1 changed $2: $(diff <(echo "$before") <(survey))"
}

mkdir -p "$outside/folder"
seq 300 >"$outside/notes.txt"
: >"$outside/empty.txt"
chmod "${rights[RANDOM % ${#rights[@]}]}" "$outside/notes.txt"
chmod "${rights[RANDOM % ${#rights[@]}]}" "$outside/empty.txt"
chmod "${folder_rights[RANDOM % ${#folder_rights[@]}]}" "$outside/folder"

cases=("prefs.sqlite notes.txt" "prefs.sqlite empty.txt" "prefs.sqlite-journal notes.txt"
    "prefs.sqlite-wal notes.txt" "running.lock empty.txt" "services folder" "services/services.sqlite empty.txt"
    "services/services.sqlite-journal notes.txt")
for ((left = ${#cases[@]}; left > 0; --left)); do
    pick=$((RANDOM % left))
    read -r entry target <<<"${cases[pick]}"
    refused "$entry" "$target"
    cases[pick]=${cases[left - 1]}
done

# A shared temporary folder, named or reached through a link, is refused and keeps its rights and its sticky bit.
shared=$outside/shared
mkdir "$shared"
chmod "$((RANDOM % 2 ? 1777 : 777))" "$shared"
ln -s "$shared" "$scratch/shared-link"
before=$(survey)
for profile in "$shared" "$scratch/shared-link"; do
    expect_exit 1 'other users' timeout 60 "$game" --profile "$profile"
    expect_exit 1 'other users' timeout 60 "$game" --profile "$scratch/own" --services "$profile"
    [[ $(survey) == "$before" ]] || fail "--profile $profile changed it: $(diff <(echo "$before") <(survey))"
done
