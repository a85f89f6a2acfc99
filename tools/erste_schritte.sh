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
echo
echo "PROGRAMDATA=examples/programdata $build/bin/vako --export AuswertungInfo --quelle examples/telegramm.txt"
PROGRAMDATA="$PWD/examples/programdata" "$build/bin/vako" --export AuswertungInfo --quelle examples/telegramm.txt
