#!/usr/bin/env bash
# Times lumo on generated designs of growing size and prints, for each size, the speed in lines
# and megabytes per second and the peak memory.
#
#   bench/run.sh [build-folder]          (default: build-bench, an optimised build)
#
# Environment: SIZES (lines, default "10000 100000 1000000"), STYLES (default "netlist rtl"),
# REPEAT (runs per size, the fastest counts; default 3, except 1 for whole runs of 1M lines
# and more: the front-end figures are the targets, and one run on a busy machine can be far off).
#
# Two tables per style:
#   whole run   build/lumo on the file: every phase, as a user runs it
#   front end   preprocessing plus parsing alone (lumo_bench_frontend), with the split
#               into its phases; its "us/line" column shows whether cost grows linearly.
# Peak memory is the maximum resident set size reported by /usr/bin/time -v.
set -euo pipefail

BUILD=${1:-build-bench}
SIZES=${SIZES:-"10000 100000 1000000"}
STYLES=${STYLES:-"netlist rtl"}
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

# Runs lumo on the file REPEAT times in a folder of its own; prints "<seconds> <peak kB> <errors>".
time_lumo() {
  local file=$1 runs=$2 dir="$WORK/run"
  local best="" peak=0 errors=0
  for ((r = 0; r < runs; r++)); do
    rm -rf "$dir" && mkdir -p "$dir" && cp "$file" "$dir/"
    local t0 t1 kb
    t0=$(now_ns)
    (cd "$dir" && /usr/bin/time -v -o "$WORK/time.txt" "$LUMO" "$(basename "$file")" >"$WORK/lumo.log" 2>&1) || true
    t1=$(now_ns)
    kb=$(peak_kb "$WORK/time.txt")
    [ "${kb:-0}" -gt "$peak" ] && peak=$kb
    if [ -z "$best" ] || [ $((t1 - t0)) -lt "$best" ]; then best=$((t1 - t0)); fi
    errors=$(grep -c '^Error' "$WORK/lumo.log" || true)
  done
  rm -rf "$dir"
  awk -v ns="$best" -v kb="$peak" -v e="$errors" 'BEGIN { printf "%.4f %d %d\n", ns / 1e9, kb, e }'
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

for style in $STYLES; do
  declare -a whole_rows=() front_rows=()
  first_us=""
  for size in $SIZES; do
    file="$WORK/${style}_${size}.v"
    "$GEN" "$style" "$size" "$file"
    lines=$(wc -l <"$file")
    bytes=$(wc -c <"$file")
    runs=$(repeats_for "$size")

    read -r secs kb errors < <(time_lumo "$file" "$runs")
    whole_rows+=("$(awk -v l="$lines" -v b="$bytes" -v s="$secs" -v kb="$kb" -v e="$errors" 'BEGIN {
      printf "%9d %8.2f %8.3f %11.0f %8.2f %9.1f %7.1f %7d", l, b / 1e6, s, l / s, b / 1e6 / s, kb / 1024, kb * 1024 / b, e }')")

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
  echo "== $style: whole run ($LUMO)"
  printf '%9s %8s %8s %11s %8s %9s %7s %7s\n' lines MB seconds lines/s MB/s peak-MB xinput errors
  printf '%s\n' "${whole_rows[@]}"
  echo
  echo "== $style: front end (preprocess + parse; us/line relative to the first size)"
  printf '%9s %8s %11s %8s %8s %6s %8s %8s %8s %8s %9s %7s %7s\n' lines seconds lines/s MB/s us/line vs-1st \
    pp-s lex-s parse-s free-s peak-MB xinput errors
  printf '%s\n' "${front_rows[@]}"
done
echo
echo "lex-s is the lexer alone over the preprocessed text; parse-s includes lexing; free-s is the"
echo "release of the tree. The generated inputs stay in $WORK."
