#!/usr/bin/env bash
# The folder check of scripts/run, without starting the viewer: folders it must refuse with
# a message naming them, and folders it must take, the staged samples among them.
# Usage: RVRunFolderCheckTest.sh <photo-folder.sh> <staged samples> <work folder>
set -uo pipefail
source "$1"
samples=$2
work=$3

rm -rf "$work"
mkdir -p "$work/empty" "$work/no photo/sub/b.jpg" "$work/photos"
echo "not a photo" > "$work/no photo/README.md"
: > "$work/no photo/sub/a.jpg"
: > "$work/no photo/jpg"
: > "$work/photos/IMG 0001.JPG"

failures=0
# expect <status> <folder> <text the message must hold>
expect() {
    local output status
    output=$(rv_check_photo_folder "$2" 2>&1)
    status=$?
    if [[ $status -ne $1 || "$output" != *"$3"* ]]; then
        echo "'$2': status $status, message '$output'; expected status $1 with '$3'"
        failures=$((failures + 1))
    fi
}

expect 1 "$work/missing" "There is no folder '$work/missing'."
expect 1 "$work/empty" "The folder '$work/empty' holds no photo"
# Subfolders are not shown; a folder or a file without suffix named like a photo is none.
expect 1 "$work/no photo" "The folder '$work/no photo' holds no photo"
expect 0 "$work/photos" ""
expect 0 "$samples" ""

rm -rf "$work"
exit $((failures > 0))
