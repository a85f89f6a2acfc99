// Whole-or-nothing writing of new files, appended records and changes at a file's end,
// on the file access of the platform layer. Used by the printouts, tables, the export
// record and the index of both libraries.
#include "dateischreiben.h"

#include "dateizugang.h"

namespace vako {

namespace {

// The steps of GesperrteDatei::EndeErsetzen on an open, locked stream. A stream that
// appends can only add behind the end. `bekannt`, when not null, holds the bytes from
// `stelle` to the end as the caller has just read them under the same lock: the size and
// the bytes to put back are then not asked for again.
bool EndeErsetzenIn(std::FILE* datei, bool anhaengend, std::int64_t stelle, std::string_view neu,
                    const std::string_view* bekannt = nullptr) {
    if (std::fflush(datei) != 0) return false;
    const std::int64_t alt = bekannt ? stelle + static_cast<std::int64_t>(bekannt->size()) : plattform::DateiGroesse(datei);
    if (alt < 0 || stelle < 0 || stelle > alt || (anhaengend && stelle != alt)) return false;
    const std::int64_t ende = stelle + static_cast<std::int64_t>(neu.size());
    const std::size_t ueberschrieben = static_cast<std::size_t>((ende < alt ? ende : alt) - stelle);

    // The old bytes that the new ones cover, to put them back.
    std::string gelesen;
    std::string_view vorher;
    if (bekannt) {
        vorher = bekannt->substr(0, ueberschrieben);
    } else {
        gelesen.assign(ueberschrieben, '\0');
        if (ueberschrieben > 0 && !plattform::DateiLesenAn(datei, stelle, ueberschrieben, gelesen.data())) return false;
        vorher = gelesen;
    }

    if (ende > alt && !plattform::DateiSchreibenAn(datei, anhaengend ? -1 : alt, neu.substr(ueberschrieben))) {
        plattform::DateiKuerzen(datei, alt);
        return false;
    }
    if (ueberschrieben == 0 && ende >= alt) return true;
    if (!plattform::DateiSchreibenAn(datei, stelle, neu.substr(0, ueberschrieben)) ||
        (ende < alt && !plattform::DateiKuerzen(datei, ende))) {
        plattform::DateiSchreibenAn(datei, stelle, vorher);
        plattform::DateiKuerzen(datei, alt);
        return false;
    }
    return true;
}

// Every file here is written in whole texts or large pieces, and read only in the few bytes
// that an append checks or may have to put back: they go to the system as they are, not
// through the stream's small buffer, which would split a piece into two calls and read a
// whole block around every place it is moved to.
void Ungepuffert(std::FILE* datei) { std::setvbuf(datei, nullptr, _IONBF, 0); }

}  // namespace

// ---- new file ----

Zieldatei::~Zieldatei() {
    if (datei_) Abschliessen();
}

bool Zieldatei::Oeffnen(std::string_view pfad) {
    if (datei_) Abschliessen();
    gut_ = true;
    pfad_.assign(pfad);
    if (pfad.empty()) return false;
    datei_ = plattform::DateiOeffnen(pfad, "wb");
    if (!datei_) return false;
    Ungepuffert(datei_);
    return true;
}

void Zieldatei::Schreiben(std::string_view bytes) {
    if (!datei_ || !gut_ || bytes.empty()) return;
    gut_ = std::fwrite(bytes.data(), 1, bytes.size(), datei_) == bytes.size();
}

bool Zieldatei::Abschliessen() {
    if (!datei_) return false;
    bool gut = gut_ && std::fflush(datei_) == 0;
    // A device such as /dev/full is written to, but never removed.
    const bool entfernbar = plattform::IstRegulaereDatei(datei_);
    if (std::fclose(datei_) != 0) gut = false;
    datei_ = nullptr;
    if (!gut && entfernbar) plattform::DateiEntfernen(pfad_);
    return gut;
}

bool DateiGanzSchreiben(std::string_view pfad, std::string_view inhalt) {
    Zieldatei datei;
    if (!datei.Oeffnen(pfad)) return false;
    datei.Schreiben(inhalt);
    return datei.Abschliessen();
}

// ---- appended record ----

bool Anhangdatei::Oeffnen(std::string_view pfad) {
    Schliessen();
    datei_ = plattform::DateiOeffnen(pfad, "ab");
    if (!datei_) return false;
    Ungepuffert(datei_);
    return true;
}

bool Anhangdatei::Anhaengen(std::string_view satz) {
    if (!datei_ || !plattform::DateiSperren(datei_, SperreWartezeitMs)) return false;
    // Under the lock no other writer of these libraries moves the end meanwhile.
    const bool gut = EndeErsetzenIn(datei_, true, plattform::DateiGroesse(datei_), satz);
    plattform::DateiEntsperren(datei_);
    return gut;
}

bool Anhangdatei::Schliessen() {
    if (!datei_) return true;
    const bool gut = std::fclose(datei_) == 0;
    datei_ = nullptr;
    return gut;
}

bool DateiGanzAnhaengen(std::string_view pfad, std::string_view satz) {
    Anhangdatei datei;
    if (!datei.Oeffnen(pfad)) return false;
    const bool angehaengt = datei.Anhaengen(satz);
    return datei.Schliessen() && angehaengt;
}

// ---- locked file ----

bool GesperrteDatei::Oeffnen(std::string_view pfad) {
    Schliessen();
    // A file created meanwhile by another writer is opened again for writing in place.
    for (int versuch = 0; versuch < 3; ++versuch) {
        datei_ = plattform::DateiOeffnen(pfad, "r+b");
        anhaengend_ = datei_ == nullptr;
        // "ab+" creates the file without emptying one that another writer just made.
        if (!datei_) datei_ = plattform::DateiOeffnen(pfad, "ab+");
        if (!datei_) return false;
        Ungepuffert(datei_);
        if (!plattform::DateiSperren(datei_, SperreWartezeitMs)) {
            std::fclose(datei_);
            datei_ = nullptr;
            return false;
        }
        if (!anhaengend_ || Groesse() == 0) return true;
        Schliessen();
    }
    return false;
}

std::int64_t GesperrteDatei::Groesse() const {
    if (!datei_ || std::fflush(datei_) != 0) return -1;
    return plattform::DateiGroesse(datei_);
}

bool GesperrteDatei::Lesen(std::int64_t stelle, std::size_t anzahl, std::string& aus) {
    aus.assign(anzahl, '\0');
    return datei_ && plattform::DateiLesenAn(datei_, stelle, anzahl, aus.data());
}

bool GesperrteDatei::EndeErsetzen(std::int64_t stelle, std::string_view neu) {
    return datei_ && EndeErsetzenIn(datei_, anhaengend_, stelle, neu);
}

bool GesperrteDatei::EndeErsetzen(std::int64_t stelle, std::string_view neu, std::string_view altesEnde) {
    return datei_ && EndeErsetzenIn(datei_, anhaengend_, stelle, neu, &altesEnde);
}

bool GesperrteDatei::Schliessen() {
    if (!datei_) return true;
    bool gut = std::fflush(datei_) == 0;
    if (!plattform::GesperrtSchliessen(datei_)) gut = false;
    datei_ = nullptr;
    return gut;
}

}  // namespace vako
