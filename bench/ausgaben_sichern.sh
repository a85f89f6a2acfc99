#!/usr/bin/env bash
# Runs every evaluation export of Vako_Dll on its benchmark telegrams, and every export of
# Vako_Asw on the asw_* telegrams, and keeps what each
# wrote (status text, output file, index) in one folder, so that two builds can be compared
# byte for byte after speed work:  diff -r OUT_BEFORE OUT_AFTER.
# Usage: bench/ausgaben_sichern.sh BUILD_DIR OUT_DIR   (BUILD_DIR after the target bench_telegramme)
set -euo pipefail
BAU=$(cd "${1:?usage: bench/ausgaben_sichern.sh BUILD_DIR OUT_DIR}" && pwd)
AUS=${2:?usage: bench/ausgaben_sichern.sh BUILD_DIR OUT_DIR}
TELEGRAMME=$BAU/bench/telegramme
VAKO=$BAU/bin/vako
export PROGRAMDATA=$TELEGRAMME/programdata
INDEX=$PROGRAMDATA/QDX/Vako/index.xml
mkdir -p "$PROGRAMDATA/QDX/Vako" "$AUS"
AUS=$(cd "$AUS" && pwd)

# One job: export, telegram, name of the kept files, further job options.
lauf() {
  local export=$1 telegramm=$2 name=$3
  shift 3
  local ziel=$AUS/$name.ziel
  rm -f "$ziel" "$AUS/$name.export"  # the export record file is appended to
  "$VAKO" --roh --export IndexNew >/dev/null
  "$VAKO" --roh --maskiert --export "$export" --quelle "$TELEGRAMME/$telegramm" --ziel "$ziel" \
          --gername BNCH --ueberschrift "Lastgang Messstelle 4711" "$@" \
          | sed "s#$AUS#OUT#g; s#$TELEGRAMME#TELEGRAMME#g" >"$AUS/$name.status" || true
  sed "s#$AUS#OUT#g; s#$TELEGRAMME#TELEGRAMME#g" "$INDEX" >"$AUS/$name.index"
}

# The outputs show the telegram's file time: the same for every build.
touch -d "2024-03-15 10:20:00" "$TELEGRAMME"/*.txt

for pfad in "$TELEGRAMME"/*.txt; do
  t=$(basename "$pfad")
  b=${t%.txt}
  if [[ $t == asw_* ]]; then
    for e in AswInfo AswMonat AswLast AswExcel IndexAdd AddXmlIndex; do
      lauf "$e" "$t" "${b}_$e" --asw
    done
    continue
  fi
  for e in AuswertungInfo AuswertungMonat AuswertungLast AuswertungExcel AuswertungInfoExcel IndexAdd AddXmlIndex; do
    lauf "$e" "$t" "${b}_$e"
    lauf "$e" "$t" "${b}_${e}_typ1_var2" --gertypnr 1 --variante 2
  done
  lauf AuswertungInfoExcelLpEx "$t" "${b}_LpEx" --exportdatei "$AUS/${b}_LpEx.export" \
       --exporttext1 Eins --exporttext2 Zwei --exporttext3 Drei
done
echo "outputs of $(ls "$AUS" | wc -l) files in $AUS"
