#!/usr/bin/env bash
# Runs scripts/install-packages as a user who is neither root nor has sudo, with one package missing, and checks
# that it stops with a message that names the package and says how to install it, rather than a shell's error.
# install-packages.sh SOURCE-FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project/scripts" "$work/bin"
cp "$1/scripts/install-packages" "$work/project/scripts/"
printf '[game]\nfc-missing-package\n' >"$work/project/packages.txt"
# Only the tools that the script uses, so that no sudo is on the path whatever this machine has.
for tool in awk bash cat dirname dpkg-query env grep; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
chmod +x "$work/bin/id"

status=0
PATH=$work/bin "$work/project/scripts/install-packages" game >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -ne 0 ] || { echo "FAIL: the script passed without installing anything"; exit 1; }
grep -q "sudo: command not found\|No such file" "$work/out" && { echo "FAIL: a shell error instead of advice"; exit 1; }
grep -q "fc-missing-package" "$work/out" || { echo "FAIL: the missing package is not named"; exit 1; }
grep -q "apt-get install fc-missing-package" "$work/out" || { echo "FAIL: nothing says what root should run"; exit 1; }
echo "ok"
