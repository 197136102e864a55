#!/usr/bin/env bash
# Times lumo on generated designs of growing size and prints, for each size, the speed in lines
# and megabytes per second, the peak memory, the size of the SystemC text it writes, and the time
# Icarus Verilog takes to read the same file (iverilog -t null), when it is installed. For the
# smallest size it also compiles the generated SystemC (g++ -std=c++17 -O0 -c) and prints the
# compiler's CPU time and peak memory.
#
#   bench/run.sh [build-folder]          (default: build-bench, an optimised build)
#
# Environment: SIZES (lines, default "10000 100000 1000000"), STYLES (default "netlist rtl synth
# real"), IVERILOG_LIMIT (seconds iverilog may take per run, default 600),
# REPEAT (runs per size, the fastest counts; default 3, except 1 for whole runs of 1M lines
# and more: the front-end figures are the targets, and one run on a busy machine can be far off).
#
# The style "real" is a real gate-level netlist instead of a generated design: the file NETLIST
# when it is set, else the one that NETLIST_SCRIPT makes (default
# ../shared/bench/make-netlist-1m.sh beside the checkout: 61 renamed copies of a synthesized
# RISC-V core, about 1M lines); without either it is left out with a note. It is translated
# whole on every core the process may use and on one (taskset -c 0), and iverilog -t null reads
# it once in the same run: the table gives both times, their ratio, and the peak memory of both,
# against the input and against each other.
#
# Two tables per style:
#   whole run   build/lumo on the file: every phase, SystemC files included, as a user runs it;
#               us/line relative to the first size shows whether cost grows linearly
#   front end   preprocessing plus parsing alone (lumo_bench_frontend), with the split
#               into its phases; its "us/line" column shows whether cost grows linearly.
# Peak memory is the maximum resident set size reported by /usr/bin/time -v.
set -euo pipefail

BUILD=${1:-build-bench}
SIZES=${SIZES:-"10000 100000 1000000"}
STYLES=${STYLES:-"netlist rtl synth real"}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac

LUMO="$BUILD/lumo"
GEN="$BUILD/bench/lumo_bench_gen"
FRONT="$BUILD/bench/lumo_bench_frontend"
for tool in "$LUMO" "$GEN" "$FRONT"; do
  if [ ! -x "$tool" ]; then
    echo "missing $tool: build it with 'make bench' (or cmake --build $BUILD --target $(basename "$tool"))" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "missing /usr/bin/time: install the Debian package 'time' (make deps)" >&2
  exit 1
fi

WORK="$BUILD/bench-data"
mkdir -p "$WORK"

now_ns() { date +%s%N; }

# peak_kb <time -v output file>
peak_kb() { awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$1"; }

# repeats_for <lines>
repeats_for() {
  if [ -n "${REPEAT:-}" ]; then echo "$REPEAT"; elif [ "$1" -ge 1000000 ]; then echo 1; else echo 3; fi
}

# Runs lumo on the file REPEAT times in a folder of its own, on the processors of the list
# given third (taskset -c), or on all when there is none; prints
# "<seconds> <peak kB> <errors> <bytes of generated SystemC>". The last run's folder stays in
# $WORK/run for the compile measurement.
time_lumo() {
  local file=$1 runs=$2 cpus=${3:-} dir="$WORK/run"
  local best="" peak=0 errors=0 generated=0
  local -a pin=()
  [ -n "$cpus" ] && pin=(taskset -c "$cpus")
  for ((r = 0; r < runs; r++)); do
    rm -rf "$dir" && mkdir -p "$dir" && cp "$file" "$dir/"
    local t0 t1 kb
    t0=$(now_ns)
    (cd "$dir" && "${pin[@]}" /usr/bin/time -v -o "$WORK/time.txt" "$LUMO" "$(basename "$file")" >"$WORK/lumo.log" 2>&1) ||
      true
    t1=$(now_ns)
    kb=$(peak_kb "$WORK/time.txt")
    [ "${kb:-0}" -gt "$peak" ] && peak=$kb
    if [ -z "$best" ] || [ $((t1 - t0)) -lt "$best" ]; then best=$((t1 - t0)); fi
    errors=$(grep -c '^Error' "$WORK/lumo.log" || true)
  done
  generated=$(cat "$dir"/*.h "$dir"/*.cpp 2>/dev/null | wc -c)
  awk -v ns="$best" -v kb="$peak" -v e="$errors" -v g="$generated" 'BEGIN { printf "%.4f %d %d %d\n", ns / 1e9, kb, e, g }'
}

# Times iverilog -t null on the file (the fastest of REPEAT runs); prints the seconds, "-" when
# it is not installed or fails, or ">N" when it takes longer than IVERILOG_LIMIT seconds
# (default 600: Icarus takes far longer than that on some of the 1M-line designs). The peak
# memory of its runs (kB) is left in $WORK/iverilog-peak.txt.
time_iverilog() {
  local file=$1 runs=$2 best="" limit=${IVERILOG_LIMIT:-600} peak=0 kb
  echo 0 >"$WORK/iverilog-peak.txt"
  if ! command -v iverilog >/dev/null; then echo "-"; return; fi
  for ((r = 0; r < runs; r++)); do
    local t0 t1 status=0
    t0=$(now_ns)
    timeout "$limit" /usr/bin/time -v -o "$WORK/iv-time.txt" iverilog -t null -o /dev/null "$file" >/dev/null 2>&1 ||
      status=$?
    [ "$status" -eq 124 ] && { echo ">$limit"; return; }
    [ "$status" -eq 0 ] || { echo "-"; return; }
    t1=$(now_ns)
    kb=$(peak_kb "$WORK/iv-time.txt")
    [ "${kb:-0}" -gt "$peak" ] && peak=$kb && echo "$peak" >"$WORK/iverilog-peak.txt"
    if [ -z "$best" ] || [ $((t1 - t0)) -lt "$best" ]; then best=$((t1 - t0)); fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

# Compiles every generated .cpp of $WORK/run, one after the other, as a user's build would;
# prints "<CPU seconds> <peak kB> <files> <failures>".
compile_generated() {
  local dir="$WORK/run" cpu=0 peak=0 files=0 failed=0
  for f in "$dir"/*.cpp; do
    [ -e "$f" ] || continue
    files=$((files + 1))
    (cd "$dir" && /usr/bin/time -v -o "$WORK/cc.txt" g++ -std=c++17 -O0 -I"$ROOT/runtime" -c "$(basename "$f")" \
      -o /dev/null >"$WORK/cc.log" 2>&1) || failed=$((failed + 1))
    cpu=$(awk -v c="$cpu" -F: '/User time|System time/ { c += $2 } END { print c }' "$WORK/cc.txt")
    local kb
    kb=$(peak_kb "$WORK/cc.txt")
    [ "${kb:-0}" -gt "$peak" ] && peak=$kb
  done
  echo "$cpu $peak $files $failed"
}

# Runs the front-end timer REPEAT times, each in a fresh process (a repeat inside one process
# would reuse the memory of the run before); prints
# "<preprocess> <lex> <parse> <release> <peak kB> <errors>", each time the fastest of the runs.
time_front() {
  local file=$1 runs=$2 dir="$WORK/front"
  rm -rf "$dir" && mkdir -p "$dir" && cp "$file" "$dir/"
  local name
  name=$(basename "$file")
  : >"$WORK/front.txt"
  for ((r = 0; r < runs; r++)); do
    (cd "$dir" && /usr/bin/time -v -o "$WORK/time.txt" "$FRONT" "$name" >/dev/null 2>"$WORK/front1.txt") || true
    cat "$WORK/front1.txt" >>"$WORK/front.txt"
    echo "bench peak $(peak_kb "$WORK/time.txt")" >>"$WORK/front.txt"
  done
  rm -rf "$dir"
  awk '
    $1 == "bench" && $2 == "peak" { if ($3 > kb) kb = $3; next }
    $1 == "bench" && $2 == "errors" { e = $3; next }
    $1 == "bench" { if (!($2 in v) || $3 < v[$2]) v[$2] = $3 }
    END {
      if (!("parse" in v)) { print "failed"; exit }
      printf "%s %s %s %s %d %d\n", v["preprocess"], v["lex"], v["parse"], v["release"], kb, e
    }' "$WORK/front.txt"
}

# The real netlist: NETLIST, or the file NETLIST_SCRIPT makes in $WORK; prints its path, or
# nothing (with a note on stderr) when there is neither.
real_netlist() {
  if [ -n "${NETLIST:-}" ]; then
    [ -f "$NETLIST" ] || { echo "NETLIST=$NETLIST: no such file" >&2; return; }
    (cd "$(dirname "$NETLIST")" && echo "$(pwd)/$(basename "$NETLIST")")
    return
  fi
  local script=${NETLIST_SCRIPT:-$ROOT/../shared/bench/make-netlist-1m.sh}
  if [ ! -f "$script" ]; then
    echo "real: left out, no netlist (set NETLIST=<file>, or NETLIST_SCRIPT=<maker>; $script is missing)" >&2
    return
  fi
  bash "$script" "$WORK/netlist_real.v" >/dev/null && echo "$WORK/netlist_real.v"
}

# The real netlist's table: lumo on every core the process may use and on one, iverilog -t null
# once, in the same run.
real_workload() {
  local file
  file=$(real_netlist)
  [ -n "$file" ] || return 0
  local lines bytes runs iv ivkb all
  lines=$(wc -l <"$file")
  bytes=$(wc -c <"$file")
  runs=${REPEAT:-1}
  all=$(nproc)
  iv=$(time_iverilog "$file" "$runs")
  ivkb=$(cat "$WORK/iverilog-peak.txt")
  echo
  echo "== real: $(basename "$file"), whole run ($LUMO writes every file; iverilog: -t null on the same file)"
  printf '%-7s %9s %8s %8s %9s %7s %8s %7s %9s %7s %8s %7s  %s
' cores lines MB seconds iverilog x-iv peak-MB \
    xinput iv-peak-MB x-ivmem gen-MB errors load
  local cpus label secs kb errors generated load
  for cpus in "" 0; do
    if [ -z "$cpus" ]; then label=$all; else label=1; fi
    load=$(cut -d' ' -f1 /proc/loadavg)
    read -r secs kb errors generated < <(time_lumo "$file" "$runs" "$cpus")
    rm -rf "$WORK/run"
    awk -v c="$label" -v l="$lines" -v b="$bytes" -v s="$secs" -v kb="$kb" -v iv="$iv" -v ivkb="$ivkb" \
      -v e="$errors" -v g="$generated" -v load="$load" 'BEGIN {
      over = substr(iv, 1, 1) == ">"
      ivs = iv == "-" || over ? iv : sprintf("%.3f", iv)
      vs = iv == "-" || iv == 0 ? "-" : over ? sprintf("<%.4f", s / substr(iv, 2)) : sprintf("%.3f", s / iv)
      mem = ivkb > 0 ? sprintf("%.2f", kb / ivkb) : "-"
      printf "%-7s %9d %8.2f %8.3f %9s %7s %8.1f %7.1f %9.1f %7s %8.2f %7d  %s\n", c, l, b / 1e6, s, ivs, vs,
        kb / 1024, kb * 1024 / b, ivkb / 1024, mem, g / 1e6, e, load }'
  done
  echo "x-iv: lumo's time over iverilog's; xinput: lumo's peak memory over the input's size; x-ivmem:"
  echo "lumo's peak memory over iverilog's; load: the one-minute load average as the run started."
}

for style in $STYLES; do
  if [ "$style" = real ]; then
    real_workload
    continue
  fi
  declare -a whole_rows=() front_rows=()
  first_us=""
  first_whole_us=""
  compile_row=""
  for size in $SIZES; do
    file="$WORK/${style}_${size}.v"
    "$GEN" "$style" "$size" "$file"
    lines=$(wc -l <"$file")
    bytes=$(wc -c <"$file")
    runs=$(repeats_for "$size")

    read -r secs kb errors generated < <(time_lumo "$file" "$runs")
    iv=$(time_iverilog "$file" "$runs")
    row=$(awk -v l="$lines" -v b="$bytes" -v s="$secs" -v kb="$kb" -v e="$errors" -v g="$generated" -v iv="$iv" \
      -v first="$first_whole_us" 'BEGIN {
      us = s * 1e6 / l
      ratio = first == "" ? "" : sprintf("%.2fx", us / first)
      over = substr(iv, 1, 1) == ">"
      ivs = iv == "-" || over ? iv : sprintf("%.3f", iv)
      vs = iv == "-" || iv == 0 ? "-" : over ? sprintf("<%.4f", s / substr(iv, 2)) : sprintf("%.3f", s / iv)
      printf "%9d %8.2f %8.3f %11.0f %8.2f %8.3f %6s %9.1f %7.1f %8.2f %8s %7s %7d|%.6f", l, b / 1e6, s, l / s,
        b / 1e6 / s, us, ratio, kb / 1024, kb * 1024 / b, g / 1e6, ivs, vs, e, us }')
    [ -z "$first_whole_us" ] && first_whole_us=${row##*|}
    whole_rows+=("${row%|*}")
    if [ -z "$compile_row" ]; then
      read -r cpu ckb cfiles cfailed < <(compile_generated)
      compile_row=$(awk -v l="$lines" -v c="$cpu" -v kb="$ckb" -v n="$cfiles" -v f="$cfailed" 'BEGIN {
        printf "%9d %8d %10.1f %9.1f %8d", l, n, c, kb / 1024, f }')
    fi
    rm -rf "$WORK/run"

    front=$(time_front "$file" "${REPEAT:-3}")
    if [ "$front" = "failed" ]; then
      front_rows+=("$(printf '%9d  front-end timer failed (see %s)' "$lines" "$WORK/front.txt")")
      continue
    fi
    read -r pp lex parse rel fkb ferrors <<<"$front"
    row=$(awk -v l="$lines" -v b="$bytes" -v pp="$pp" -v lx="$lex" -v pa="$parse" -v rl="$rel" -v kb="$fkb" \
      -v e="$ferrors" -v first="$first_us" 'BEGIN {
      s = pp + pa; us = s * 1e6 / l
      ratio = first == "" ? "" : sprintf("%.2fx", us / first)
      printf "%9d %8.3f %11.0f %8.2f %8.3f %6s %8.3f %8.3f %8.3f %8.3f %9.1f %7.1f %7d|%.6f", l, s, l / s, b / 1e6 / s,
        us, ratio, pp, lx, pa, rl, kb / 1024, kb * 1024 / b, e, us }')
    [ -z "$first_us" ] && first_us=${row##*|}
    front_rows+=("${row%|*}")
  done

  echo
  echo "== $style: whole run ($LUMO; gen-MB: SystemC written; iverilog: -t null on the same file)"
  printf '%9s %8s %8s %11s %8s %8s %6s %9s %7s %8s %8s %7s %7s\n' lines MB seconds lines/s MB/s us/line vs-1st \
    peak-MB xinput gen-MB iverilog x-iv errors
  printf '%s\n' "${whole_rows[@]}"
  echo
  echo "== $style: compiling the generated SystemC of the smallest size (g++ -std=c++17 -O0 -c, one file after another)"
  printf '%9s %8s %10s %9s %8s\n' lines files cpu-s peak-MB failed
  echo "$compile_row"
  echo
  echo "== $style: front end (preprocess + parse; us/line relative to the first size)"
  printf '%9s %8s %11s %8s %8s %6s %8s %8s %8s %8s %9s %7s %7s\n' lines seconds lines/s MB/s us/line vs-1st \
    pp-s lex-s parse-s free-s peak-MB xinput errors
  printf '%s\n' "${front_rows[@]}"
done
echo
echo "lex-s is the lexer alone over the preprocessed text; parse-s includes lexing; free-s is the"
echo "release of the tree. The generated inputs stay in $WORK."
