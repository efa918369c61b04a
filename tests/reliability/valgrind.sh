#!/usr/bin/env bash
# valgrind's memcheck over one headless session of the game, from start-up
# through the menus, play, loading and saving to the quit. Fails on any
# memory error and on memory definitely lost.
#
#   tests/reliability/valgrind.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: tests/reliability/valgrind.sh BUILD_DIR}"
program="$build/tests/steine_test_reliability"
[ -x "$program" ] || { echo "no $program: build the tests first" >&2; exit 2; }
log="$build/valgrind-session.log"
# The soak test in the same program replaces operator new and delete to count
# allocations; valgrind pairs its malloc with its own delete and would call
# every such pair mismatched, so mismatch reports are off.
if valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-mismatched-frees=no \
        --errors-for-leak-kinds=definite --track-origins=yes --log-file="$log" \
        "$program" --gtest_filter='WholeSession.*' >/dev/null; then
    echo "valgrind: one whole session, $(grep -o 'ERROR SUMMARY: [0-9]* errors' "$log");" \
        "$(grep -o 'definitely lost: [0-9,]* bytes' "$log" || echo 'no leaks possible')"
else
    echo "valgrind: FAILED, see $log"
    tail -n 40 "$log"
    exit 1
fi
