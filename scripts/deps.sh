#!/usr/bin/env bash
# Sourced by scripts/run and scripts/test: makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the apt command to run and stops.

OXU_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
    libpugixml-dev libsqlite3-dev
    openjdk-17-jdk-headless
    libcairo2-dev libmp3lame-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

oxu_missing_packages() {
    local p
    for p in "${OXU_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

oxu_ensure_packages() {
    local missing
    missing=$(oxu_missing_packages | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: $missing"
        apt-get update -qq || return 1
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing || return 1
    else
        echo "These packages are missing. Install them with:"
        echo "  sudo apt-get update && sudo apt-get install -y $missing"
        return 1
    fi
}
