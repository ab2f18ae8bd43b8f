#!/usr/bin/env bash
# Set-up, build, and the whole test suite headless. Non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt's platform plug-ins keep a few objects until exit; in sanitizer builds
# those would fail every tool run and test, so leak reports are off.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
scripts/setup
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 600 "$@"
