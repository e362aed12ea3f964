# shellcheck shell=bash
# The Debian packages that the project needs, and their installation. Sourced by ./run and ./test.
# shellcheck disable=SC2034

build_packages=(
    clang-19 cmake ninja-build ccache mold
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
    libqt6sql6-sqlite libgl-dev
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qtqml-workerscript
    nlohmann-json3-dev libfmt-dev zlib1g-dev libssl-dev fonts-play
    libgtest-dev libgmock-dev libbenchmark-dev
)

# qmllint reads the types of QtQml from qml6-module-qtqml, which the game itself does without.
test_packages=(
    clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 python3 openssl sqlite3 xvfb xauth xdotool locales
    qml6-module-qtqml
)

is_debian_12() {
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Other systems name their packages differently, so only programs are looked for; CMake names any missing library.
name_missing() {
    local package program missing=()
    for package in "$@"; do
        case $package in
        clang-19) program=clang++-19 ;;
        ninja-build) program=ninja ;;
        xvfb) program=xvfb-run ;;
        locales) program=localedef ;;
        qt6-* | qml6-* | lib* | *-dev | fonts-* | llvm-*) continue ;;
        *) program=$package ;;
        esac
        command -v "$program" >/dev/null || missing+=("$program")
    done
    ((${#missing[@]})) || return 0

    echo "These programs are missing: ${missing[*]}" >&2
    echo "Install your system's equivalents of these Debian 12 packages: $*" >&2
    return 1
}

require_packages() {
    if is_debian_12; then install_missing "$@"; else name_missing "$@"; fi
}
