#!/usr/bin/env bash
# Runs the fuzz targets of Vako_Dll and Vako_Asw for a given time, all at once, each on the seeds from the
# test fixtures, the kept corpus (fuzz/korpus) and the regression inputs (fuzz/regression).
# Usage: fuzz/laufen.sh SECONDS [TARGET...]     targets: auftrag iec kform konfig k23 seiten asw_iec asw_konfig
#        fuzz/laufen.sh --korpus-sichern [TARGET...]   merges what the runs found into fuzz/korpus
# VAKO_FUZZ_PROZESSE=N runs the slow telegram targets (iec, kform, konfig, asw_iec, asw_konfig) in N
# processes each.
# Findings land in build-fuzz/funde/<target>/, logs in build-fuzz/protokoll/; exit 1 on any finding.
set -euo pipefail
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
BAU=${VAKO_FUZZ_BAU:-$WURZEL/build-fuzz}
ALLE=(auftrag iec kform konfig k23 seiten asw_iec asw_konfig)

# Longest input per target: big enough for every path, small enough to stay fast.
declare -A LAENGE=([auftrag]=2048 [iec]=16384 [kform]=16384 [konfig]=4096 [k23]=512 [seiten]=80000 [asw_iec]=16384
                  [asw_konfig]=4096)
PROZESSE=${VAKO_FUZZ_PROZESSE:-1}
declare -A GABELN=([iec]=1 [kform]=1 [konfig]=1 [asw_iec]=1 [asw_konfig]=1)

bauen() {
  cmake -S "$WURZEL/fuzz" -B "$BAU" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$BAU"
  rm -rf "$BAU/saat"
  python3 "$WURZEL/fuzz/korpus_anlegen.py" --ziel "$BAU/saat"
}

if [ "${1:-}" = "--korpus-sichern" ]; then
  shift
  ZIELE=("$@"); [ ${#ZIELE[@]} -gt 0 ] || ZIELE=("${ALLE[@]}")
  bauen
  for z in "${ZIELE[@]}"; do
    # Only what the seeds from the fixtures do not already cover is kept: the seeds are
    # built afresh from the fixtures by every run.
    zusammen="$BAU/zusammen/$z"
    rm -rf "$zusammen"
    mkdir -p "$zusammen" "$WURZEL/fuzz/korpus/$z" "$BAU/korpus/$z"
    cp "$BAU/saat/$z"/* "$zusammen"/ 2>/dev/null || true
    "$BAU/fuzz_$z" -merge=1 -max_len="${LAENGE[$z]}" "$zusammen" "$WURZEL/fuzz/korpus/$z" "$BAU/korpus/$z" \
      > "$BAU/protokoll-merge-$z.log" 2>&1
    rm -f "$WURZEL/fuzz/korpus/$z"/*
    for f in "$zusammen"/*; do
      [ -e "$BAU/saat/$z/$(basename "$f")" ] || cp "$f" "$WURZEL/fuzz/korpus/$z/"
    done
    echo "$z: $(ls "$WURZEL/fuzz/korpus/$z" | wc -l) inputs beyond the seeds kept in fuzz/korpus/$z"
  done
  exit 0
fi

SEKUNDEN=${1:?usage: fuzz/laufen.sh SECONDS [TARGET...]}
shift
ZIELE=("$@"); [ ${#ZIELE[@]} -gt 0 ] || ZIELE=("${ALLE[@]}")
bauen
mkdir -p "$BAU/protokoll"
# Findings of earlier runs stay in funde/; only those newer than this mark are this run's.
touch "$BAU/protokoll/beginn"
for z in "${ZIELE[@]}"; do
  mkdir -p "$BAU/korpus/$z" "$BAU/funde/$z" "$WURZEL/fuzz/korpus/$z" "$WURZEL/fuzz/regression/$z"
  extra=()
  if [ "$PROZESSE" -gt 1 ] && [ -n "${GABELN[$z]:-}" ]; then extra=(-fork="$PROZESSE"); fi
  (
    set +e
    "$BAU/fuzz_$z" "${extra[@]}" -max_total_time="$SEKUNDEN" -timeout=20 -rss_limit_mb=2048 -max_len="${LAENGE[$z]}" \
      -dict="$WURZEL/fuzz/vako.dict" -artifact_prefix="$BAU/funde/$z/" -print_final_stats=1 \
      "$BAU/korpus/$z" "$WURZEL/fuzz/korpus/$z" "$BAU/saat/$z" "$WURZEL/fuzz/regression/$z" \
      > "$BAU/protokoll/$z.log" 2>&1
    echo $? > "$BAU/protokoll/$z.rc"
  ) &
done
wait

fehler=0
for z in "${ZIELE[@]}"; do
  rc=$(cat "$BAU/protokoll/$z.rc")
  laeufe=$(grep -a 'stat::number_of_executed_units' "$BAU/protokoll/$z.log" | awk '{print $2}' || true)
  [ -n "$laeufe" ] || laeufe=$(grep -a -o '^#[0-9]*' "$BAU/protokoll/$z.log" | tail -1 | tr -d '#' || true)
  funde=$(find "$BAU/funde/$z" -type f -newer "$BAU/protokoll/beginn" | wc -l)
  printf '%-8s exit %-3s runs %-10s findings %s\n' "$z" "$rc" "${laeufe:-?}" "$funde"
  if [ "$rc" != 0 ]; then
    fehler=1
    grep -a -m1 -E 'ERROR: |FAULT:|runtime error' "$BAU/protokoll/$z.log" || true
  fi
done
exit $fehler
