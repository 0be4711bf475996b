#!/usr/bin/env bash
# Packs samples/, with the demo executable image as its default.xex, and what
# the build generates (the baked font) into the demo package
# BUILD_DIR/demo/skitterby-demo.pkg (used by scripts/run.sh).
# Usage: scripts/make-demo.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
mkdir -p "$build/demo"
"$build/bin/pack_samples" "$root/samples" "$build/demo" "$build/generated"
