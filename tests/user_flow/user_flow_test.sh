#!/usr/bin/env bash
# The user's first steps, as the README gives them:
#   run     scripts/run-example.sh (what `make run` does) ends with the example model's output,
#           which is what Icarus Verilog prints for the example (examples/expected.txt), and
#           the waveform exists;
#   readme  the commands of the README's "Translate your own design" block, pasted as they
#           stand into a shell in a fresh folder holding a copy of the example, do the same.
# examples/expected.txt is made like the end-to-end cases' files: scripts/e2e-expected.sh examples
# Usage: user_flow_test.sh run|readme <lumo-binary> <scratch-folder>
set -euo pipefail
mode=$1
lumo=$2
scratch=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

# The model's output without the SystemC kernel's Info and Warning reports (a blank line, the
# report, then "In file:" and "In process:" lines).
strip_reports() {
  awk '
    { line[NR] = $0 }
    END {
      for (i = 1; i <= NR; i++) {
        if (line[i] == "" && (line[i + 1] ~ /^(Info|Warning): /)) continue
        if (line[i] ~ /^(Info|Warning): /) {
          while (line[i + 1] ~ /^In (file|process): /) i++
          continue
        }
        print line[i]
      }
    }'
}

check_output() {
  local out=$1
  if ! diff <(strip_reports <"$out") "$root/examples/expected.txt"; then
    echo "the model's output differs from examples/expected.txt (< model, > Icarus)" >&2
    exit 1
  fi
}

rm -rf "$scratch"
mkdir -p "$scratch"
case "$mode" in
run)
  bash "$root/scripts/run-example.sh" "$lumo" "$scratch/example" >"$scratch/run.log" 2>&1 || {
    cat "$scratch/run.log"
    exit 1
  }
  check_output "$scratch/example/model.out"
  [ -f "$scratch/example/counter_tb.vcd" ]
  ;;
readme)
  # A lumo folder as a clone looks after `make run`: build/lumo and runtime/.
  mkdir -p "$scratch/lumo/build" "$scratch/work"
  ln -s "$lumo" "$scratch/lumo/build/lumo"
  ln -s "$root/runtime" "$scratch/lumo/runtime"
  cp "$root/examples/counter.v" "$root/examples/counter_tb.v" "$scratch/work/"
  awk '/^## Translate your own design/ { section = 1; next }
       /^## / { section = 0 }
       section && /^```sh$/ { block = 1; next }
       block && /^```$/ { exit }
       block { print }' "$root/README.md" >"$scratch/commands.sh"
  [ -s "$scratch/commands.sh" ] || { echo "no command block in the README" >&2; exit 1; }
  (cd "$scratch/work" && LUMO="$scratch/lumo" bash -e "$scratch/commands.sh" >"$scratch/out.txt" 2>"$scratch/err.txt") || {
    cat "$scratch/out.txt" "$scratch/err.txt"
    exit 1
  }
  # The commands end by listing the waveform; what comes before it is lumo's and the model's.
  sed -n '/^Successfully done\./,$p' "$scratch/out.txt" | sed '1d;$d' >"$scratch/model.txt"
  check_output "$scratch/model.txt"
  [ -f "$scratch/work/counter_tb.vcd" ]
  ;;
*)
  echo "usage: user_flow_test.sh run|readme <lumo-binary> <scratch-folder>" >&2
  exit 2
  ;;
esac
