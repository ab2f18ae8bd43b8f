#!/usr/bin/env bash
# Configures and builds into build/ (the game folder is build/game).
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt's platform plug-ins keep a few objects until exit; in sanitizer builds
# those would fail every tool run and test, so leak reports are off.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
