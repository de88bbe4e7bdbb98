#!/bin/sh
# The CPU an inactive game costs: starts the game on the real clock, lets it reach the field,
# deactivates it by script (4 frames a second from then on) and reads the process's CPU time
# over the next SECONDS seconds. Prints the share of one core.
#   bench/idle_cpu.sh GAME [SECONDS] [--headless | window]
# A window needs a display (e.g. under xvfb-run).
set -eu
game=$1
seconds=${2:-10}
mode=${3:---headless}
scratch=$(mktemp -d /tmp/fletchwyn-idle.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
printf '150 deactivate\n' >"$scratch/input"
set -- --seed 3 --data-dir "$scratch/data" --input "$scratch/input"
[ "$mode" = "--headless" ] && set -- --headless "$@"
"$game" "$@" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 6
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
echo "$before $after $hz $seconds" | awk '{printf "%.2f %% of a core over %d s\n", 100 * ($2 - $1) / $3 / $4, $4}'
