#!/usr/bin/env bash
# Every test of the project, in three builds: native (unit and end-to-end tests), native
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the MinGW cross-build with its
# export-table check and the end-to-end cases under Wine. Fails when any test fails.
# Then the fuzz targets replay their kept inputs and run 30 s each ($VAKO_FUZZ_SEKUNDEN).
# Usage: bash tools/alle_tests.sh   (build folders: $VAKO_BUILD, -asan, -mingw, -fuzz; default build)
set -euo pipefail
cd "$(dirname "$0")/.."

basis="${VAKO_BUILD:-build}"
jobs="$(nproc)"
protokoll="$(mktemp -d)"
trap 'rm -rf "$protokoll"' EXIT
# Any sanitizer report ends its program with a failure (CTest sets the same).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:exitcode=66:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=66"
export LSAN_OPTIONS="exitcode=66"

ergebnis=0
stufe() {
  local name="$1" ordner="$2"; shift 2
  echo "=== $name: configure and build in $ordner"
  if ! cmake -S . -B "$ordner" -G Ninja "$@" >/dev/null || ! cmake --build "$ordner" -j"$jobs"; then
    echo "build failed" > "$protokoll/$name.log"
    ergebnis=1
    return
  fi
  echo "=== $name: tests"
  if ! ctest --test-dir "$ordner" -j"$jobs" --timeout 600 --output-on-failure 2>&1 | tee "$protokoll/$name.log"; then
    ergebnis=1
  fi
}

start=$SECONDS
stufe nativ "$basis" -DCMAKE_BUILD_TYPE=Release
stufe sanitizer "$basis-asan" -DCMAKE_BUILD_TYPE=Debug -DVAKO_SANITIZE=ON
stufe mingw-wine "$basis-mingw" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake

# The fuzz targets: every kept input replayed, then each target fuzzed for a while.
echo "=== fuzz: replay and ${VAKO_FUZZ_SEKUNDEN:-30} s per target"
fuzz_ziele=8
fuzz_bau="$basis-fuzz"
[[ "$fuzz_bau" = /* ]] || fuzz_bau="$PWD/$fuzz_bau"
if VAKO_FUZZ_BAU="$fuzz_bau" bash fuzz/ci.sh 2>&1 | tee "$protokoll/fuzz.log"; then
  fuzz_ergebnis="0 tests failed out of $fuzz_ziele"
else
  ergebnis=1
  fuzz_fehler="$(grep -c -E 'FAILED|FINDING' "$protokoll/fuzz.log" || true)"
  [ "$fuzz_fehler" -gt 0 ] || fuzz_fehler=1
  fuzz_ergebnis="$fuzz_fehler tests failed out of $fuzz_ziele"
fi
echo "$fuzz_ergebnis" >> "$protokoll/fuzz.log"

echo
echo "=== summary ($((SECONDS - start)) s)"
bestanden=0
fehlgeschlagen=0
for name in nativ sanitizer mingw-wine fuzz; do
  zusammenfassung="$(grep -E 'tests passed|tests failed out of|No tests were found|^build failed' "$protokoll/$name.log" | tail -n 1 || true)"
  echo "$name: ${zusammenfassung:-no ctest summary}"
  [ -n "$zusammenfassung" ] || ergebnis=1
  if [[ "$zusammenfassung" =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    fehlgeschlagen=$((fehlgeschlagen + BASH_REMATCH[1]))
    bestanden=$((bestanden + BASH_REMATCH[2] - BASH_REMATCH[1]))
  else
    fehlgeschlagen=$((fehlgeschlagen + 1))
  fi
  sed -n '/The following tests FAILED:/,/^Errors while running CTest/p' "$protokoll/$name.log" \
    | grep -v -e 'The following tests FAILED:' -e '^Errors while running CTest' || true
done
[ "$ergebnis" -eq 0 ] || [ "$fehlgeschlagen" -gt 0 ] || fehlgeschlagen=1
echo "total: $bestanden passed, $fehlgeschlagen failed"
exit "$ergebnis"
