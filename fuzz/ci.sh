#!/usr/bin/env bash
# CI run of the fuzz targets of Vako_Dll and Vako_Asw: builds them with clang, replays every kept input
# (seeds from the test fixtures, fuzz/korpus, fuzz/regression), then fuzzes each target for
# 30 seconds more (VAKO_FUZZ_SEKUNDEN). Any crash, hang, leak or sanitizer report fails the run.
set -euo pipefail
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
BAU=${VAKO_FUZZ_BAU:-$WURZEL/build-fuzz}
SEKUNDEN=${VAKO_FUZZ_SEKUNDEN:-30}
ZIELE=(auftrag iec kform konfig k23 seiten asw_iec asw_konfig)

cmake -S "$WURZEL/fuzz" -B "$BAU" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BAU"
rm -rf "$BAU/saat" "$BAU/ci"
python3 "$WURZEL/fuzz/korpus_anlegen.py" --ziel "$BAU/saat"
mkdir -p "$BAU/ci"

fehler=0
echo "== replaying the kept inputs"
for z in "${ZIELE[@]}"; do
  ordner=("$BAU/saat/$z")
  for d in "$WURZEL/fuzz/korpus/$z" "$WURZEL/fuzz/regression/$z"; do
    [ -d "$d" ] && ordner+=("$d")
  done
  if "$BAU/fuzz_$z" -runs=0 -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$BAU/ci/$z-" "${ordner[@]}" \
       > "$BAU/ci/$z-wiederholung.log" 2>&1; then
    echo "$z: replayed"
  else
    echo "$z: FAILED on a kept input, see $BAU/ci/$z-wiederholung.log"
    fehler=1
  fi
done

echo "== fuzzing each target for $SEKUNDEN seconds"
for z in "${ZIELE[@]}"; do
  (
    set +e
    mkdir -p "$BAU/ci/korpus-$z"
    "$BAU/fuzz_$z" -max_total_time="$SEKUNDEN" -timeout=20 -rss_limit_mb=2048 -dict="$WURZEL/fuzz/vako.dict" \
      -artifact_prefix="$BAU/ci/$z-" "$BAU/ci/korpus-$z" "$BAU/saat/$z" \
      > "$BAU/ci/$z-fuzz.log" 2>&1
    echo $? > "$BAU/ci/$z.rc"
  ) &
done
wait
for z in "${ZIELE[@]}"; do
  if [ "$(cat "$BAU/ci/$z.rc")" = 0 ]; then
    echo "$z: no finding"
  else
    echo "$z: FINDING, see $BAU/ci/$z-fuzz.log"
    grep -a -m1 -E 'ERROR: |FAULT:|runtime error' "$BAU/ci/$z-fuzz.log" || true
    fehler=1
  fi
done
exit $fehler
