#!/usr/bin/env bash
# Writes src/gen/cpp_names.inc, the names that the C++ text of a generated model meets, to
# standard output:  scripts/gen-cpp-names.sh > src/gen/cpp_names.inc
# A generated file includes "systemc.h" and lumo's runtime headers; these bring in every macro
# of the C and C++ libraries and SystemC, and put the C library, a list of std names (dec,
# hex, ...) and the namespaces sc_core and sc_dt at global scope. A macro breaks any name; a
# global name breaks a module's class, which the function or type of that name hides. The
# lists are read from the compiler and SystemC that build the models (g++ -std=c++17, Debian's
# libsystemc-dev); names that lumo marks anyway (a leading '_', the prefixes sc_, SC_ and lumo_)
# are left out. Run it again when either changes.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

{
  echo '#include "systemc.h"'
  for h in runtime/*.h; do echo "#include \"$(basename "$h")\""; done
} > "$scratch/head.cpp"

keep() { grep -E '^[A-Za-z][A-Za-z0-9_]*$' | grep -v -E '^(sc_|SC_|lumo_)' | LC_ALL=C sort -u; }

g++ -std=c++17 -dM -E -Iruntime "$scratch/head.cpp" | awk '$1 == "#define" { sub(/\(.*/, "", $2); print $2 }' |
  keep > "$scratch/macros"

# Every identifier of the preprocessed text that names something at global scope: a
# using-declaration of it compiles (or names a namespace). One compile checks them all, each probe on a line of its own.
g++ -std=c++17 -E -P -Iruntime "$scratch/head.cpp" | grep -o -E '[A-Za-z][A-Za-z0-9_]*' | keep |
  LC_ALL=C comm -23 - "$scratch/macros" > "$scratch/candidates"
head_lines=$(wc -l < "$scratch/head.cpp")
{
  cat "$scratch/head.cpp"
  awk '{ printf "namespace lumo_probe_%d { using ::%s; }\n", NR, $0 }' "$scratch/candidates"
} > "$scratch/probe.cpp"
g++ -std=c++17 -fsyntax-only -fmax-errors=0 -Iruntime "$scratch/probe.cpp" 2> "$scratch/errors" || true
# A namespace cannot be named by a using-declaration, but is a global name all the same.
grep -E '^[^:]*probe\.cpp:[0-9]+:[0-9]+: error:' "$scratch/errors" | grep -v 'may not name namespace' |
  grep -o -E '^[^:]*probe\.cpp:[0-9]+' | awk -F: -v h="$head_lines" '{ print $NF - h }' |
  sort -un > "$scratch/refused"
awk 'NR == FNR { refused[$1] = 1; next } !(FNR in refused)' "$scratch/refused" "$scratch/candidates" > "$scratch/globals"
[ -s "$scratch/globals" ] || { echo "gen-cpp-names.sh: no global names found (is libsystemc-dev installed?)" >&2; exit 1; }

list() {
  awk '{ printf "%s\"%s\",", (NR % 8 == 1 ? "\n    " : " "), $0 } END { print "" }' "$1" | sed 's/ *$//'
}

cat <<EOF
// Names that the C++ text of a generated model meets: macros, and names at global scope.
// Written by scripts/gen-cpp-names.sh from the compiler and SystemC that build the models:
// change the script, then regenerate this file.

// Macros of the C and C++ libraries, SystemC and lumo's runtime: no name may be one.
constexpr std::string_view macro_names[] = {$(list "$scratch/macros")
};

// Names at global scope (the C library, std names of systemc.h, sc_core, sc_dt): a class of
// one of these names would be hidden by it.
constexpr std::string_view global_names[] = {$(list "$scratch/globals")
};
EOF
