#!/usr/bin/env bash
# First steps on a fresh Debian machine: installs what is missing, builds the library and
# the vako tool, and runs vako on the sample telegram in examples/.
# Usage: bash tools/erste_schritte.sh   (build folder: $VAKO_BUILD, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/pakete_installieren.sh
build="${VAKO_BUILD:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vako -j"$(nproc)"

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
