#!/usr/bin/env bash
# Installs the build into an empty prefix and plays the first start from there, in another folder than the build's.
# installed-start.sh BUILD-FOLDER CLOSE-WINDOW
set -euo pipefail

prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
cd "$elsewhere"
"$(dirname "$0")/first-start.sh" "$prefix/bin/football-club" "$2"
