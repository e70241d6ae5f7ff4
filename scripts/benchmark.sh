#!/bin/sh
# Measures Tervalo with large reminder lists, side by side with `remind -q` checking the same
# yearly dates and with a bare Qt window, and prints a table of the goals each figure has to meet:
#   1. `--upcoming=0` with 100 000 and 1 000 000 reminders: at most 0.5 times the CPU of
#      `remind -q` on the same dates; at most 1.5 times (100 000) and 2 times (1 000 000) the CPU of
#      the bare reader (bench/bare_reader.cpp, the least a program can do with the same file); and
#      a peak memory that does not grow with the list;
#   2. a check-and-exit start with 100 000 reminders: its CPU above the empty list's start at most
#      1 times `remind -q`'s whole run; with 1 000 000, at most 11 times the 100 000 figure;
#   3. at most 64 bytes of peak memory a reminder above the empty list's start, at 100 000 and at
#      1 000 000;
#   4. the empty list's check-and-exit start at most 1.05 times the bare Qt window, built here,
#      that shows a table and quits at its first show;
#   5. with 100 000 rows: a click on the "Name" header at most 20 ms CPU, a change of the filter to
#      "All" at most 30 ms (the list sorted by the month-day key as after the start, and sorted by
#      name), and the grid sort at most 1.2 times std::sort of the same keys.
#   6. `--import-vcard` of 100 000 contacts into an empty list at most 10 times the CPU of 12 500,
#      and at most 1.5 s of CPU, the first time and again (when it adds nothing);
#   7. `--export-ical` of 100 000 reminders at most 2 times the bare reader's CPU on the same list
#      plus that of `cp` writing a copy of the calendar it wrote.
# Every measured start does all of a real start's work: it loads the whole list, checks every
# reminder for today's alert (none falls on today, so no box waits for a person), sorts the table
# by the month-day key and shows the window before it closes. Each round runs every case once, in
# turn, under a private X server; times are CPU seconds (user + system) of the process. A ratio
# is the median of the ratios of the same round (paired), a figure the median of the rounds.
#
#   scripts/benchmark.sh [RUNS]          (11 rounds by default; BENCH_BUILD=dir builds there)
set -eu
cd "$(dirname "$0")/.."
runs="${1:-${RUNS:-11}}"
sh scripts/install-deps.sh remind hyperfine xvfb xauth

build="${BENCH_BUILD:-build/bench}"
launcher=""
if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTERVALO_BENCHMARKS=ON $launcher >/dev/null
cmake --build "$build" --target tervalo sort_benchmark reminder_lists bare_reader bare_window window_actions \
    -j "$(nproc)" >/dev/null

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
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    TERVALO_TEST_LOCK_FOLDER="$work/runtime"

# A folder of its own per list: the program keeps its files beside itself.
make_list() {
    name=$1 count=$2 program=$3 check_and_exit=$4
    mkdir -p "$work/$name"
    cp "$build/$program" "$work/$name/$program"
    printf '[Preferences]\nCheckAndExit=%s\nSortPrefer=2\n' "$check_and_exit" >"$work/$name/Tervalo.INI"
    "$build/reminder_lists" "$count" "$work/$name/Tervalo.DAT" "$work/$name/reminders.rem"
}
echo "Writing the lists ..."
make_list empty 0 tervalo 1
make_list r100k 100000 tervalo 1
make_list r1m 1000000 tervalo 1
make_list actions 100000 window_actions 0
# Address books of 12 500 and 100 000 contacts with a birthday each, for the contact import.
/usr/bin/python3 - "$work" <<'EOF'
import sys
for count in (12500, 100000):
    with open("%s/contacts%d.vcf" % (sys.argv[1], count), "w") as cards:
        for i in range(count):
            cards.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact %d\r\nBDAY:%04d-%02d-%02d\r\n"
                        "END:VCARD\r\n" % (i, 1930 + i % 90, 1 + i % 12, 1 + i % 28))
EOF

echo "Measuring $runs rounds of: bare Qt window; check-and-exit with an empty list, 100 000 and"
echo "1 000 000 reminders; --upcoming=0 and remind -q on 100 000 and 1 000 000 ..."
python3 - "$runs" "$work" "$build/bare_window" "$build/bare_reader" <<'EOF' >"$work/rounds"
import datetime, os, shutil, sys
runs, work, bare, reader = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
today = datetime.date.today()

def measure(argv, allowed=(0,)):
    """CPU seconds and peak KiB of one run, from the child's own resource use."""
    child = os.fork()
    if child == 0:
        quiet = os.open(os.devnull, os.O_WRONLY)
        os.dup2(quiet, 1)
        os.dup2(quiet, 2)
        os.execvp(argv[0], argv)
    _, status, usage = os.wait4(child, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) not in allowed:
        sys.exit("run failed: " + " ".join(argv))
    if os.path.exists(os.path.join(os.path.dirname(argv[0]), "Tervalo.BAK")):
        sys.exit("unexpected backup beside " + argv[0])
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss

cases = [
    ("bare", [bare]),
    ("empty", [work + "/empty/tervalo"]),
    ("start100k", [work + "/r100k/tervalo"]),
    ("start1m", [work + "/r1m/tervalo"]),
    ("upcoming100k", [work + "/r100k/tervalo", "--upcoming=0"]),
    ("upcoming1m", [work + "/r1m/tervalo", "--upcoming=0"]),
    ("remind100k", ["remind", "-q", work + "/r100k/reminders.rem"]),
    ("remind1m", ["remind", "-q", work + "/r1m/reminders.rem"]),
    ("reader100k", [reader, work + "/r100k/Tervalo.DAT", str(today.day), str(today.month)]),
    ("reader1m", [reader, work + "/r1m/Tervalo.DAT", str(today.day), str(today.month)]),
    ("export100k", [work + "/r100k/tervalo", "--export-ical=" + work + "/r100k.ics"]),
    ("copy100k", ["cp", work + "/r100k.ics", work + "/r100k-copy.ics"]),
]

def import_into_new_list(count, again):
    """Imports an address book into an empty list; with again, a second time, which adds nothing."""
    folder = work + "/import"
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    shutil.copy(work + "/empty/tervalo", folder)
    argv = [folder + "/tervalo", "--import-vcard=%s/contacts%d.vcf" % (work, count)]
    cpu, kib = measure(argv)
    if again:
        cpu, kib = measure(argv, (0, 1))
    return cpu, kib

# One warm-up round, not counted. Its check-and-exit starts pin each list's date format, as a first
# start does, so that --upcoming answers from the program file alone, without the window library.
for name, argv in cases:
    measure(argv, (0, 1))
for _ in range(runs):
    for name, argv in cases:
        cpu, kib = measure(argv, (0, 1))
        print(name, "%.6f" % cpu, kib)
    for count in (12500, 100000):
        for again in (False, True):
            cpu, kib = import_into_new_list(count, again)
            print("import%d%s" % (count, "again" if again else ""), "%.6f" % cpu, kib)
EOF

echo "Timing the window's actions with 100 000 rows ..."
"$work/actions/window_actions" "$runs" >"$work/actions.out" 2>/dev/null

# The repetitions of all cases run in a shuffled order, so that a busy spell of the machine falls on
# both sides of a comparison alike.
echo "Timing the grid sort against std::sort of the same keys ..."
"$build/sort_benchmark" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null | grep '_median"' >"$work/sort.csv"

python3 - "$work" <<'EOF'
import statistics, sys
from collections import defaultdict
work = sys.argv[1]
cpu, mem = defaultdict(list), defaultdict(list)
for line in open(work + "/rounds"):
    name, seconds, kib = line.split()
    cpu[name].append(float(seconds))
    mem[name].append(int(kib))
med = statistics.median
def paired(f):
    return med([f(i) for i in range(len(cpu["bare"]))])
def c(name, i):
    return cpu[name][i]
def above_empty(name, i):
    return max(c(name, i) - c("empty", i), 1e-6)

print("\nCPU time and peak memory (medians of %d rounds):" % len(cpu["bare"]))
labels = [("bare", "bare Qt window"), ("empty", "check-and-exit, empty list"),
          ("start100k", "check-and-exit, 100 000"), ("start1m", "check-and-exit, 1 000 000"),
          ("upcoming100k", "--upcoming=0, 100 000"), ("upcoming1m", "--upcoming=0, 1 000 000"),
          ("remind100k", "remind -q, 100 000"), ("remind1m", "remind -q, 1 000 000"),
          ("reader100k", "bare reader, 100 000"), ("reader1m", "bare reader, 1 000 000"),
          ("export100k", "--export-ical, 100 000"), ("copy100k", "cp of that calendar"),
          ("import12500", "--import-vcard, 12 500"), ("import100000", "--import-vcard, 100 000"),
          ("import100000again", "the same import again")]
for name, label in labels:
    print("  %-30s %8.3f s %8.1f MiB" % (label, med(cpu[name]), med(mem[name]) / 1024))

actions = defaultdict(list)
for line in open(work + "/actions.out"):
    name, ms = line.split()
    actions[name].append(float(ms))
print("\nWindow actions with 100 000 rows (CPU ms; first run, median of all %d):"
      % len(actions["header-sort-name"]))
for name in ("filter-all", "header-sort-name", "filter-all-by-name", "delete"):
    print("  %-20s first %8.1f   median %8.1f" % (name, actions[name][0], med(actions[name])))

sort_rows = []
for line in open(work + "/sort.csv"):
    fields = line.split(",")
    kind, key, size = fields[0].strip('"').replace("_median", "").split("/")
    sort_rows.append((kind, key + "/" + size, float(fields[2])))
times = {(kind, key): t for kind, key, t in sort_rows}
keys = sorted({key for _, key, _ in sort_rows}, key=lambda k: (k.split("/")[0], int(k.split("/")[1])))
print("\nGrid sort against std::sort of the same keys (medians of 9 shuffled repetitions):")
worst_sort = 0.0
for key in keys:
    grid, std = times[("SortGrid", key)], times[("StdSort", key)]
    worst_sort = max(worst_sort, grid / std)
    print("  %-16s SortGrid %9.3f ms   std::sort %9.3f ms   ratio %.2f" % (key, grid, std, grid / std))

def row(goal, measured, limit, ok):
    print("| %s | %s | %s | %s |" % (goal, measured, limit, "met" if ok else "NOT met"))

up100k = paired(lambda i: c("upcoming100k", i) / c("remind100k", i))
up1m = paired(lambda i: c("upcoming1m", i) / c("remind1m", i))
up_growth = (med(mem["upcoming1m"]) - med(mem["upcoming100k"])) / 1024
start_vs_remind = paired(lambda i: above_empty("start100k", i) / c("remind100k", i))
start_linear = paired(lambda i: above_empty("start1m", i) / above_empty("start100k", i))
per100k = (med(mem["start100k"]) - med(mem["empty"])) * 1024 / 100000
per1m = (med(mem["start1m"]) - med(mem["empty"])) * 1024 / 1000000
empty_vs_bare = paired(lambda i: c("empty", i) / c("bare", i))
header = med(actions["header-sort-name"])
header_first = actions["header-sort-name"][0]
filter_all = med(actions["filter-all"])
filter_all_by_name = med(actions["filter-all-by-name"])
up_reader100k = paired(lambda i: c("upcoming100k", i) / c("reader100k", i))
up_reader1m = paired(lambda i: c("upcoming1m", i) / c("reader1m", i))
export_vs_yardstick = paired(lambda i: c("export100k", i) / (c("reader100k", i) + c("copy100k", i)))
import_growth = paired(lambda i: c("import100000", i) / c("import12500", i))
import100k = med(cpu["import100000"])
import_again = med(cpu["import100000again"])
print("\n| Goal | Measured | Limit | Result |")
print("|---|---|---|---|")
row("1. --upcoming=0 / remind -q, 100 000 (CPU)", "%.2f x" % up100k, "0.5 x", up100k <= 0.5)
row("1. --upcoming=0 / remind -q, 1 000 000 (CPU)", "%.2f x" % up1m, "0.5 x", up1m <= 0.5)
row("1. --upcoming=0 / bare reader, 100 000 (CPU)", "%.2f x" % up_reader100k, "1.5 x",
    up_reader100k <= 1.5)
row("1. --upcoming=0 / bare reader, 1 000 000 (CPU)", "%.2f x" % up_reader1m, "2.0 x",
    up_reader1m <= 2.0)
row("6. --import-vcard 100 000 / 12 500 contacts (CPU)", "%.1f x" % import_growth, "10 x",
    import_growth <= 10)
row("6. --import-vcard 100 000 contacts (CPU)", "%.2f s" % import100k, "1.5 s", import100k <= 1.5)
row("6. the same import again, adding nothing (CPU)", "%.2f s" % import_again, "1.5 s",
    import_again <= 1.5)
row("7. --export-ical 100 000 / (bare reader + cp of the calendar) (CPU)",
    "%.2f x" % export_vs_yardstick, "2 x", export_vs_yardstick <= 2)
row("1. --upcoming=0 peak memory, 1 000 000 over 100 000", "%.1f MiB" % up_growth,
    "does not grow (< 1 MiB)", up_growth < 1)
row("2. check-and-exit 100 000 over empty / remind -q, 100 000 (CPU)", "%.2f x" % start_vs_remind,
    "1 x", start_vs_remind <= 1)
row("2. check-and-exit 1 000 000 over empty / 100 000 over empty (CPU)", "%.2f x" % start_linear,
    "11 x", start_linear <= 11)
row("3. peak memory a reminder above the empty start, 100 000", "%.0f bytes" % per100k,
    "64 bytes", per100k <= 64)
row("3. peak memory a reminder above the empty start, 1 000 000", "%.0f bytes" % per1m,
    "64 bytes", per1m <= 64)
row("4. empty check-and-exit / bare Qt window (CPU)", "%.2f x" % empty_vs_bare, "1.05 x",
    empty_vs_bare <= 1.05)
row("5. header click sort by Name, 100 000 rows (CPU, median; first %.1f ms)" % header_first,
    "%.1f ms" % header, "20 ms", header <= 20)
row("5. filter change to All, 100 000 rows sorted by month (CPU, median)", "%.1f ms" % filter_all,
    "30 ms", filter_all <= 30)
row("5. filter change to All, 100 000 rows sorted by name (CPU, median)",
    "%.1f ms" % filter_all_by_name, "30 ms", filter_all_by_name <= 30)
row("5. SortGrid / std::sort, worst key and size", "%.2f x" % worst_sort, "1.2 x", worst_sort <= 1.2)
EOF
