#!/usr/bin/env bash
# Peak memory of each export of Vako_Dll on the benchmark telegrams (1 day, 1 month, 1 year),
# measured with /usr/bin/time -v around the vako tool. Usage:
#   bench/speicher_messen.sh BUILD_DIR [PERIOD]     PERIOD: 60min, 15min or 06min (default 06min)
# BUILD_DIR is a build with -DVAKO_BENCH=ON after the target bench_telegramme.
set -euo pipefail
BAU=$(cd "${1:?usage: bench/speicher_messen.sh BUILD_DIR [PERIOD]}" && pwd)
PERIODE=${2:-06min}
TELEGRAMME=$BAU/bench/telegramme
VAKO=$BAU/bin/vako
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 2; }
export PROGRAMDATA=$TELEGRAMME/programdata
mkdir -p "$PROGRAMDATA/QDX/Vako" "$TELEGRAMME/lauf"

spitze() {  # prints the peak resident set size in KiB of one vako run
  /usr/bin/time -v "$VAKO" --roh "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}'
}

printf '%-24s %-16s %10s\n' telegram export "peak KiB"
for form in iec k; do
  for spanne in 1tag 1monat 1jahr; do
    t=${form}_${spanne}_${PERIODE}.txt
    for e in AuswertungInfo AuswertungMonat AuswertungLast AuswertungExcel IndexAdd; do
      "$VAKO" --roh --export IndexNew >/dev/null
      kib=$(spitze --export "$e" --quelle "$TELEGRAMME/$t" --ziel "$TELEGRAMME/lauf/speicher_$e.txt" \
                   --gername BNCH --ueberschrift "Lastgang Messstelle 4711")
      printf '%-24s %-16s %10s\n' "$t" "$e" "$kib"
    done
  done
done
