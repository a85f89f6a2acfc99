#!/usr/bin/env bash
# First steps on a fresh Debian machine: installs what is missing, builds both libraries and
# the vako tool, and runs vako on the sample telegrams in examples/: the month printout of
# Vako_Dll and the month printout of a four-channel logger through Vako_Asw.
# Usage: bash tools/erste_schritte.sh   (build folder: $VAKO_BUILD, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/pakete_installieren.sh
build="${VAKO_BUILD:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vako Vako_Asw -j"$(nproc)"

# The sample brings its own program-data folder with the device configuration.
ziel="$build/monatsausdruck.txt"
echo
echo "PROGRAMDATA=examples/programdata $build/bin/vako --export AuswertungMonat --quelle examples/iec_monat.txt --ziel $ziel"
PROGRAMDATA="$PWD/examples/programdata" "$build/bin/vako" --export AuswertungMonat \
    --quelle examples/iec_monat.txt --ziel "$ziel" --ueberschrift "Musterstadt Nord"
echo
echo "The month printout is in $ziel (Windows-1252, CR LF; shown here in UTF-8):"
echo
iconv -f CP1252 -t UTF-8 "$ziel" | tr -d '\r'

# The same for the multi-channel sample: AswMonat loads Vako_Asw beside vako.
ziel_asw="$build/monatsausdruck_asw.txt"
echo
echo "PROGRAMDATA=examples/programdata $build/bin/vako --export AswMonat --quelle examples/asw_monat.txt --ziel $ziel_asw"
PROGRAMDATA="$PWD/examples/programdata" "$build/bin/vako" --export AswMonat \
    --quelle examples/asw_monat.txt --ziel "$ziel_asw" --ueberschrift "Musterstadt Nord"
echo
echo "The month printout of the four channels is in $ziel_asw:"
echo
iconv -f CP1252 -t UTF-8 "$ziel_asw" | tr -d '\r'
