#!/usr/bin/env bash
# Installs, on a Debian machine, what the build and the tests need and the machine lacks:
# compilers (g++, clang with the fuzzer runtime), CMake, Ninja, GoogleTest, Google Benchmark,
# Python, the MinGW cross compiler and 32-bit Wine.
# Used by tools/erste_schritte.sh and .ci/run; does nothing when everything is there.
set -euo pipefail

PAKETE=(g++ binutils cmake ninja-build libgtest-dev libbenchmark-dev python3 tzdata clang libclang-rt-dev
        g++-mingw-w64-i686 wine wine32:i386)

fehlt() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" != "install ok installed" ]
}

fehlende=()
for paket in "${PAKETE[@]}"; do
  if fehlt "$paket"; then fehlende+=("$paket"); fi
done
[ ${#fehlende[@]} -eq 0 ] && exit 0

als_root=()
if [ "$(id -u)" -ne 0 ]; then als_root=(sudo); fi

echo "installing: ${fehlende[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${als_root[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq >/dev/null
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlende[@]}" >/dev/null
