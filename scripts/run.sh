#!/usr/bin/env bash
# Set-up, build, and start the game in its folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup
scripts/build.sh
cd build/game
exec ./velkor4 "$@"
