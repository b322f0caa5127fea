#!/bin/sh
# What the desktop game costs while it waits at the bet panel: starts the real binary with a
# fresh data folder, lets it reach the bet panel (the splash takes 2 s; the panel opens with the
# table and stays until the player plays), then measures over a window of wall time.
#   bench/desktop/idle-probe.sh BUILD_DIR [WAIT_SECONDS [MEASURE_SECONDS]]
# Prints CPU seconds per wall second, resident memory (now and at its peak) and presents per
# second (each whole second of the window, so a stall shows). The video driver is the caller's
# SDL_VIDEODRIVER, offscreen when unset; the window is 1280 x 720.
set -eu
build=${1:?usage: idle-probe.sh BUILD_DIR [WAIT_SECONDS [MEASURE_SECONDS]]}
wait_s=${2:-15}
measure_s=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }; rm -rf "$work"' EXIT

cc -O2 -shared -fPIC -o "$work/present-counter.so" "$here/PresentCounter.c" -ldl
mkdir -p "$work/data"
XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  OKEY_PROBE_PRESENTS="$work/presents" LD_PRELOAD="$work/present-counter.so" \
  "$build/okey" --window 1280x720 >"$work/out" 2>&1 &
pid=$!

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }  # user + system, in clock ticks
sleep "$wait_s"
kill -0 "$pid" 2>/dev/null || { echo "the game ended early:" >&2; cat "$work/out" >&2; exit 1; }
start_cpu=$(cpu)
start_wall=$(date +%s.%N)
start_line=$(tail -n 1 "$work/presents")
sleep "$measure_s"
end_cpu=$(cpu)
end_wall=$(date +%s.%N)
end_line=$(tail -n 1 "$work/presents")
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")

echo "$start_cpu $end_cpu $start_wall $end_wall $ticks $rss $hwm" | awk '{
  printf "cpu: %.1f %% of one core\n", 100 * ($2 - $1) / $5 / ($4 - $3)
  printf "resident: %.1f MB (peak %.1f MB)\n", $6 / 1024, $7 / 1024 }'
echo "$start_line $end_line" | awk '{ printf "presents: %.1f a second\n", ($4 - $2) / ($3 - $1) }'
awk -v from="${start_line%% *}" -v to="${end_line%% *}" '
  $1 >= from && $1 <= to { if (seen) { n = $2 - last; if (!min || n < min) min = n; if (n > max) max = n } last = $2; seen = 1 }
  END { printf "presents in each second: %d to %d\n", min, max }' "$work/presents"
