#!/usr/bin/env bash
# Runs the test command (./scripts/test.sh) from a clean clone of this checkout's HEAD while
# two CPU-bound processes run beside it, N times, and prints pass or fail for each run.
#   scripts/test-under-load.sh [N]        (default 5)
# Each run's output is kept in the log directory it names at the start. The clones go under
# $KIZE_LOAD_DIR (default $TMPDIR, else /tmp): put it where a compiler cache finds the tree.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
case "$runs" in ''|*[!0-9]*|0) echo "usage: $0 [N>0]" >&2; exit 2 ;; esac

work=$(mktemp -d "${KIZE_LOAD_DIR:-${TMPDIR:-/tmp}}/kize-load-XXXXXX")
logs="$work/logs"
mkdir -p "$logs"
echo "load check: $runs run(s) of ./scripts/test.sh from a clone of $(git rev-parse --short HEAD), logs in $logs"

hogs=()
stop_hogs() {
    for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${hogs[@]}"; do wait "$pid" 2>/dev/null; done
    hogs=()
}
trap 'stop_hogs' EXIT
trap 'stop_hogs; exit 130' INT TERM

passed=0
for run in $(seq 1 "$runs"); do
    clone="$work/clone$run"
    git clone --quiet --no-hardlinks "$PWD" "$clone" || { echo "run $run: clone failed"; exit 1; }
    # Two busy loops beside the suite, for the whole run.
    for _ in 1 2; do
        ( while :; do :; done ) &
        hogs+=($!)
    done
    start=$(date +%s)
    (cd "$clone" && ./scripts/test.sh) >"$logs/run$run.log" 2>&1
    status=$?
    stop_hogs
    took=$(( $(date +%s) - start ))
    if [ $status -eq 0 ]; then
        passed=$((passed + 1))
        echo "run $run: pass (${took}s)"
    else
        failed=$(grep -E '^[[:space:]]*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Child aborted|Exception)' "$logs/run$run.log" | sed 's/^/    /')
        echo "run $run: FAIL (${took}s, exit $status), log: $logs/run$run.log"
        [ -n "$failed" ] && echo "$failed"
    fi
    rm -rf "$clone"
done
echo "summary: $passed of $runs runs passed"
[ "$passed" -eq "$runs" ]
