#!/usr/bin/env bash
# Packs samples/ into the demo package build/demo/ (used by scripts/run.sh).
# Usage: scripts/make-demo.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
mkdir -p "$build/demo"
if [ -x "$build/bin/pack_samples" ]; then
  "$build/bin/pack_samples" "$root/samples" "$build/demo"
fi
