#!/usr/bin/env bash
# Runs clang-tidy (the tree's .clang-tidy: naming) on the C++ files changed
# since a base revision, committed or not, and on new files git does not
# ignore. Needs a configured build folder for compile_commands.json.
# Usage: scripts/tidy.sh [BASE]   (default BASE: main; the build folder is
# $KIV_TIDY_BUILD_DIR or build-tests; KIV_BUILD_JOBS caps the parallel runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
base=${1:-main}
build="${KIV_TIDY_BUILD_DIR:-$root/build-tests}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure first (scripts/build.sh $build ...)" >&2
  exit 2
fi
since=$(git merge-base "$base" HEAD)
# Folders named fixture hold sample trees for a checker's self-test, not code
# that builds.
mapfile -t files < <({
  git diff --name-only --diff-filter=d "$since" -- '*.h' '*.cpp'
  git ls-files --others --exclude-standard -- '*.h' '*.cpp'
} | grep -Ev '(^|/)fixture/' | sort -u)
if ((${#files[@]} == 0)); then
  echo "tidy: no C++ file changed since $base"
  exit 0
fi
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${KIV_BUILD_JOBS:-$(nproc)}" clang-tidy -p "$build" --quiet
