#!/usr/bin/env bash
# Runs scripts/test with a stand-in for the build and for ctest, and checks which preset and options reach ctest;
# then checks that scripts/bench --help names every option that the script takes, and builds nothing.
# usage.sh SOURCE-FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project/scripts" "$work/bin"
cp "$1/scripts/test" "$1/scripts/bench" "$work/project/scripts/"
printf '#!/bin/sh\necho "build $*" >>"%s/calls"\n' "$work" >"$work/project/scripts/build"
printf '#!/bin/sh\necho "ctest $*" >>"%s/calls"\n' "$work" >"$work/bin/ctest"
chmod +x "$work/project/scripts/build" "$work/bin/ctest"
export PATH=$work/bin:$PATH
jobs=$(nproc)

failed=0
expect() { # ARGUMENTS... -- EXPECTED-CALLS
    local arguments=() expected
    while [ "$1" != -- ]; do arguments+=("$1"); shift; done
    expected=$2
    rm -f "$work/calls"
    "$work/project/scripts/test" "${arguments[@]}" >/dev/null 2>&1 || true
    if [ "$(cat "$work/calls" 2>/dev/null)" != "$expected" ]; then
        echo "FAIL: scripts/test ${arguments[*]} made:"; cat "$work/calls" 2>/dev/null; echo "and not:"; echo "$expected"
        failed=1
    fi
}
expect -- $'build release\nctest --preset release --parallel '"$jobs"
expect -R Cup -- $'build release\nctest --preset release --parallel '"$jobs"' -R Cup'
expect sanitize -R Cup -j2 -- $'build sanitize\nctest --preset sanitize --parallel '"$jobs"' -R Cup -j2'

rm -f "$work/calls"
help=$("$work/project/scripts/bench" --help 2>&1) || true
[ ! -e "$work/calls" ] || { echo "FAIL: scripts/bench --help built: $(cat "$work/calls")"; failed=1; }
for option in $(grep -o '= --[a-z-]*' "$1/scripts/bench" | cut -c3- | sort -u); do
    grep -q -- "$option" <<<"$help" || { echo "FAIL: scripts/bench --help does not name $option"; failed=1; }
done
[ "$failed" -eq 0 ] && echo ok
