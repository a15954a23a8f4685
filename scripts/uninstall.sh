#!/usr/bin/env bash
# Removes an installed Quillora: the files its install wrote, as the program folder's
# installed-files.txt lists them (the program, its read-only files, the desktop entry, the icons, the
# metainfo). The diary below user/ and the settings are never touched.
# Usage: scripts/uninstall.sh PROGRAM_FOLDER
set -euo pipefail

prefix="${1:?usage: scripts/uninstall.sh PROGRAM_FOLDER}"
prefix="$(realpath -m -- "$prefix")"
manifest="$prefix/installed-files.txt"
if [ ! -f "$manifest" ]; then
    echo "No Quillora install found in $prefix (no installed-files.txt): nothing removed." >&2
    exit 1
fi

# Only what an install writes is removed, whatever else the list may say: files below the program
# folder outside user/, and the desktop's own files of the program by their names.
removable() {
    local path="$1"
    case "$path" in
        /*) ;;
        *) return 1 ;;
    esac
    case "/$path/" in
        */../* | */./*) return 1 ;;
    esac
    case "$path" in
        "$prefix/user" | "$prefix/user/"*) return 1 ;;
        "$prefix/"*) return 0 ;;
        */applications/quillora.desktop) return 0 ;;
        */metainfo/org.quillora.Quillora.metainfo.xml) return 0 ;;
        */icons/hicolor/*/apps/quillora.png | */icons/hicolor/scalable/apps/quillora.svg) return 0 ;;
    esac
    return 1
}

removed=0
folders=()
while IFS= read -r path; do
    [ -n "$path" ] || continue
    if ! removable "$path"; then
        echo "left alone (not a file the install writes): $path" >&2
        continue
    fi
    if [ -f "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
        removed=$((removed + 1))
        folders+=("$(dirname -- "$path")")
    fi
done <"$manifest"
rm -f -- "$manifest"

# Folders of the program folder that are empty now go too (mid/, and the program folder itself when
# there is no diary in it); the desktop's shared folders stay.
for folder in "${folders[@]}"; do
    while [ "$folder" != "$prefix" ] && [ "${folder#"$prefix"/}" != "$folder" ]; do
        rmdir -- "$folder" 2>/dev/null || break
        folder="$(dirname -- "$folder")"
    done
done
rmdir -- "$prefix" 2>/dev/null || true

echo "Removed $removed installed files of Quillora."
if [ -d "$prefix/user" ]; then
    echo "The diary stays in $prefix/user (and the settings in ~/.config/qlora)."
fi
