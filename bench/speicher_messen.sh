#!/usr/bin/env bash
# Peak memory of each export of Vako_Dll and Vako_Asw on the benchmark telegrams of 1 month,
# 1 year and 10 years (6-minute values; Vako_Asw with 1 and 4 channels), measured with
# /usr/bin/time -v around the vako tool, and the growth per day between the spans.
# Usage: bench/speicher_messen.sh BUILD_DIR     (a build with -DVAKO_BENCH=ON after the target
# bench_telegramme; the ten-year telegrams are written into BUILD_DIR/bench/zehnjahre once).
set -euo pipefail
BAU=$(cd "${1:?usage: bench/speicher_messen.sh BUILD_DIR}" && pwd)
TELEGRAMME=$BAU/bench/telegramme
ZEHN=$BAU/bench/zehnjahre
VAKO=$BAU/bin/vako
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 2; }
if [ ! -e "$ZEHN/iec_10jahr_06min.txt" ]; then
  python3 "$(dirname "$0")/telegramme_erzeugen.py" --zehn-jahre --ziel "$ZEHN"
fi
export PROGRAMDATA=$TELEGRAMME/programdata
mkdir -p "$PROGRAMDATA/QDX/Vako" "$TELEGRAMME/lauf"
declare -A TAGE=([1monat]=31 [1jahr]=366 [10jahr]=3653)

spitze() {  # prints the peak resident set size in KiB of one vako run; fails with the run
  local aus
  aus=$( { /usr/bin/time -v "$VAKO" --roh "$@" >/dev/null; } 2>&1 ) || { echo "FAILED: $aus" >&2; return 1; }
  awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' <<<"$aus"
}

printf '%-26s %-16s %10s %10s %12s\n' telegram export "bytes" "peak KiB" "KiB per day"
for form in iec k asw_1k asw_4k; do
  if [[ $form == asw_* ]]; then
    exporte=(AswInfo AswMonat AswLast AswExcel IndexAdd); asw=(--asw)
  else
    exporte=(AuswertungInfo AuswertungMonat AuswertungLast AuswertungExcel IndexAdd); asw=()
  fi
  for e in "${exporte[@]}"; do
    vorige=""
    for spanne in 1monat 1jahr 10jahr; do
      t=${form}_${spanne}_06min.txt
      pfad=$TELEGRAMME/$t; [ "$spanne" = 10jahr ] && pfad=$ZEHN/$t
      "$VAKO" --roh --export IndexNew >/dev/null
      rm -f "$TELEGRAMME/lauf/speicher_$e.txt"
      kib=$(spitze "${asw[@]}" --export "$e" --quelle "$pfad" --ziel "$TELEGRAMME/lauf/speicher_$e.txt" \
                   --gername BNCH --ueberschrift "Lastgang Messstelle 4711")
      # The growth from the span before, per added day: flat when memory grows linearly.
      proTag=""
      if [ -n "$vorige" ]; then
        read -r vkib vtage <<<"$vorige"
        proTag=$(awk -v a="$kib" -v b="$vkib" -v t="${TAGE[$spanne]}" -v u="$vtage" 'BEGIN {printf "%.1f", (a - b) / (t - u)}')
      fi
      printf '%-26s %-16s %10s %10s %12s\n' "$t" "$e" "$(stat -c %s "$pfad")" "$kib" "$proTag"
      vorige="$kib ${TAGE[$spanne]}"
    done
  done
done
