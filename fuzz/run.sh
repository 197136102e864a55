#!/usr/bin/env bash
# Fuzzes for a given time: bash fuzz/run.sh <build folder> <seconds> [jobs] [target]
#
# target: frontend (preprocessing and parsing, the default) or generation (the whole
# translation: elaboration, the semantic checks and generation with -m, also with -n -p).
# The corpus lives in <build>/fuzz-corpus[-generation] and grows from run to run; it starts from
# the seeds: the designs of the end-to-end and command-line cases, the examples, the regression
# inputs of earlier findings and the one-line fixtures of the front end's tests. A finding
# (crash, leak, sanitizer report, or an input that takes FUZZ_TIMEOUT seconds or more: by default
# 1 for the front end and 5 for generation; raise it on a loaded machine) is written to
# <build>/fuzz-findings[-generation]/ and ends the run with a non-zero status, unless
# FUZZ_KEEP_GOING=1 (then the run goes on and collects every finding). FUZZ_RSS_MB bounds the
# memory of each job (2048 MB). Copy each finding to tests/frontend/fuzz_regressions/ or
# tests/gen/fuzz_regressions/ once it is fixed.
set -euo pipefail

build=${1:?build folder}
seconds=${2:?seconds}
jobs=${3:-${FUZZ_JOBS:-1}}
target_name=${4:-${FUZZ_TARGET:-frontend}}
root=$(cd "$(dirname "$0")/.." && pwd)
target="$build/fuzz/lumo_fuzz_$target_name"
suffix=$([ "$target_name" = frontend ] && echo "" || echo "-$target_name")
corpus="$build/fuzz-corpus$suffix"
seeds="$build/fuzz-seeds$suffix"
findings="$build/fuzz-findings$suffix"
dict="$build/fuzz-verilog.dict"
timeout=$([ "$target_name" = frontend ] && echo 1 || echo 5)
mkdir -p "$corpus" "$seeds" "$findings"

# Seeds: every fixture file, every end-to-end design (its files joined), and every one-line
# fixture text of the front end's tests.
n=0
for f in "$root"/tests/cli/cases/*/*/in/* "$root"/tests/cli/cases/*/*/in/*/* "$root"/examples/*.v \
         "$root"/tests/frontend/fuzz_regressions/* "$root"/tests/gen/fuzz_regressions/*; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    cp -f "$f" "$seeds/file_$n"
done
for dir in "$root"/tests/e2e/cases/*/; do
    n=$((n + 1))
    find "$dir" -name '*.v' -type f -print0 | LC_ALL=C sort -z | xargs -0 -r cat > "$seeds/design_$n"
done
python3 - "$root/tests/frontend" "$seeds" <<'PY' || true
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
PY

# Dictionary: every token spelling of the grammar.
grep -o '"[^"]*"$' "$root/src/frontend/grammar/prologue.y" | sort -u > "$dict"

keep_going=()
[ "${FUZZ_KEEP_GOING:-0}" = 1 ] && keep_going=(-ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
echo "fuzzing $target_name for $seconds s with $jobs job(s); corpus $corpus ($(ls "$corpus" | wc -l) files), seeds $(ls "$seeds" | wc -l)"
status=0
# A small quarantine keeps each sanitized process lean, so that many jobs fit in memory.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64} "$target" "$corpus" "$seeds" \
    -dict="$dict" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-$timeout}" \
    -rss_limit_mb="${FUZZ_RSS_MB:-2048}" -max_len=8192 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
    $( [ "$jobs" -gt 1 ] && echo "-fork=$jobs" ) "${keep_going[@]}" || status=$?
echo "corpus: $(ls "$corpus" | wc -l) files; findings: $(ls "$findings" | wc -l)"
exit $status
