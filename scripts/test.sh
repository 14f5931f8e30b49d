#!/usr/bin/env bash
# Installs what is missing, builds Dravolux and runs every test through CTest.
# Window tests run on Qt's offscreen platform; captions are compared in the C.UTF-8 locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)" --timeout 600
