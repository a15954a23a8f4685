#!/usr/bin/env bash
# Runs the RTF fuzz target on the corpus for a while:  fuzz/run.sh FUZZER SECONDS [WORK_FOLDER]
# New inputs go to the work folder (a temporary one, removed afterwards, when none is given);
# fuzz/corpus and, when it is there, the peer RTF corpus beside the project folder
# (../shared/rtf-corpus/files, RTF that other programs wrote) are only read as seeds.
# Exits non-zero, with the input saved as crash-*, on a finding.
set -euo pipefail
fuzzer=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 3 ]; then
    work=$3
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/quillora-fuzz.XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi
seeds=("$here/corpus")
peer="$here/../../shared/rtf-corpus/files"
if [ -d "$peer" ]; then
    seeds+=("$(cd "$peer" && pwd)")
else
    echo "fuzz/run.sh: no peer corpus at $peer; seeding from fuzz/corpus only" >&2
fi
export QT_QPA_PLATFORM=offscreen
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="${FUZZ_ARTIFACTS:-$work}/" -dict="$here/rtf.dict" "$work" "${seeds[@]}"
