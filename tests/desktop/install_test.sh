#!/usr/bin/env bash
# Installs the built program into temporary prefixes, finds what a desktop needs, validates the
# installed entry, then uninstalls with ./run --uninstall and checks that only the diary is left.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check PROGRAM_FOLDER DATA_DIR: the files of an install are in place, the entry starts the program.
check_installed() {
    local prog="$1" data="$2"
    for f in "$prog/quillora" "$prog/quillora-doc" "$prog/mid/1.mid" "$prog/installed-files.txt" \
        "$data/applications/quillora.desktop" "$data/metainfo/org.quillora.Quillora.metainfo.xml" \
        "$data/icons/hicolor/scalable/apps/quillora.svg"; do
        [ -f "$f" ] || fail "not installed: $f"
    done
    for size in 16 22 24 32 48 64 128 256 512; do
        local png="$data/icons/hicolor/${size}x${size}/apps/quillora.png"
        [ -f "$png" ] || fail "not installed: $png"
        # The PNG's own header gives its width and height (bytes 16-23).
        local dims
        dims="$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')"
        [ "$dims" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
            fail "$png is not ${size}x${size} (header bytes: $dims)"
    done
    desktop-file-validate "$data/applications/quillora.desktop" || fail "the installed entry is not valid"
    grep -qxF "Exec=$3" "$data/applications/quillora.desktop" ||
        fail "the entry does not start $prog/quillora: $(grep '^Exec=' "$data/applications/quillora.desktop")"
}

# uninstall PROGRAM_FOLDER DATA_DIR: ./run --uninstall leaves the diary and nothing the install wrote.
check_uninstall() {
    local prog="$1" data="$2"
    mkdir -p "$prog/user/userb/c0301a"
    echo "{\\rtf1 a diary entry}" >"$prog/user/userb/c0301a/entry.rtf"
    cp "$prog/installed-files.txt" "$tmp/listed.txt"
    QUILLORA_HOME="$prog" QUILLORA_DATA_DIR="$data" "$source/run" --uninstall >/dev/null ||
        fail "./run --uninstall failed"
    [ -f "$prog/user/userb/c0301a/entry.rtf" ] || fail "the uninstall removed the diary"
    while IFS= read -r f; do
        [ ! -e "$f" ] || fail "left after the uninstall: $f"
    done <"$tmp/listed.txt"
    [ ! -e "$prog/installed-files.txt" ] || fail "the uninstall kept its list"
    [ ! -e "$prog/mid" ] || fail "the uninstall kept the empty folder mid/"
}

# A user's install: the program folder in ~/.local/share, the desktop's files beside it.
prog="$tmp/home/.local/share/quillora"
data="$tmp/home/.local/share"
env -u QUILLORA_DATA_DIR cmake --install "$build" --prefix "$prog" >/dev/null
check_installed "$prog" "$data" "\"$prog/quillora\""
check_uninstall "$prog" "$data"

# A program folder elsewhere, with a blank and a dollar in its path, the data folder given.
prog="$tmp/my diary/\$prog"
data="$tmp/data"
QUILLORA_DATA_DIR="$data" cmake --install "$build" --prefix "$prog" >/dev/null
check_installed "$prog" "$data" "\"$tmp/my diary/\\\\\$prog/quillora\""
check_uninstall "$prog" "$data"

# Nothing to uninstall is said, and is a failure.
if QUILLORA_HOME="$tmp/none" "$source/run" --uninstall 2>/dev/null; then
    fail "an uninstall without an install succeeded"
fi
echo "install and uninstall: ok"
