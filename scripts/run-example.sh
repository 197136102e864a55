#!/usr/bin/env bash
# What `make run` shows: translates the bundled example with lumo, builds its model against
# SystemC with the g++ line of the README, runs it, and lists what was written.
#
#   scripts/run-example.sh <lumo-binary> <work-folder>
#
# Every step that fails ends the script with a non-zero status and says which step it was.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lumo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mkdir -p "$2"
work=$(cd "$2" && pwd)

rm -rf "$work"
mkdir -p "$work"
cp "$root"/examples/counter.v "$root"/examples/counter_tb.v "$work"/
cd "$work"

echo "== Translating counter.v and counter_tb.v (top module: top)"
"$lumo" -m top counter.v counter_tb.v >translate.log || { cat translate.log; echo "lumo failed" >&2; exit 1; }
# lumo's status is 0 whatever it found: its summary line tells.
if grep -q "Error(s)" translate.log || ! grep -q -e "Successfully done." -e "Warning(s), found." translate.log; then
  cat translate.log
  echo "translation reported errors" >&2
  exit 1
fi
tail -n 1 translate.log

echo "== Building the model"
echo "g++ -std=c++17 -I$root/runtime *.cpp -lsystemc -o model"
g++ -std=c++17 -I"$root/runtime" *.cpp -lsystemc -o model || { echo "the model did not compile" >&2; exit 1; }

echo "== Running the model"
./model 2>model.stderr | tee model.out || { cat model.stderr >&2; echo "the model failed" >&2; exit 1; }

echo
echo "== Written in $work:"
ls -1 -- *.h *.cpp
echo "Waveform: $work/counter_tb.vcd"
[ -f counter_tb.vcd ] || { echo "no waveform was written" >&2; exit 1; }
