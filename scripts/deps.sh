#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only the missing ones.
# Usage: scripts/deps.sh run|test|fuzz
set -euo pipefail

common=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libsodium-dev libzstd-dev libfontconfig-dev
        libfluidsynth-dev timgm6mb-soundfont fonts-wqy-microhei ccache qt6-translations-l10n)
# The desktop entry and the metainfo are validated; the screen reader's view is read through AT-SPI.
desktop=(desktop-file-utils appstream python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus)
case "${1:-test}" in
    run)  wanted=("${common[@]}" xvfb xauth) ;;
    test) wanted=("${common[@]}" "${desktop[@]}" xvfb xauth clang-format git) ;;
    fuzz) wanted=("${common[@]}" clang libclang-rt-14-dev) ;;
    bench) wanted=("${common[@]}" libbenchmark-dev unrtf) ;;
    *) echo "deps.sh: unknown set '$1'" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null 2>&1; then
    echo "(not root: asking sudo for the install)"
    SUDO=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available to install them:" >&2
    echo "  ${missing[*]}" >&2
    echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
