#!/usr/bin/env bash
# Set-up, build, and the whole test suite headless. Non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 600 "$@"
