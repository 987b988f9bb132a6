#!/usr/bin/env bash
# Runs a Wine test row that needs 32-bit programs where this machine runs them; elsewhere the
# row says so in one line and counts as skipped, at once (scripts/machine.sh). The answer is
# the probe's, so a machine that runs 32-bit programs always runs the row.
#   needs-32bit.sh <source-dir> <row> <command...>
source "$1/scripts/machine.sh"
row=$2
shift 2
runs32=$(machine_runs_32bit) || exit 1
machine_row "$row" "$runs32" || exit
exec "$@"
