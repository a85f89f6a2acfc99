// Prints the modification time of a file as the library reads it ("HH:MM:SS" and the
// daylight-saving flag 0 or 1). The end-to-end runner uses it to check the time zone of a run.
#include <cstdio>
#include <iostream>

#include "datum.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dateizeit_probe FILE\n";
        return 2;
    }
    std::FILE* datei = std::fopen(argv[1], "rb");
    if (!datei) {
        std::cerr << "dateizeit_probe: cannot open " << argv[1] << "\n";
        return 2;
    }
    vako::DateizeitText zeit = vako::DateiZeit(datei);
    std::fclose(datei);
    std::cout << zeit.text << ' ' << (zeit.sommerzeit ? '1' : '0') << '\n';
    return zeit.gueltig ? 0 : 1;
}
