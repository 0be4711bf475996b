#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the demo
# package made from samples/. Arguments are passed on to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKIV_BUILD_TESTS=OFF -DKIV_BUILD_BENCHMARKS=OFF

"$root/scripts/make-demo.sh" "$build"
program="$build/bin/WobblecrestRecomp"
game_args=()
if [ ! -f "$build/bin/game/default.xex" ]; then
  # No game beside the program yet: the first run's setup screen unpacks the demo package.
  game_args=("--game=$build/demo/skitterby-demo.pkg")
fi
exec "$program" "${game_args[@]}" "$@"
