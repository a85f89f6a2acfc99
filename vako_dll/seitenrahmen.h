// The page frame of the Vako_Dll printouts: the output file, page header and footer,
// battery line, zone texts and the zone of a date and time (column lines: spaltenzeile.h).
// Used by the month, load-profile and RUNEK printouts and by the water report.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dateischreiben.h"
#include "spaltenzeile.h"
#include "zahlformat.h"

namespace vako::dll {

// The output file of a printout: always written in binary, every line closed by CR LF,
// so every build writes the same bytes; written whole or not at all (vako::Zieldatei).
class Druckdatei {
public:
    Druckdatei() = default;
    ~Druckdatei();
    Druckdatei(const Druckdatei&) = delete;
    Druckdatei& operator=(const Druckdatei&) = delete;

    // Creates or empties the file; false when it cannot be opened.
    bool Oeffnen(const std::string& pfad);
    // Finishes the file; false when it could not be written whole, and it is then removed.
    bool Schliessen();
    bool Offen() const { return datei_.Offen(); }

    // The bytes as they are (no line end added, none translated).
    void Text(std::string_view text);
    // The text and CR LF.
    void Zeile(std::string_view text = {});
    // CR LF alone, `anzahl` times.
    void Zeilenenden(int anzahl = 1);
    // The form feed (0x0C) that opens a later page.
    void Seitenvorschub();
    // 68 '-' and CR LF.
    void Strichlinie();
    // Room for n bytes behind those gathered (n at most Vorrat), for a writer that lays out a
    // run of text itself and takes what it wrote of them with Weiter before any other write;
    // they are not blanks. Null while the file is not open (then nothing is written, as with Text).
    static constexpr std::size_t Vorrat = std::size_t{64} << 10;
    char* Raum(std::size_t n) {
        if (!datei_.Offen() || n > Vorrat) return nullptr;
        if (Kapazitaet - laenge_ < n) Leeren();
        return puffer_.get() + laenge_;
    }
    void Weiter(std::size_t n) { laenge_ += n; }
    // Sends the buffer to the file once it has gathered enough.
    void Puffern() {
        if (laenge_ >= Puffergroesse) Leeren();
    }

private:
    // Bytes gathered before they go to the file: each write of a new file costs the system
    // much beside its bytes, so a year's printout goes in one or two of them.
    static constexpr std::size_t Puffergroesse = std::size_t{1} << 20;
    // With room behind the limit for the block of rows that crosses it.
    static constexpr std::size_t Kapazitaet = Puffergroesse + Vorrat;
    // Sends what has gathered in puffer_ to the file.
    void Leeren();

    Zieldatei datei_;
    // A printout comes in many short pieces: they go out in large ones. Made when a file is
    // first opened, and kept for the next: it holds nothing of a closed file.
    std::unique_ptr<char[]> puffer_;
    std::size_t laenge_ = 0;  // bytes gathered in puffer_
};

// The one output file of the printouts; each printout opens and closes it.
extern Druckdatei Ausgabedatei;

// Opens Ausgabedatei on the job's Ziel; on failure sets "Ziel-Datei kann nicht
// geöffnet werden" and returns false.
bool AusgabeOeffnen();
// Closes Ausgabedatei; when the printout could not be written whole, it is removed and
// "Ziel-Datei kann nicht geöffnet werden" set (unless an error stands).
void AusgabeSchliessen();

// "MEZ" for 0, "MESZ" for every other flag.
std::string_view ZonenText(int zeitzonenflag);

// A raw value times Faktor in Wertformat11 / Wertformat9 with the decimal comma and
// one thousands point. Day totals are signed, period values unsigned.
std::string Wert11(double wert);
std::string Wert9(double wert);
std::string Tagessummentext11(int32_t tagessumme);
std::string Periodenwerttext9(int32_t rohwert);
std::string Tagessummentext9(int32_t tagessumme);

// The value texts above with Wertformat9, Wertformat11 and Faktor read once for a run of
// lines; the ...Anhaengen ones append the text to the caller's line.
class Werttexte {
public:
    Werttexte();
    std::string Wert9(double wert) const;
    std::string Tagessumme9(int32_t tagessumme) const;
    void Tagessumme9Anhaengen(std::string& zeile, int32_t tagessumme) const;
    // Inline: the load-profile printout appends every period value through it.
    void Periodenwert9Anhaengen(Zahlenschreiber& zeile, int32_t rohwert) const {
        zeile.DeutschAnhaengen(periode9_, static_cast<uint32_t>(rohwert));  // raw counts are unsigned
    }
    // The day total and a value in Wertformat11, appended to the caller's line (the month printout).
    // A total of 0 or more is the same product as a count, whose text takes the counts' way.
    void Tagessumme11Anhaengen(Zahlenschreiber& zeile, int32_t tagessumme) const {
        if (tagessumme >= 0) zeile.DeutschAnhaengen(summe11_, static_cast<uint32_t>(tagessumme));
        else zeile.DeutschAnhaengen(format11_, tagessumme * faktor_);
    }
    void Wert11Anhaengen(Zahlenschreiber& zeile, double wert) const { zeile.DeutschAnhaengen(format11_, wert); }

private:
    ZahlFormat format9_;
    ZahlFormat format11_;
    double faktor_;          // Faktor of the telegram
    Rohwertformat periode9_;  // Wertformat9 for raw counts times Faktor
    Rohwertformat summe11_;   // Wertformat11 for day totals of 0 or more times Faktor
};

// Page header: form feed when (monat != 0 and Geraeteklasse != 2) or seite > 1, the
// heading (centred, or with the page number for 24 periods and a day-change hour),
// title line with the month of MonatsSaetze[monat], measurement, period, day change,
// zone line. seite 0 = the printout does not number its pages.
void SeitenKopfSchreiben(std::string_view titel, int monat, int seite);
// The same header for the many pages of one printout: the lines that are the same on
// every page (measurement to the closing dashed line) are made once.
class Seitenkopf {
public:
    explicit Seitenkopf(std::string_view titel);
    void Schreiben(int monat, int seite) const;

private:
    std::string titel_;
    std::string festeZeilen_;
    std::string ueberschrift_;           // centred, with the empty line below
    std::string ueberschriftVorNummer_;  // the heading and blanks up to the page number
    // The title line of the month last written and the fixed lines, and that month's date.
    mutable bool titelGemacht_ = false;
    mutable std::string titelDatum_;
    mutable std::string titelUndFest_;
};
// Page footer "Seite:%2d" at column 60, unless the header carries the number.
void SeitenFussSchreiben(int seite);
// Dashed line and the battery line.
void BatterieZeileSchreiben();
// "MESZ ab DD.MM.YYYY, MEZ ab ..." of the change points set; empty when none is.
std::string ZeitzoneText();
// 0 (MEZ) or 1 (MESZ) for a date YY-MM-DD and a time beginning HH, from the zone
// table read newest first.
int ZeitzoneBestimmen(std::string_view datum, std::string_view zeit);

}  // namespace vako::dll
