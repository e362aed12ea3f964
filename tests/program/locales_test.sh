#!/usr/bin/env bash
# Amounts, durations and names read the same whatever locale the player's system is set to, as long as the game's own
# texts do: a decimal comma or the dotless i of some locales must not leak into them.
source "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=offscreen
locales=(de_DE tr_TR)

# The locales are built into the scratch folder, since a machine may have none but C installed.
export LOCPATH=$scratch/locales
mkdir "$LOCPATH"
for name in "${locales[@]}"; do
    if ! localedef -i "$name" -f UTF-8 "$LOCPATH/$name.UTF-8" 2>>"$scratch/localedef.log"; then
        echo "Skipped: the locale $name cannot be built here" >&2
        exit 77
    fi
done

# Usage: play_in LOCALE; the answers go to $scratch/LOCALE.txt.
play_in() {
    LC_ALL=$1 LANG=$1 "$build/velmora-drive" --profile "$scratch/profile-$1" --save "$(dirname "$0")/../saves/mid_0.json" \
        --time 1800000000 --seed 5 --config show_offer_on_start=false --config sessions_for_ad_after_offline=0 \
        >"$scratch/$1.txt" 2>"$scratch/$1.log" <<'END' || fail "the game failed in the locale $1"
await m_menu_button
wait 3
tree
tap m_time_travel_button
wait 1
tree
tap dark_energy_controller/m_close_button
wait 1
tap m_menu_button
wait 1
tap menu_controller/m_settings_button
wait 1
tap settings_controller/m_scientific_notation
tap settings_controller/m_close_button
wait 1
tree
away 8000
await after_offline_controller
wait 0.5
tree
END
}

play_in C
grep -q 'm_time_offline "You were away for 2h 13m"' "$scratch/C.txt" || fail "the absence was not shown"
for name in "${locales[@]}"; do
    play_in "$name.UTF-8"
    diff "$scratch/C.txt" "$scratch/$name.UTF-8.txt" >&2 || fail "the texts differ in the locale $name"
done

# Names from outside, such as e-mail addresses and ad networks, are compared without regard to case.
for name in "${locales[@]}"; do
    for check in "account-tests email_test.*" "shop-tests ad_mediation.*"; do
        read -r program filter <<<"$check"
        LC_ALL=$name.UTF-8 "$build/$program" --gtest_filter="$filter" >"$scratch/$program.log" 2>&1 ||
            fail "$program failed in the locale $name"
    done
done
