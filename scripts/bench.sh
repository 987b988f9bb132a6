#!/usr/bin/env bash
# The performance figures, all measured side by side in one run on this machine, printed as
# markdown tables and written to docs/bench-figures.md (or the file given as $1), the tables
# the performance page (docs/performance.md) takes its figures from:
#   1. CPU per action of the portable core on the exchange-screen model (Google Benchmark);
#   2. whole F10 and F11 actions under Wine against the practice screen, split into the
#      presses, the pixel reads, the window lookup with its device context, and the rest;
#   3. Varnhold.exe's CPU time over a stretch of idle time (60 s; VARNHOLD_IDLE_SECONDS), and
#      its memory at start, after 20 actions on smoothed pictures and at its peak;
#   4. the size of each Varnhold.exe.
# Runs on its own Xvfb and Wine prefix. VARNHOLD_BUILD picks the build tree (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}
out=${1:-$root/docs/bench-figures.md}
idle_seconds=${VARNHOLD_IDLE_SECONDS:-60}
repeats=${VARNHOLD_BENCH_REPEATS:-30}

[ -x "$root/scripts/setup.sh" ] && "$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build" >/dev/null

win=$build/win64
run=$root/scripts/wine-run
probe=$win/tests/wine/PracticeProbe.exe
positions=$root/practice/positions
title="Heroes of Might and Magic III"
tmp=$(mktemp -d)

# shellcheck source=xwine-env.sh
source "$root/scripts/xwine-env.sh"
# shellcheck source=waits.sh
source "$root/scripts/waits.sh"
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  xwine_stop
  rm -rf "$tmp"
}
trap finish EXIT
xwine_start_xvfb
xwine_start_prefix "${VARNHOLD_PREFIX:-$build/wineprefix-bench}"
xwine_keep_server

echo "Measuring; this takes a minute or two (idle CPU alone ${idle_seconds} s)." >&2

# 1. The portable core on the model.
"$build/native/bench/varnhold_bench" --benchmark_color=false >"$tmp/core.txt" 2>/dev/null

# 2. Whole actions against the practice screen, and their parts on their own.
"$run" "$win/practice/PracticeScreen.exe" "Z:$positions/full-equipment.txt" >/dev/null 2>&1 &
pids+=($!)
"$run" "$probe" pixels "Z:$positions/full-equipment.txt" 30 >/dev/null
"$run" "$win/bench/ActionTiming.exe" parts "Z:$positions/single-stacks.txt" 500 | tr -d '\r' >"$tmp/parts.txt"
timing() {  # <name> <position> <hotkey> <most reads from the window> <design presses>
  "$run" "$win/bench/ActionTiming.exe" action "Z:$positions/$2" "$3" "$repeats" | tr -d '\r' >"$tmp/action.txt"
  echo "$1|$4|$5|$(tr '\n' ' ' <"$tmp/action.txt")" >>"$tmp/actions.txt"
}
# At most: F10 the signature strip, the army strip and one look at the first pair it pressed,
# to see it taken; F11 the signature strip, the equipment once before the first press (its
# rows that hold probes, in seven bands), then each group read after a press on its own
# (groups 2 to 17 here, as group 1 presses; the look at group 1 goes with group 2's read).
# A picture that shows a press late costs more.
timing "F10, light army (one stack a side)" single-stacks.txt 1 3 2
timing "F10, full armies, two same-creature pairs" full-armies-same-pairs.txt 1 3 22
timing "F11, full equipment and three marker items" full-equipment.txt 2 24 48
# The gathers on everything one hero has (the creature gathers read as F10 does, the artifact
# gathers as F11), and both swaps on full equipment, which reads as F10 and then F11 do.
timing "F6, all creatures to the left hero (six stacks move)" one-sided-right.txt 3 3 12
timing "F7, all creatures to the right hero (six stacks move)" one-sided.txt 4 3 12
timing "F8, all artifacts to the left hero (every item moves)" one-sided-right.txt 5 24 32
timing "F9, all artifacts to the right hero (every item moves)" one-sided.txt 6 24 32
timing "F2, both swaps, full equipment" full-equipment.txt 7 33 50
"$run" "$probe" close "$title" 20 >/dev/null || true

# The keyboard hook's decision at 1600 x 1200 with the screen fitted (found through a scaled
# placement) and on another screen of the game (every placement tried, then the screen copy,
# since the game is in front): shown sharp, then smoothed by the wrapper's filters and read
# through them.
decide() {  # <name>
  "$run" "$win/bench/ActionTiming.exe" decide "$repeats" | tr -d '\r' >"$tmp/decide.txt"
  echo "$1|$(tr '\n' ' ' <"$tmp/decide.txt")" >>"$tmp/decisions.txt"
}
for filter in sharp --smooth --bilinear; do
  case $filter in
    sharp) shown= ;;
    --smooth) shown=", smoothed by Catmull-Rom" ;;
    --bilinear) shown=", smoothed bilinearly" ;;
  esac
  big=(--client 1600x1200 --scale fit)
  [ "$filter" = sharp ] || big+=("$filter")
  "$run" "$win/practice/PracticeScreen.exe" "${big[@]}" "Z:$positions/full-equipment.txt" >/dev/null 2>&1 &
  screen_pid=$!
  pids+=("$screen_pid")
  # A smoothed picture may keep a probe the decision does not need unread (an army's colour
  # too close to a neighbouring level): for it the screen's window is waited for, and the
  # decision's own "found" column tells whether the exchange screen was seen.
  if [ "$filter" = sharp ]; then
    "$run" "$probe" "${big[@]}" pixels "Z:$positions/full-equipment.txt" 60 >/dev/null
  else
    "$run" "$probe" window "$title" 60 >/dev/null
  fi
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$screen_pid" --name . | head -n1)"
  "$run" "$probe" foreground 10 >/dev/null || true
  decide "1600 x 1200, the exchange screen fitted$shown"
  "$run" "$probe" "${big[@]}" load "Z:$positions/other-screen.txt" >/dev/null
  decide "1600 x 1200, another screen of the game fitted$shown, the game in front"
  "$run" "$probe" close "$title" 20 >/dev/null || true
done

# 3. The resident program, from the kernel's own accounting of its process (under Wine the
# process is the Windows program's): idle CPU, and memory. What Varnhold tells the player goes
# to a stand-in notification area, up before Varnhold starts: the tooltip it sets at the end of
# each action says when the action is over.
tray_log=$tmp/tray.txt
"$run" "$probe" tray "Z:$tray_log" 3600 >/dev/null 2>&1 &
pids+=($!)
wait_line "$tray_log" '^ready' 30 || echo "the stand-in notification area did not start" >&2
printf '800\r\n0\r\n1\r\n' >"$WINEPREFIX/drive_c/windows/Varnhold.ini"
"$run" "$win/Varnhold.exe" >/dev/null 2>&1 &
varnhold=$!
pids+=("$varnhold")
idle="not measured (Varnhold.exe did not take its hotkeys)"
memory_start="not measured"
memory_after="not measured"
memory_peak="not measured"
actions_done=0

# memory: Varnhold.exe's memory now: its working set (resident memory, VmRSS, which Wine
# gives Windows as the working set) and its private memory (anonymous memory resident or
# swapped out, RssAnon + VmSwap: the heap, the stacks and the bitmaps, none of it shared
# with other processes), in MiB.
memory() {
  [ -r "/proc/$varnhold/status" ] || { echo "not measured (Varnhold.exe has ended)"; return 0; }
  awk '/^VmRSS:/ { rss = $2 } /^(RssAnon|VmSwap):/ { own += $2 }
    END { printf "%.1f MiB working set, %.1f MiB private", rss / 1024, own / 1024 }' "/proc/$varnhold/status"
}
# peak_memory: the most working set Varnhold.exe has had since it started (VmHWM), in MiB.
peak_memory() {
  [ -r "/proc/$varnhold/status" ] || { echo "not measured (Varnhold.exe has ended)"; return 0; }
  awk '/^VmHWM:/ { printf "%.1f MiB working set", $2 / 1024 }' "/proc/$varnhold/status"
}
# smoothed_actions COUNT OPTIONS...: a practice screen with OPTIONS showing demo.txt (armies
# and equipment on both sides), and COUNT actions on it, F10 and F11 by turns, each a real key
# pressed with the screen in front once the action before has told its outcome; counted in
# actions_done. A key that brings no outcome within 60 s ends the run.
smoothed_actions() {
  local count=$1 screen_pid window key told i
  shift
  "$run" "$win/practice/PracticeScreen.exe" "$@" "Z:$positions/demo.txt" >/dev/null 2>&1 &
  screen_pid=$!
  pids+=("$screen_pid")
  if "$run" "$probe" "$@" pixels "Z:$positions/demo.txt" 60 >/dev/null; then
    window=$(xdotool search --onlyvisible --pid "$screen_pid" --name "^$title\$" | head -n1)
    for i in $(seq "$count"); do
      key=F10
      [ $((i % 2)) -eq 0 ] && key=F11
      told=$(grep -c '^tip ' "$tray_log" || true)
      focus_window "$title" "$probe" "$run" "$window" || break
      xdotool key "$key"
      wait_until 60 eval '[ "$(grep -c "^tip " "$tray_log")" -gt "$told" ]' || break
      actions_done=$((actions_done + 1))
    done
  fi
  "$run" "$probe" close "$title" 20 >/dev/null || true
}

# keys_during_solving: the delay a key typed into another program sees while an action solves
# its colours. A practice screen fitted to 1440 x 1080 (1.8) and smoothed by Catmull-Rom, which
# throws its presses away (so it draws nothing after them), another program beside it with the
# keyboard; for each of ten positions in turn (a picture new to Varnhold each time), the
# position is shown, F2 is posted to Varnhold (both swaps: every colour solved before the
# first click) and ten keys are typed into the other program at once. A key counts when it was
# typed before that action's first click reached the practice screen, that is while the action
# solved; its wait is from the keyboard to the other program's window procedure. For
# comparison, ten keys are typed the same way with no action under way, Varnhold's hook
# watching them all the same (idle.txt).
keys_during_solving() {
  local state=$tmp/solving-state.txt other=$tmp/other.txt told position first first_of mark
  local shown=(--client 1440x1080 --scale fit --smooth)
  "$run" "$win/practice/PracticeScreen.exe" "${shown[@]}" --ignore-presses \
    "Z:$positions/full-equipment.txt" "Z:$state" >/dev/null 2>&1 &
  pids+=($!)
  "$run" "$probe" keys "Another program" 1460 >"$other" 2>&1 &
  pids+=($!)
  "$run" "$probe" "${shown[@]}" pixels "Z:$positions/full-equipment.txt" 60 >/dev/null &&
    wait_line "$other" '^ready' 30 && focus_window "Another program" "$probe" "$run" || return 0
  : >"$tmp/solving.txt"
  mark=$(wc -l <"$other")
  xdotool key --delay 5 a a a a a a a a a a
  wait_until 20 eval '[ "$(tail -n +"$((mark + 1))" "$other" | grep -c "^waited ")" -ge 10 ]'
  tail -n +"$((mark + 1))" "$other" | tr -d '\r' | awk '/^waited / { print $2 }' >"$tmp/idle-keys.txt"
  for position in demo full-equipment full-armies gather marker-items one-sided one-sided-right \
      uneven-armies every-artifact-group full-armies-same-pairs; do
    "$run" "$probe" "${shown[@]}" load "Z:$positions/$position.txt" >/dev/null 2>&1 || break
    told=$(grep -c '^tip ' "$tray_log" || true)
    "$run" "$probe" state >/dev/null 2>&1
    first_of=$(($(sed -n 's/^# press ticks: *//p' "$state" | wc -w) + 1))
    mark=$(wc -l <"$other")
    "$run" "$probe" hotkey 7 >/dev/null 2>&1 || break
    xdotool key --delay 5 a a a a a a a a a a
    wait_until 60 eval '[ "$(grep -c "^tip " "$tray_log")" -gt "$told" ]' || break
    "$run" "$probe" state >/dev/null 2>&1
    first=$(sed -n 's/^# press ticks: *//p' "$state" | tr ' ' '\n' | sed -n "${first_of}p")
    [ -n "$first" ] || continue
    tail -n +"$((mark + 1))" "$other" | tr -d '\r' |
      awk -v first="$first" '/^waited / && $4 - $2 < first { print $2 }' >>"$tmp/solving.txt"
  done
  "$run" "$probe" close "Another program" 20 >/dev/null || true
  "$run" "$probe" close "$title" 20 >/dev/null || true
}
keys_solving="not measured"

if varnhold_ready "$probe" "$run" "$tmp/ready.txt"; then
  memory_start=$(memory)
  ticks() { awk '{print $14 + $15}' "/proc/$varnhold/stat"; }
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$idle_seconds"
  after=$(ticks)
  idle=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$idle_seconds" \
    'BEGIN { printf "%.0f ms of CPU in %d s (%.3f %% of one core; clock tick %.0f ms)", t * 1000 / hz, s, t * 100 / hz / s, 1000 / hz }')
  # The cache of solved windows fills with the systems of both filters at two factors.
  smoothed_actions 10 --client 1600x1200 --scale fit --smooth
  smoothed_actions 10 --client 1800x1350 --scale fit --bilinear
  memory_after=$(memory)
  memory_peak=$(peak_memory)
  keys_during_solving
  key_waits() {  # <file>: "N keys: M ms on average, the slowest S ms"
    awk '{ n++; sum += $1; if ($1 > most) most = $1 }
      END { if (n) printf "%d keys: %.1f ms on average, the slowest %d ms", n, sum / n, most; else print "no keys" }' "$1"
  }
  keys_solving="typed while F2 solved, $(key_waits "$tmp/solving.txt"); with no action under way, $(key_waits "$tmp/idle-keys.txt")"
fi
"$run" "$probe" close Varnhold 20 >/dev/null || true

# 4. Sizes, beside the limit a release is held to.
# shellcheck source=release-rules.sh
source "$root/scripts/release-rules.sh"
size() { [ -f "$1" ] && stat -c %s "$1" || echo 0; }

{
  echo "## Performance figures"
  echo
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) × $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1),"
  echo "$("$root/scripts/wine-run" --version 2>/dev/null || echo Wine), Xvfb; one run of \`scripts/bench.sh\`."
  echo
  echo "### CPU per action of the portable core on the model (Google Benchmark)"
  echo
  echo "| benchmark | CPU time per action | counters |"
  echo "|---|---|---|"
  # Console lines: name, wall time and unit, CPU time and unit, iterations, counters.
  awk '$3 ~ /^(ns|us|ms)$/ && $5 ~ /^(ns|us|ms)$/ {
    cpu = $4 * ($5 == "ns" ? 0.001 : ($5 == "ms" ? 1000 : 1))
    counters = ""
    for (i = 7; i <= NF; ++i) counters = counters (counters == "" ? "" : ", ") $i
    printf "| %s | %.2f µs | %s |\n", $1, cpu, counters }' "$tmp/core.txt"
  echo
  echo "### Whole actions under Wine, from the hotkey's action to the last press handled"
  echo
  echo "The fixed parts, each measured on its own against the practice screen (means of 500 or more):"
  awk '{ v[$1] = $2 } END {
    printf "the pause after a press (`Sleep(0)`, then 1 ms by %s) %.0f µs alone, %.0f µs right after a press (used below); ", v["pause_means"], v["pacing_us"], v["pacing_after_send_us"]
    printf "the round trip of one press sent to the practice screen %.0f µs; ", v["send_us"]
    printf "one `GetPixel` on it %.1f µs; one copy of the army strip %.0f µs, of the equipment area %.0f µs, of its rows that hold probes (in bands, as F11 copies it) %.0f µs; ", v["pixel_us"], v["copy_army_us"], v["copy_equipment_us"], v["copy_equipment_rows_us"]
    printf "window lookup + taking and giving back its device context %.0f µs.\n", v["setup_us"] }' "$tmp/parts.txt"
  echo
  echo "Whole actions: means of $repeats runs after one warm-up run, the practice screen reset to the position before each."
  echo "*Reads* are the calls that fetched pixels from the window (area copies and single reads) against the most"
  echo "the design allows, with the number of colours the action looked at; *inside* is the time the action spent"
  echo "inside the presses, the reads and the lookup. The rest is the program's own work: the whole minus those."
  echo "*Whole ÷ presses* is the whole action against the time inside its presses (each send and its pause)."
  echo
  echo "| action | reads (at most) | colours looked at | presses (design) | whole | presses | reads | lookup | rest | whole ÷ presses |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
  awk -F'|' '
    {
      n = split($4, f, " "); delete v
      for (i = 1; i < n; i += 2) v[f[i]] = f[i + 1]
      whole = v["whole_us"]
      rest = whole - v["inside_presses_us"] - v["inside_reads_us"] - v["inside_setup_us"]
      printf "| %s | %d (%d) %s | %d | %d (%d) %s | %.1f ms | %.1f ms | %.2f ms | %.2f ms | %.3f ms = %.2f %% | %.2f |\n",
        $1, v["system_reads"], $2, (v["system_reads"] <= $2 ? "✓" : "✗"), v["reads"],
        v["presses"], $3, (v["presses"] == $3 ? "✓" : "✗"),
        whole / 1000, v["inside_presses_us"] / 1000, v["inside_reads_us"] / 1000, v["inside_setup_us"] / 1000,
        rest / 1000, rest * 100 / whole, whole / v["inside_presses_us"]
    }' "$tmp/actions.txt"
  echo
  echo "### The keyboard hook's decision under Wine (window lookup and search for the exchange screen)"
  echo
  echo "After one warm-up, means and the slowest of $repeats decisions on the picture of the key"
  echo "before (reads through a filter kept since) and of $repeats on a picture new to the look"
  echo "(every such read solved again)."
  echo
  echo "| practice screen | picture as before | slowest | picture new | slowest | found | from the screen copy | reads per decision |"
  echo "|---|---|---|---|---|---|---|---|"
  awk -F'|' '{
      n = split($2, f, " "); delete v
      for (i = 1; i < n; i += 2) v[f[i]] = f[i + 1]
      printf "| %s | %.2f ms | %.2f ms | %.2f ms | %.2f ms | %s | %s | %d |\n", $1,
        v["decide_us"] / 1000, v["decide_max_us"] / 1000, v["new_us"] / 1000, v["new_max_us"] / 1000,
        (v["found"] ? "yes" : "no"), (v["from_screen"] ? "yes" : "no"), v["system_reads"]
    }' "$tmp/decisions.txt"
  echo
  echo "### Idle cost, memory and size"
  echo
  echo "Memory as the kernel counts Varnhold.exe's process under Wine: the working set is its resident"
  echo "memory (Wine's own libraries included), the private memory its anonymous memory (heap, stacks, bitmaps)."
  echo
  echo "| figure | value |"
  echo "|---|---|"
  echo "| Varnhold.exe idle (hotkeys registered, no key held) | $idle |"
  echo "| Varnhold.exe's memory at start (hotkeys registered) | $memory_start |"
  echo "| ... after $actions_done of 20 actions on smoothed pictures (F10 and F11 by turns, 10 Catmull-Rom at 1600 × 1200, 10 bilinear at 1800 × 1350) | $memory_after |"
  echo "| ... at its peak over the run | $memory_peak |"
  echo "| a key typed into another program while Varnhold solves F2's colours (Catmull-Rom, 1440 × 1080) | $keys_solving |"
  for arch in win64 win32; do
    bytes=$(size "$build/$arch/Varnhold.exe")
    echo "| size of build/$arch/Varnhold.exe (a release may have $((release_exe_limit / 1024)) KiB) | $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1024 }') KiB) |"
  done
} | tee "$out"
echo >&2
echo "Written to $out" >&2
