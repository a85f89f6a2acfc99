// The day list of Vako_Asw: gas days with their load-profile lines and logbook entries,
// their links and deletion, the status and message texts and the print methods of lines
// and entries. Built by the block readers; printed by the tables and the printouts.
#include "kanaltag.h"

#include <array>

#include "datum_asw.h"
#include "zahlformat.h"
#include "zahltext.h"
#include "zeitstempel.h"

namespace vako::asw {

namespace {

constexpr std::array<std::string_view, 11> Zeilenstatustexte = {
    "Ok ", "MEL", "ZST", "ZST", "UHR", "UHR", "?6 ", "?7 ", "ERR", "CRC", "???"};

constexpr std::array<std::string_view, 12> Wertstatustexte = {
    "?0 ", "Ok ", "?  ", "?  ", "?4 ", "?5 ", "?6 ", "?7 ", "?8 ", "?9 ", "?A ", "???"};

constexpr std::array<std::string_view, 64> Meldungstabelle = {
    "NONE", "MP  ", "EVTK", "EVTG", "ALAK", "ALAG", "USV1", "USN1", "USV3", "USN3", "ZSV ", "ZSN ", "ESA ",
    "ESZ ", "NEA ", "NEW ", "BAA ", "BAW ", "PAR ", "PAS ", "RSA ", "RSZ ", "CRCR", "CRCF", "VO80", "VOLL",
    "QUI ", "LOE ", "SGV ", "SGN ", "SGA ", "SGW ", "SGX ", "BAT ", "HND ", "RST ", "ERRF", "TSTF", "LOED",
    "LOEP", "SETV", "SETN", "SGR ", "MOD ", "MAX ", "??  ", "??  ", "??  ", "??  ", "??  ", "PMIK", "PMIG",
    "PMAK", "PMAG", "PMEK", "PMEG", "TMIK", "TMIG", "TMAK", "TMAG", "TMEK", "TMEG", "BATU", "    "};

template <std::size_t N>
std::string_view Eintrag(const std::array<std::string_view, N>& tabelle, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return tabelle[N - 1];
    return tabelle[static_cast<std::size_t>(index)];
}

// The text up to its first NUL.
std::string_view OhneNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The text up to its first NUL, at most `hoechstens` characters.
std::string Kopie(std::string_view text, std::size_t hoechstens) { return std::string(OhneNul(text).substr(0, hoechstens)); }

constexpr std::size_t MeldungstextLaenge = 23;
constexpr std::string_view Zeilenende = "\r\n";

// The channels a line prints: n of its four, none for a count below 1.
std::size_t Kanaele(int n) {
    if (n < 0) return 0;
    return n > KanalAnzahl ? KanalAnzahl : static_cast<std::size_t>(n);
}

// The local calendar date of a stamp as DD.MM.YYYY; the day-change hour -1 never moves it.
std::string LokalesDatumLang(std::string_view stempel) { return DatumLang(ZeitstempelDatum(stempel, -1)); }

// A value text with its first '.' made ',', as PunktZuKomma gives it, appended.
void MitKommaAnhaengen(std::string& aus, std::string_view text) {
    const std::size_t anfang = aus.size();
    aus += text;
    const std::size_t punkt = aus.find('.', anfang);
    if (punkt != std::string::npos) aus[punkt] = ',';
}

// "%02d" of a field of the parts.
void ZweiStellig(std::string& aus, int wert) { GanzAnhaengen(aus, wert, 2, '0'); }

// LokalesDatumLang of a stamp, taken apart in `t`, appended: written from the parts while
// they are a date of two-digit fields, else the way of LokalesDatumLang itself.
void LokalesDatumLangAnhaengen(std::string& aus, std::string_view stempel, const Zeitstempelteile& t) {
    const int jahr = t.Jahr % 100;
    const bool zweistellig = jahr >= 0 && t.Monat >= -1 && t.Monat <= 98 && t.Tag >= 0 && t.Tag <= 99;
    if (!zweistellig || stempel.substr(0, 6) == "000000") {
        aus += LokalesDatumLang(stempel);
        return;
    }
    ZweiStellig(aus, t.Tag);
    aus += '.';
    ZweiStellig(aus, t.Monat + 1);
    // The century as DatumLang reads it from the year's first digit.
    aus += jahr >= 90 ? ".19" : ".20";
    ZweiStellig(aus, jahr);
}

// Follows Vorheriger to the node read first.
template <typename Knoten>
Knoten* ErsterKnoten(Knoten* k) {
    while (k->Vorheriger()) k = k->Vorheriger();
    return k;
}

}  // namespace

struct Kettenpflege {
    // Deletes a chain along Vorheriger one node at a time: a logbook day can hold 10,000
    // entries, too many for a chain of destructors on the stack.
    template <typename Knoten>
    static void Loeschen(Knoten*& vorheriger) {
        Knoten* k = vorheriger;
        vorheriger = nullptr;
        while (k) {
            Knoten* weiter = k->vorheriger_;
            k->vorheriger_ = nullptr;
            k->naechster_ = nullptr;
            delete k;
            k = weiter;
        }
    }

    // A node that goes leaves its later neighbour without a link to it.
    template <typename Knoten>
    static void Abhaengen(Knoten* k) {
        if (k->naechster_ && k->naechster_->vorheriger_ == k) k->naechster_->vorheriger_ = nullptr;
    }
};

std::string_view Zeilenstatustext(int index) { return Eintrag(Zeilenstatustexte, index); }
std::string_view Wertstatustext(int index) { return Eintrag(Wertstatustexte, index); }
std::string_view Meldungstabellentext(int nr) { return Eintrag(Meldungstabelle, nr); }

// ---- LastprofilZeile

LastprofilZeile::LastprofilZeile(LastprofilZeile* vorher, int32_t onr, std::string_view zeitstempel, int32_t status)
    : Onr(onr), Status(status), vorheriger_(vorher) {
    Zeitstempel = OhneNul(zeitstempel);
    if (vorher) vorher->naechster_ = this;
}

LastprofilZeile::~LastprofilZeile() {
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

LastprofilZeile* LastprofilZeile::Erster() { return ErsterKnoten(this); }

void LastprofilZeile::KanalSetzen(int kanal, std::string_view wert, int32_t suffix, int32_t status) {
    if (kanal < 0 || kanal >= KanalAnzahl) return;
    KanalWert& k = Kanal[static_cast<std::size_t>(kanal)];
    k.Wert = OhneNul(wert);
    k.Suffix = suffix;
    k.Status = status;
}

// The start of a printout line: day and local time with the zone, line status and Onr.
static void ZeilenKopf(const LastprofilZeile& z, std::string& aus) {
    aus += ZeitstempelKurz(z.Zeitstempel);
    aus += ' ';
    aus += Zeilenstatustext((z.Status >> 16) & 0x0F);
    aus += Format("%5ld ", {z.Onr});
}

void LastprofilZeile::AusgebenMarkiert(std::string& aus, int n, const unsigned char* marken) const {
    ZeilenKopf(*this, aus);
    const auto markiert = [marken](std::size_t i) { return marken && marken[i] != 0; };
    if (n == 1) {
        aus += Kanal[0].Wert;
        aus += markiert(0) ? '!' : ' ';
        aus += Wertstatustext(Kanal[0].Status & 0xFF);
    } else {
        for (std::size_t i = 0; i < Kanaele(n); ++i) {
            aus += Kanal[i].Wert;
            aus += (Kanal[i].Status & 0x1) == 0 ? '?' : (markiert(i) ? '!' : ' ');
            aus += "  ";
        }
    }
    aus += Zeilenende;
}

void LastprofilZeile::Ausgeben(std::string& aus, int n) const {
    ZeilenKopf(*this, aus);
    if (n == 1) {
        aus += Kanal[0].Wert;
        aus += ' ';
        aus += Wertstatustext(Kanal[0].Status & 0xFF);
    } else {
        for (std::size_t i = 0; i < Kanaele(n); ++i) {
            aus += Kanal[i].Wert;
            aus += (Kanal[i].Status & 0xFF) == 1 ? ' ' : '?';
            aus += "  ";
        }
    }
    aus += Zeilenende;
}

// The row of AusgebenExcel; with `summen` the day-change row of AusgebenExcelMehr, whose
// computed channels carry the day sum in their third cell.
static void ExcelZeile(const LastprofilZeile& z, std::string& aus, int n,
                       const std::array<KanalSumme, KanalAnzahl>* summen) {
    Zeitstempelteile t;
    ZeitstempelZerlegen(z.Zeitstempel, t);
    LokalesDatumLangAnhaengen(aus, z.Zeitstempel, t);
    aus += '\t';
    ZweiStellig(aus, t.Stunde);
    aus += ':';
    ZweiStellig(aus, t.Minute);
    aus += '\t';
    aus += Zonentext(t.Zone);
    aus += '\t';
    GanzAnhaengen(aus, z.Onr, 5, '0');
    for (std::size_t i = 0; i < Kanaele(n); ++i) {
        const KanalWert& k = z.Kanal[i];
        if (!k.Berechnet) {
            aus += "\t\t\t";
            continue;
        }
        aus += '\t';
        GanzAnhaengen(aus, k.Flags);
        aus += '\t';
        MitKommaAnhaengen(aus, k.Verbrauch);
        aus += '\t';
        if (summen) {
            const KanalSumme& s = (*summen)[i];
            if (s.Gesetzt && s.Status < 8) MitKommaAnhaengen(aus, s.Text);
        }
    }
    aus += Zeilenende;
}

void LastprofilZeile::AusgebenExcel(std::string& aus, int n) const {
    if (Art() != 1) return;
    ExcelZeile(*this, aus, n, nullptr);
}

void LastprofilZeile::AusgebenExcelMehr(std::string& aus, int n,
                                        const std::array<KanalSumme, KanalAnzahl>& summen) const {
    if (Art() != 1) return;
    ExcelZeile(*this, aus, n, (Status & 0x1000) != 0 ? &summen : nullptr);
}

// ---- LogbuchEintrag

LogbuchEintrag::LogbuchEintrag(LogbuchEintrag* vorher, int32_t onr, std::string_view zeitstempel, char buchstabe,
                               int32_t nr)
    : Onr(onr), Nr(nr), Buchstabe(buchstabe), vorheriger_(vorher) {
    Zeitstempel = OhneNul(zeitstempel);
    if (vorher) vorher->naechster_ = this;
}

LogbuchEintrag::~LogbuchEintrag() {
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

LogbuchEintrag* LogbuchEintrag::Erster() { return ErsterKnoten(this); }

void LogbuchEintrag::TexteSetzen(int32_t mwOnr, int32_t unterCode, std::string_view text) {
    MwOnr = mwOnr;
    UnterCode = unterCode;
    Meldungstext = Kopie(text, MeldungstextLaenge);
}

void LogbuchEintrag::Ausgeben(std::string& aus) const {
    aus += DatumKurz(ZeitstempelDatum(Zeitstempel, -1));
    aus += ' ';
    Zeitstempelteile t;
    ZeitstempelZerlegen(Zeitstempel, t);
    ZeitAnhaengen(aus, t, ' ');
    aus += "  ";
    aus += Buchstabe;
    GanzAnhaengen(aus, Onr, 4, '0');
    aus += "  ";
    if (MwOnr < 0) {
        aus += "  -   ";
    } else {
        GanzAnhaengen(aus, MwOnr, 5, '0');
        aus += ' ';
    }
    GanzAnhaengen(aus, Nr, 3);
    aus += UnterCode != 0 ? Format("-%X ", {UnterCode}) : std::string("   ");
    aus += Meldungstabellentext(Nr);
    aus += ' ';
    aus += Meldungstext;
    aus += Zeilenende;
}

void LogbuchEintrag::AusgebenExcel(std::string& aus) const {
    Zeitstempelteile t;
    ZeitstempelZerlegen(Zeitstempel, t);
    LokalesDatumLangAnhaengen(aus, Zeitstempel, t);
    aus += '\t';
    ZeitAnhaengen(aus, t, '\t');
    aus += '\t';
    aus += Buchstabe;
    GanzAnhaengen(aus, Onr, 4, '0');
    aus += '\t';
    if (MwOnr >= 0) GanzAnhaengen(aus, MwOnr, 5, '0');
    aus += '\t';
    GanzAnhaengen(aus, Nr, 3);
    aus += '\t';
    if (UnterCode != 0) aus += Format("%X", {UnterCode});
    aus += '\t';
    aus += Meldungstabellentext(Nr);
    aus += '\t';
    aus += Meldungstext;
    aus += Zeilenende;
}

// ---- KanalTag

KanalTag::KanalTag(KanalTag* vorher, std::string_view datum)
    : Datum(Kopie(datum, std::string_view::npos)), WochentagNr(Wochentag(Datum)), vorheriger_(vorher) {
    if (vorher) vorher->naechster_ = this;
}

KanalTag::~KanalTag() {
    delete Zeilen;
    delete Logbuch;
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

KanalTag* KanalTag::Erster() { return ErsterKnoten(this); }

KanalTag* KanalTag::Suchen(std::string_view datum) {
    const std::string_view gesucht = datum.substr(0, datum.find('\0'));
    for (KanalTag* t = this; t; t = t->vorheriger_) {
        if (t->Datum == gesucht) return t;
    }
    return nullptr;
}

}  // namespace vako::asw
