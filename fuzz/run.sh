#!/usr/bin/env bash
# Fuzzes the front end for a given time: bash fuzz/run.sh <build folder> <seconds> [jobs]
#
# The corpus lives in <build>/fuzz-corpus and grows from run to run; it starts from the seeds:
# the inputs of the command-line cases, the examples, the regression inputs of earlier findings
# and the one-line fixtures of the front end's tests. A finding (crash, leak, sanitizer report,
# an input that takes a second or more) is written to <build>/fuzz-findings/ and ends the run
# with a non-zero status; copy it to tests/frontend/fuzz_regressions/ once it is fixed.
set -euo pipefail

build=${1:?build folder}
seconds=${2:?seconds}
jobs=${3:-${FUZZ_JOBS:-1}}
root=$(cd "$(dirname "$0")/.." && pwd)
target="$build/fuzz/lumo_fuzz_frontend"
corpus="$build/fuzz-corpus"
seeds="$build/fuzz-seeds"
findings="$build/fuzz-findings"
dict="$build/fuzz-verilog.dict"
mkdir -p "$corpus" "$seeds" "$findings"

# Seeds: every fixture file, and every one-line fixture text of the front end's tests.
n=0
for f in "$root"/tests/cli/cases/*/*/in/* "$root"/examples/*.v "$root"/tests/frontend/fuzz_regressions/*; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    cp -f "$f" "$seeds/file_$n"
done
python3 - "$root/tests/frontend" "$seeds" <<'EOF' || true
import glob, re, sys, os
folder, out = sys.argv[1], sys.argv[2]
literal = re.compile(r'"((?:[^"\\]|\\.)*)"')
n = 0
for path in glob.glob(os.path.join(folder, "*_test.cpp")):
    for text in literal.findall(open(path, encoding="utf-8").read()):
        if not re.match(r"\s*(module|primitive|`|config|library|specify)", text):
            continue
        text = bytes(text, "utf-8").decode("unicode_escape")
        n += 1
        with open(os.path.join(out, f"line_{n}"), "w", encoding="utf-8") as f:
            f.write(text + "\n")
EOF

# Dictionary: every token spelling of the grammar.
grep -o '"[^"]*"$' "$root/src/frontend/grammar/prologue.y" | sort -u > "$dict"

echo "fuzzing for $seconds s with $jobs job(s); corpus $corpus ($(ls "$corpus" | wc -l) files), seeds $(ls "$seeds" | wc -l)"
status=0
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$target" "$corpus" "$seeds" \
    -dict="$dict" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=8192 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
    $( [ "$jobs" -gt 1 ] && echo "-fork=$jobs" ) || status=$?
echo "corpus: $(ls "$corpus" | wc -l) files; findings: $(ls "$findings" | wc -l)"
exit $status
