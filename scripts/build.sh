#!/usr/bin/env bash
# Configures and builds into the given folder with Ninja on all cores.
# Usage: scripts/build.sh BUILD_DIR [extra cmake arguments...]
# KIV_BUILD_JOBS sets the number of parallel jobs (default: every core);
# KIV_BUILD_TARGETS builds only the named targets (space-separated).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1; shift
cmake -S "$root" -B "$build_dir" -G Ninja "$@"
targets=()
if [ -n "${KIV_BUILD_TARGETS:-}" ]; then
  read -r -a names <<< "$KIV_BUILD_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$build_dir" -j "${KIV_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
