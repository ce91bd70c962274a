# Sourced by scripts/test.sh: where the time of a run goes, printed at its end so that every run
# shows the budget.
#   timed_step NAME CMD [ARGS]            runs CMD and notes how long it took
#   run_pass NAME BUILD_DIR CTEST [ARGS]  runs a ctest command, keeping its output, and notes its
#                                         wall time and each test's time and lane
#   print_times TOTAL_SECONDS             the steps, each pass's lane totals and its ten slowest tests

_times_dir=$(mktemp -d)
trap 'rm -rf "$_times_dir"' EXIT

timed_step() {
    local name="$1" start
    shift
    start=$(date +%s)
    "$@" || return
    echo "$name|$(($(date +%s) - start))" >>"$_times_dir/steps"
}

run_pass() {
    local name="$1" build="$2" start status=0 lane
    shift 2
    start=$(date +%s)
    "$@" 2>&1 | tee "$_times_dir/$name.out" || status=$?
    echo "$name pass (ctest)|$(($(date +%s) - start))" >>"$_times_dir/steps"
    # Each test's lane, from the build's own lists.
    for lane in fast gui targets; do
        ctest --test-dir "$build" -N -L "^$lane\$" | sed -n "s/^ *Test *#\([0-9]*\): .*$/\1 $lane/p"
    done >"$_times_dir/$name.lanes"
    # "  12/326 Test  #40: name .......   Passed   12.34 sec" (or ***Failed, ***Skipped, ...): the
    # test's number, its time, its name (which may hold spaces)
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#\([0-9]*\): \(.*\) \.\.*.* \([0-9.]*\) sec$/\1 \3 \2/p' \
        "$_times_dir/$name.out" >"$_times_dir/$name.times"
    echo "$name" >>"$_times_dir/passes"
    return $status
}

print_times() {
    local total="$1" pass
    echo
    echo "== Where the time went =="
    [ -f "$_times_dir/steps" ] && awk -F'|' '{ printf "  %-24s %5d s\n", $1, $2 }' "$_times_dir/steps"
    [ -f "$_times_dir/passes" ] || { echo "  the whole run: $total s"; return; }
    while read -r pass; do
        echo "-- $pass pass: each lane's tests, added up (they run side by side)"
        awk 'NR == FNR { lane[$1] = $2; next }
             { l = ($1 in lane) ? lane[$1] : "?"; n[l]++; s[l] += $2 }
             END { for (l in n) printf "  %-8s %4d tests %7.0f s\n", l, n[l], s[l] }' \
            "$_times_dir/$pass.lanes" "$_times_dir/$pass.times" | sort
        echo "-- $pass pass: the ten slowest tests"
        awk 'NR == FNR { lane[$1] = $2; next } { n = $1; t = $2; $1 = $2 = ""; sub(/^ +/, "")
                                                 printf "  %7.1f s  %-8s %s\n", t, lane[n], $0 }' \
            "$_times_dir/$pass.lanes" "$_times_dir/$pass.times" | sort -rn | sed -n 1,10p  # reads all: no broken pipe
    done <"$_times_dir/passes"
    echo "  the whole run: $total s ($((total / 60)) min $((total % 60)) s)"
}
