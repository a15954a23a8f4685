#!/usr/bin/env bash
# Installs the built program into a temporary folder and checks its AT-SPI tree on a virtual X server
# with a session bus of its own (atspi_check.py says what is checked). The user's own files, display
# and buses are never touched.
# Usage: atspi_check.sh BUILD_DIR
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
QUILLORA_DATA_DIR="$tmp/data" cmake --install "$build" --prefix "$tmp/program" >/dev/null

# pyatspi is Debian's, for the system's Python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# A server number of its own, away from the usual :99 that other runs take first.
exec xvfb-run -a -n $((200 + RANDOM % 300)) -s "-screen 0 1280x800x24" dbus-run-session -- "$python" "$here/atspi_check.py" "$tmp/program/quillora"
