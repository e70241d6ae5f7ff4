#!/bin/sh
# Kills the program's file rewrites KILLS times in all (default 1000) at random moments, spread
# over a settings write, the reminder file's rewrite for a deletion, a category deletion (its
# reminders moved to "All" in one rewrite of the list, then its key removed from the settings),
# the legacy file's conversion (also on a disk that fills up in the middle of it, followed by the
# next start's conversion) and a contact import, and checks after each kill and the next
# start's clean-up that every file is whole and holds its old or its new content (for the
# category deletion: never some of its reminders moved and others not).
set -eu
kills="${1:-1000}"
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERVALO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target logic_tests -j "$(nproc)"
TERVALO_KILLS="$kills" build/release/tests/logic_tests --gtest_filter='EachRewrite/RewriteKillTest.*'
