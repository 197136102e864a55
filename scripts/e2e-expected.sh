#!/usr/bin/env bash
# Writes expected.txt of end-to-end cases: what Icarus Verilog prints for the design.
# Usage: scripts/e2e-expected.sh [case-folder ...]   (default: every folder in tests/e2e/cases)
# The design files are the case's *.v, in its sub-folders too, in name order, as the test bed
# gives them to lumo;
# vvp -n makes $stop end the run instead of opening Icarus's prompt. The model runs in the case's
# folder, as the lumo model does.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v iverilog >/dev/null || { echo "iverilog is missing: run scripts/install-deps.sh" >&2; exit 1; }

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(tests/e2e/cases/*/)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for dir in "${cases[@]}"; do
  dir=${dir%/}
  mapfile -t sources < <(cd "$dir" && find . -name '*.v' -type f -printf '%P\n' | LC_ALL=C sort)
  (cd "$dir" && iverilog -o "$scratch/sim" "${sources[@]}")
  # The model runs in the case's folder, where the files it reads ($readmemh) are.
  (cd "$dir" && vvp -n "$scratch/sim") > "$dir/expected.txt"
  echo "$dir/expected.txt: $(wc -l < "$dir/expected.txt") lines"
done
