#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds (default 60) on its
# corpus (build/fuzz/corpus, started from fuzz/corpus). Prints each target's executions and
# findings; a finding's input is kept in build/fuzz/findings. Exits 1 when anything was found.
# FUZZ_TARGETS="VCardCalendar" runs only the targets it names.
set -eu
seconds="${1:-60}"
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTERVALO_FUZZ=ON -DTERVALO_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target fuzz_targets -j "$(nproc)"
status=0
for target in ${FUZZ_TARGETS:-ReminderLoader IniDocument DateText IntegerText LegacyText VCardCalendar}; do
    corpus="build/fuzz/corpus/$target"
    findings="build/fuzz/findings/$target"
    log="build/fuzz/$target.log"
    mkdir -p "$corpus" "$findings"
    if "build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        result="nothing found"
    else
        result="FOUND A FAULT: see $log and $findings"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$target: ${runs:-unknown} executions in ${seconds} s, $result"
done
exit "$status"
