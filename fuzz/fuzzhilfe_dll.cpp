// The runs of Vako_Dll in the fuzz targets: every evaluation export on one telegram, twice,
// with jobs on the telegrams of two other meters between, so that data carried over from
// another job shows. Used by fuzz/ziel_iec.cpp and fuzz/ziel_kform.cpp.
#include <cstring>

#include "auftrag.h"
#include "fuzzhilfe.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "vako_dll.h"

namespace vakofuzz {

namespace {

// ---- the two telegrams of other meters that run between the two passes ----

std::string Hex4(unsigned v) {
    constexpr std::string_view ziffern = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = ziffern[v & 0xF];
    return s;
}


// A meter of class QEB with every header value, thirteen month changes and two days.
std::string FremdesIecTelegramm() {
    std::string t = "/?!\r\n/QJX5QEB V9.99\r\n0.0.(Fremder Zaehler 99)\r\n0.2.(V9.99;2000)\r\n"
                    "28.(23:59:59)\r\n29.(23-12-31)\r\n30.(23-12-31,23:59)\r\n"
                    "27.(011;1;23-10-29;1;23-03-26;0;22-10-30;1)\r\n34.(11 %;30-01-01)\r\n94.(12)\r\n"
                    "\x02" "F(77)\r\n7.8.1(  999999.9*m3)\r\n";
    for (int k = 1; k <= 13; ++k) {
        const std::string mm = Zweistellig(k <= 12 ? 13 - k : 1);
        t += "7.8.1*" + Zweistellig(k) + "(99" + Zweistellig(k) + "00.0;23-" + mm + "-01 12:00)\r\n";
        t += (k <= 9 ? "7.6.1*" + std::to_string(k) : "7.7.1*" + std::to_string(k - 9)) + "(88.8;23-" + mm +
             "-15 11:11)\r\n";
    }
    t += "P.01(0.01;kWh;96;2;)\r\n";
    for (const char* tag : {"23-12-31", "23-12-30"}) {
        t += tag;
        for (unsigned p = 96; p >= 1; --p) t += Hex4(0x0F00 + p);
        t += "\r\n";
    }
    return t + "!\r\n";
}

// A K-form meter with name, battery, channel 2, thirteen month changes and two days.
std::string FremdesKTelegramm() {
    const std::string k23 = "K230000000 0\r\n";
    auto auffuellen = [](std::string z) { return z.append(156 - z.size(), '0'); };
    std::string t = auffuellen("K01000STOER1K41000STOER2K02000311223K42000235959K0911 010130K1107       "
                               "K102 -101234K18 00960002K03 999999.9K85 0012    ") + k23;
    std::string z = "K43000000000";
    for (int k = 1; k <= 14; ++k) {
        // Two characters not read, DDMMYY, HHMM, three not read, the reading in nine.
        const std::string eintrag =
            "0001" + Zweistellig(k <= 12 ? 13 - k : 1) + "23" + "1200" + "000" + " 99" + Zweistellig(k) + "00.0";
        if (z.size() + eintrag.size() > 156) {
            t += z + k23;
            z.clear();
        }
        z += eintrag;
    }
    t += auffuellen(z) + k23;
    for (const char* tag : {"311223", "301223"}) {
        z = std::string("K15000") + tag;
        for (int p = 1; p <= 96; ++p) {
            if (z.size() + 6 > 156) {
                t += z + k23;
                z.clear();
            }
            z += "00" + std::to_string(1000 + p);
        }
        t += auffuellen(z) + k23;
    }
    return t;
}

std::string Jobtext(const std::string& quelle, const Jobwahl& w) {
    return quelle + "|" + Pfad("ziel.txt") + "|FUZZ|0|" + std::to_string(w.gerTypNr) + "|0|" +
           (w.kanDatenNr ? "P.02(" : "") + "||0||Fuzz Ueberschrift|" + std::to_string(w.variante) + "|";
}

// The job record and export record of AuswertungInfoExcelLpEx.
std::string LpExAufrufen(const std::string& quelle, const Jobwahl& w) {
    vako::Auftrag a{};
    vako::TextSetzen(a.Quelle, sizeof a.Quelle, &a.LenQuelle, quelle);
    vako::TextSetzen(a.Ziel, sizeof a.Ziel, &a.LenZiel, Pfad("ziel.txt"));
    std::memcpy(a.GerName, "FUZZ", 4);
    a.GerTypNr = static_cast<int16_t>(w.gerTypNr);
    a.VariantenNr = static_cast<int16_t>(w.variante);
    vako::TextSetzen(a.Ueberschrift, sizeof a.Ueberschrift, &a.LenUeberschrift, "Fuzz Ueberschrift");
    std::memset(a.FehlerText, 'x', sizeof a.FehlerText);
    vako::ExportZusatz z{};
    vako::TextSetzen(z.ExportDatei, sizeof z.ExportDatei, &z.LenExportDatei, Pfad("export.txt"));
    vako::TextSetzen(z.ExportText1, sizeof z.ExportText1, &z.LenExportText1, "T1");
    vako::TextSetzen(z.ExportText2, sizeof z.ExportText2, &z.LenExportText2, "Text zwei");
    vako::TextSetzen(z.ExportText3, sizeof z.ExportText3, &z.LenExportText3, "Text drei");
    AuswertungInfoExcelLpEx(&a, &z);
    const int laenge = a.LenFehlerText < 0 ? 0 : a.LenFehlerText > 80 ? 80 : a.LenFehlerText;
    return std::to_string(a.Fehler) + "|" + std::string(a.FehlerText, static_cast<std::size_t>(laenge));
}

void AusgabenEntfernen() {
    DateiEntfernen(Pfad("ziel.txt"));
    DateiEntfernen(Pfad("export.txt"));
}


// Jobs on the telegrams of two other meters, as a front end runs them between two jobs.
void FremdeJobs() {
    static const std::string iec = FremdesIecTelegramm();
    static const std::string k = FremdesKTelegramm();
    const Jobwahl wahl;
    for (const std::string* t : {&iec, &k}) {
        const std::string quelle = Pfad("fremd.txt");
        DateiSchreiben(quelle, *t);
        Dateizeit(quelle);
        const std::string job = Jobtext(quelle, wahl);
        TextExport(AuswertungMonat, job);
        TextExport(AuswertungLast, job);
        TextExport(AuswertungExcel, job);
        TextExport(IndexAdd, job);
        LpExAufrufen(quelle, wahl);
    }
}

// The export record is appended whole or not at all, and every field ends with ';'.
void ExportsatzPruefen(const std::string& antwort, const std::string& satz) {
    if (satz == "<missing>" || satz.empty()) return;
    if (antwort.rfind("1|", 0) == 0) Fehlschlag("export record written although the job failed", "", antwort);
    if (satz.back() != ';') Fehlschlag("export record not closed by ';'", ";", satz.substr(satz.size() - 1));
}


}  // namespace

Ergebnisse AlleAuswertungen(const std::string& quelle, const Jobwahl& wahl) {
    const std::string job = Jobtext(quelle, wahl);
    Ergebnisse e;
    for (auto* f : {AuswertungInfo, AuswertungMonat, AuswertungLast, AuswertungExcel, AuswertungInfoExcel}) {
        AusgabenEntfernen();
        e.push_back(TextExport(f, job));
        e.push_back(DateiLesen(Pfad("ziel.txt")));
    }
    AusgabenEntfernen();
    e.push_back(LpExAufrufen(quelle, wahl));
    e.push_back(DateiLesen(Pfad("ziel.txt")));
    e.push_back(DateiLesen(Pfad("export.txt")));
    ExportsatzPruefen(e[e.size() - 3], e.back());
    for (auto* f : {IndexAdd, AddXmlIndex}) {
        IndexNeu();
        e.push_back(TextExport(f, job));
        e.push_back(DateiLesen(Indexpfad()));
        IndexPruefen(e.back());
    }
    return e;
}

void TelegrammPruefen(const uint8_t* daten, std::size_t groesse) {
    static const char* const namen[] = {
        "AuswertungInfo status", "AuswertungInfo Ziel", "AuswertungMonat status", "AuswertungMonat Ziel",
        "AuswertungLast status", "AuswertungLast Ziel", "AuswertungExcel status", "AuswertungExcel Ziel",
        "AuswertungInfoExcel status", "AuswertungInfoExcel Ziel", "AuswertungInfoExcelLpEx record",
        "AuswertungInfoExcelLpEx Ziel", "AuswertungInfoExcelLpEx ExportDatei", "IndexAdd status",
        "IndexAdd index", "AddXmlIndex status", "AddXmlIndex index"};
    const Jobwahl wahl = JobwahlAus(daten, groesse);
    Arbeitsordner();
    DoppeltPruefen(std::string_view(reinterpret_cast<const char*>(daten), groesse),
                   {vako::dll::ZustandZuruecksetzen, [&wahl](const std::string& q) { return AlleAuswertungen(q, wahl); },
                    FremdeJobs, vako::dll::KennzifferTabelleZuruecksetzen, namen});
}

}  // namespace vakofuzz
