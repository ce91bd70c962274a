#!/usr/bin/env bash
# The lanes as CTest sees them in a built tree: every test in exactly one of fast, gui and
# targets, and the lanes together the whole suite (the configure stops a test registered without
# a lane; this also catches a lane lost later, say to LABELS given to a test's discovery).
#   lanes_test.sh BUILD_DIR
set -euo pipefail
build="$1"
# "  Test #12: name" (a name may hold spaces; the number is the test's in the whole list)
names() { ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#\([0-9]*\): \(.*\)$/#\1 \2/p' | sort; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
names >"$scratch/all"
for lane in fast gui targets; do names -L "^$lane\$" >"$scratch/$lane"; done
sort "$scratch/fast" "$scratch/gui" "$scratch/targets" >"$scratch/lanes"
failed=0
if ! cmp -s "$scratch/all" <(sort -u "$scratch/lanes"); then
    echo "FAIL: tests in no lane:"
    comm -23 "$scratch/all" <(sort -u "$scratch/lanes")
    failed=1
fi
if [ -n "$(uniq -d "$scratch/lanes")" ]; then
    echo "FAIL: tests in more than one lane:"
    uniq -d "$scratch/lanes"
    failed=1
fi
echo "$(wc -l <"$scratch/all") tests: fast $(wc -l <"$scratch/fast"), gui $(wc -l <"$scratch/gui"), targets $(wc -l <"$scratch/targets")"
exit $failed
