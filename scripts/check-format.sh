#!/usr/bin/env bash
# Fails when a C++ file git tracks differs from what clang-format makes of it
# with the tree's .clang-format; prints each difference. Fix with
# `clang-format -i FILE`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to check" >&2
  exit 0
fi
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run -Werror
