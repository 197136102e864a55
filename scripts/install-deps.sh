#!/usr/bin/env bash
# Installs the Debian packages lumo needs to build and test, only when one is missing.
# With the argument `fuzz`, also those of the fuzzing build (clang with libFuzzer, `make fuzz`).
set -euo pipefail

packages=(cmake ninja-build g++ make bison flex libgtest-dev libsystemc-dev iverilog libxml2-utils time python3)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
