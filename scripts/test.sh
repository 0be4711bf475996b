#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through
# CTest, then builds the fuzz targets with clang and libFuzzer and runs each
# for a bounded number of inputs from its corpus. Tests that need a display get
# a private Xvfb server started here.
# KIV_BUILD_JOBS caps the parallel jobs of the builds and of CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${KIV_TEST_BUILD_DIR:-$root/build-tests}"
fuzz_build="${KIV_FUZZ_BUILD_DIR:-$root/build-fuzz}"
parallel="${KIV_BUILD_JOBS:-$(nproc)}"
export KIV_BUILD_JOBS="$parallel"
# Inputs each fuzzer runs, and the bound on its time should inputs be slow.
fuzz_runs="${KIV_FUZZ_RUNS:-2000}"
fuzz_seconds=120

"$root/scripts/deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DKIV_SANITIZE=ON -DKIV_WERROR=ON

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LIBGL_ALWAYS_SOFTWARE=1

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    # Without a running server the display tests skip rather than fail.
    if [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
    else
      echo "Xvfb did not start; tests that need a display will skip" >&2
    fi
    break
  done
fi

ctest --test-dir "$build" --output-on-failure -j "$parallel" --timeout 300
cleanup
xvfb_pid=""

# The fuzzers: built with clang (only they and what they link), listed by the
# build in fuzz/fuzzers.txt as "binary<TAB>corpus folder".
CC=clang CXX=clang++ KIV_BUILD_TARGETS=kiv_fuzzers "$root/scripts/build.sh" "$fuzz_build" \
  -DCMAKE_BUILD_TYPE=Debug -DKIV_FUZZ=ON -DKIV_SANITIZE=ON -DKIV_WERROR=ON
runs_dir="$fuzz_build/fuzz-runs"
rm -rf "$runs_dir"
mkdir -p "$runs_dir"
names=()
while IFS=$'\t' read -r fuzzer corpus; do
  [ -n "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  names+=("$name")
  # New inputs go to a scratch folder first in the list, never into the
  # checked-in corpus; a finding is kept beside the log.
  mkdir -p "$runs_dir/$name"
  folders=("$runs_dir/$name")
  [ -d "$corpus" ] && folders+=("$corpus")
  (
    status=0
    "$fuzzer" -runs="$fuzz_runs" -max_total_time="$fuzz_seconds" -timeout=30 \
      -artifact_prefix="$runs_dir/$name-" "${folders[@]}" >"$runs_dir/$name.log" 2>&1 || status=$?
    echo "$status" >"$runs_dir/$name.status"
  ) &
  # At most $parallel fuzzers at a time.
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
done <"$fuzz_build/fuzz/fuzzers.txt"
wait

failed=0
if ((${#names[@]} == 0)); then
  echo "no fuzzers were built" >&2
  failed=1
fi
for name in "${names[@]}"; do
  if [ "$(cat "$runs_dir/$name.status" 2>/dev/null)" = 0 ]; then
    echo "fuzz $name: $(tail -n 1 "$runs_dir/$name.log")"
  else
    failed=1
    echo "fuzz $name FAILED; the end of $runs_dir/$name.log:" >&2
    tail -n 40 "$runs_dir/$name.log" >&2
  fi
done
exit "$failed"
