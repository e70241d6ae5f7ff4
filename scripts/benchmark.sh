#!/bin/sh
# Measures Tervalo with large reminder lists and prints a table of ratios with the goal each one
# has to meet:
#   - a check-and-exit start with 100 000 reminders costs at most 11 times the extra cost of
#     10 000 over an empty list (the load grows linearly);
#   - its extra cost over an empty list is at most 5 times what `remind -q` takes to check the
#     same 100 000 yearly dates;
#   - its peak memory is at most 30 MiB above the empty list's;
#   - the grid sort takes at most 1.2 times std::sort of the same keys, for every key and size.
# Every measured start does all of a real start's work: it loads the whole list, checks every
# reminder for today's alert (none falls on today, so no box waits for a person), sorts the table
# by the month-day key and shows the window before it closes. The starts run side by side, one of
# each in turn, under a private X server; times are CPU seconds (user + system), medians of RUNS.
#
#   scripts/benchmark.sh            RUNS=21 scripts/benchmark.sh
set -eu
cd "$(dirname "$0")/.."
runs="${RUNS:-11}"
sh scripts/install-deps.sh remind hyperfine xvfb xauth

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERVALO_BENCHMARKS=ON >/dev/null
cmake --build build/release --target tervalo sort_benchmark reminder_lists -j "$(nproc)" >/dev/null

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of its own (the server picks a free number), and a lock folder of its own so that a
# Tervalo the user is running does not turn the measured starts into second instances.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    [ "$i" -lt 200 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# A folder of its own per list: the program keeps its files beside itself.
make_list() {
    name=$1 count=$2
    mkdir -p "$work/$name"
    cp build/release/tervalo "$work/$name/tervalo"
    printf '[Preferences]\nCheckAndExit=1\nSortPrefer=2\n' >"$work/$name/Tervalo.INI"
    build/release/reminder_lists "$count" "$work/$name/Tervalo.DAT" "$work/$name/reminders.rem"
}
make_list empty 0
make_list r10k 10000
make_list r100k 100000

# One measured run: appends "cpu-seconds peak-KiB" to the case's results. The child's own
# resource use, read when it ends, counts its CPU time to the microsecond.
measure() {
    case_name=$1
    shift
    python3 - "$@" >>"$work/$case_name.results" <<'EOF'
import os, sys
child = os.fork()
if child == 0:
    quiet = os.open(os.devnull, os.O_WRONLY)
    os.dup2(quiet, 1)
    os.dup2(quiet, 2)
    os.execvp(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(child, 0)
if status != 0:
    sys.exit("run failed: " + " ".join(sys.argv[1:]))
print("%.6f %d" % (usage.ru_utime + usage.ru_stime, usage.ru_maxrss))
EOF
}
check_start() {
    measure "$1" "$work/$1/tervalo"
    [ ! -e "$work/$1/Tervalo.BAK" ] || { echo "unexpected backup in $1" >&2; exit 1; }
}

echo "Measuring $runs rounds of: empty list, 10 000, 100 000 reminders, remind -q on 100 000 ..."
check_start empty # warm-up round, not counted
rm -f "$work"/*.results
r=0
while [ "$r" -lt "$runs" ]; do
    check_start empty
    check_start r10k
    check_start r100k
    measure remind remind -q "$work/r100k/reminders.rem"
    r=$((r + 1))
done

median() { # column of a results file
    sort -n -k "$2" "$work/$1.results" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
empty_cpu=$(median empty 1)
r10k_cpu=$(median r10k 1)
r100k_cpu=$(median r100k 1)
remind_cpu=$(median remind 1)
empty_mem=$(median empty 2)
r100k_mem=$(median r100k 2)
remind_mem=$(median remind 2)

echo
echo "Wall-clock times of the same starts (hyperfine, for reference):"
hyperfine -N --warmup 1 --runs "$runs" --style basic \
    -n "empty list" "$work/empty/tervalo" \
    -n "10 000 reminders" "$work/r10k/tervalo" \
    -n "100 000 reminders" "$work/r100k/tervalo" \
    -n "remind -q, 100 000" "remind -q $work/r100k/reminders.rem" 2>&1 |
    grep -E '^(Benchmark|  Time)' || true

echo
echo "CPU time (median of $runs) and peak memory:"
printf '  %-28s %8.3f s %8s MiB\n' "empty list" "$empty_cpu" "$(awk -v k="$empty_mem" 'BEGIN{printf "%.1f", k/1024}')"
printf '  %-28s %8.3f s\n' "10 000 reminders" "$r10k_cpu"
printf '  %-28s %8.3f s %8s MiB\n' "100 000 reminders" "$r100k_cpu" "$(awk -v k="$r100k_mem" 'BEGIN{printf "%.1f", k/1024}')"
printf '  %-28s %8.3f s %8s MiB\n' "remind -q, 100 000 dates" "$remind_cpu" "$(awk -v k="$remind_mem" 'BEGIN{printf "%.1f", k/1024}')"

verdict() { # value limit -> "met" / "NOT met"
    awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "met" : "NOT met") }'
}
linear=$(awk -v a="$empty_cpu" -v b="$r10k_cpu" -v c="$r100k_cpu" \
    'BEGIN { d = b - a; if (d <= 0) d = 0.001; printf "%.2f", (c - a) / d }')
versus_remind=$(awk -v a="$empty_cpu" -v c="$r100k_cpu" -v r="$remind_cpu" \
    'BEGIN { if (r <= 0) r = 0.001; printf "%.2f", (c - a) / r }')
extra_mem=$(awk -v a="$empty_mem" -v c="$r100k_mem" 'BEGIN { printf "%.1f", (c - a) / 1024 }')
per_reminder=$(awk -v a="$empty_mem" -v c="$r100k_mem" 'BEGIN { printf "%d", (c - a) * 1024 / 100000 }')

echo
# The repetitions of all cases run in a shuffled order, so that a busy spell of the machine falls on
# both sides of a comparison alike.
echo "Grid sort against std::sort of the same keys (medians of 9 shuffled repetitions):"
build/release/sort_benchmark --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | grep '_median"' >"$work/sort.csv"
sort_rows=$(awk -F, '
    { split($1, part, "/"); kind = part[1]; sub(/^"/, "", kind); key = part[2] "/" part[3]
      sub(/_median"$/, "", key); t[kind, key] = $3; keys[key] = 1 }
    END { for (k in keys) printf "%s %.3f %.3f %.2f\n", k, t["SortGrid", k], t["StdSort", k],
                                   t["SortGrid", k] / t["StdSort", k] }' "$work/sort.csv" | sort -t/ -k1,1 -k2n)
worst_sort=$(echo "$sort_rows" | awk '{ if ($4 > m) m = $4 } END { printf "%.2f", m }')
echo "$sort_rows" | awk '{ printf "  %-16s SortGrid %9.3f ms   std::sort %9.3f ms   ratio %s\n", $1, $2, $3, $4 }'

echo
echo "| Goal | Measured | Limit | Result |"
echo "|---|---|---|---|"
echo "| 100 000 over empty / 10 000 over empty (CPU) | $linear x | 11 x | $(verdict "$linear" 11) |"
echo "| 100 000 over empty / remind -q on 100 000 (CPU) | $versus_remind x | 5 x | $(verdict "$versus_remind" 5) |"
echo "| Peak memory, 100 000 over empty | $extra_mem MiB ($per_reminder bytes a reminder) | 30 MiB | $(verdict "$extra_mem" 30) |"
echo "| SortGrid / std::sort, worst key and size | $worst_sort x | 1.2 x | $(verdict "$worst_sort" 1.2) |"
