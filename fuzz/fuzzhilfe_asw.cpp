// The runs of Vako_Asw in the fuzz targets: every export on one telegram, twice, with jobs on
// the telegrams of two other loggers between, so that data carried over from another job
// shows; a failed job must leave no output file. Used by fuzz/ziel_asw_iec.cpp and ziel_asw_konfig.cpp.
#include <string>
#include <string_view>

#include "fuzzhilfe.h"
#include "telegrammdaten.h"
#include "vako_asw.h"

namespace vakofuzz {

namespace {

// The stamp YYMMDDhhmmss+01 of hour `stunde` counted from 2024-03-04 00:00 UTC (a Monday).
std::string Stempel(int stunde, int minute = 0) {
    const int tag = 4 + stunde / 24;
    return "2403" + Zweistellig(tag) + Zweistellig(stunde % 24) + Zweistellig(minute) + "00+01";
}

// A logger of type NP7 with four channels: channel descriptions, billing-period values of
// every code, two days of hourly readings and a logbook.
std::string FremderLogger() {
    std::string t = "/?!\r\n/QJX6NP7S12345601\r\n0.0.(Fremde Station)\r\n0.1.(9999)\r\n0.2.(654321;y;7.30)\r\n"
                    "0.4.(ZLT fremd)\r\n7.1.(9)\r\n27.(Z;1)\r\n28.(23:59:59)\r\n29.(24-03-06)\r\n"
                    "34.(11 %;300101)\r\n94.(12)\r\n\x02" "F(077)\r\n";
    for (int k = 1; k <= 4; ++k)
        t += "7.2." + std::to_string(k) + "(Fremd-" + std::to_string(k) + ";1" + std::to_string(k) + ";1;kWh;60;60)\r\n";
    for (int p = 1; p <= 3; ++p) {
        const std::string nr = std::to_string(p);
        t += "7.6." + nr + "*" + nr + "(99" + nr + ".9;kWh;7;2402" + Zweistellig(p) + "120000+01)\r\n";
        t += "7.8." + nr + "*" + nr + "(88" + nr + "8.8;kWh;3;24-02-" + Zweistellig(p) + " 12:00)\r\n";
        t += "7.24." + nr + "*" + nr + "(77" + nr + ".7;kWh;5)\r\n";
    }
    t += "P.01(4;24;12;48;)\r\n";
    for (int h = 47; h >= 0; --h) {
        t += Stempel(h) + "00400" + std::to_string(h + 1);
        for (int k = 0; k < 4; ++k) t += ";0000" + std::to_string(5000 * (k + 1) + 7 * h) + ".5";
        t += ")\r\n";
    }
    t += ")\r\n9.()\r\n";
    for (int e = 9; e >= 0; --e)
        t += Stempel(5 * e, 17) + "B" + std::to_string(1000 + e) + ";4" + std::to_string(e) + "2;;Fremdes Ereignis)\r\n";
    return t + ")\r\n!\r\n";
}

// A logger of type NPQ with two channels of 15 minutes and a device stamp of code 30.
std::string FremderLogger2() {
    std::string t = "/?!\r\n/QJX5NPQ765432199\r\n0.0.(Zweite Fremde)\r\n30.(240305235959+01)\r\n94.(0)\r\n"
                    "7.2.1(Zwei-1;2;0;m3;15;15)\r\n7.2.2(Zwei-2;3;2;bar;0;15)\r\n"
                    "7.8.1(12345.6;m3;1;240305230000+01)\r\n7.9.2*2(54321;m3;240201000000+01)\r\n";
    t += "P.02(2;96;0;96;)\r\n";
    for (int i = 95; i >= 0; --i) {
        t += Stempel(24 + i / 4, 15 * (i % 4)) + "0000!" + std::to_string(i) + ";0000" + std::to_string(100 + i) +
             "a;0001" + std::to_string(2 * i) + ")\r\n";
    }
    return t + ")\r\n!\r\n";
}

constexpr const char* Namen[] = {"AswInfo status", "AswMonat status", "AswMonat Ziel", "AswLast status",
                                 "AswLast Ziel", "AswExcel status", "AswExcel Ziel", "IndexAdd status",
                                 "IndexAdd index", "AddXmlIndex status", "AddXmlIndex index"};

// The job's choices, from the input's bytes, so that the fuzzer varies them too.
struct AswWahl {
    int gerTypNr = 0;
    std::string_view kanDatenNr;
    std::string_view kanName;
};

AswWahl AswWahlAus(const uint8_t* daten, std::size_t groesse) {
    unsigned summe = 0;
    for (std::size_t i = 0; i < groesse; ++i) summe += daten[i];
    constexpr std::string_view codes[] = {"", "P.01(", "9.(", "P.02("};
    AswWahl w;
    w.gerTypNr = static_cast<int>(summe % 4);
    w.kanDatenNr = codes[summe / 4 % 4];
    w.kanName = summe / 16 % 2 == 0 ? "E-Logbuch" : "Kanal";
    return w;
}

bool Fehlgeschlagen(const std::string& status) {
    // Field 8 (Fehler) of the twelve.
    std::size_t pos = 0;
    for (int feld = 0; feld < 8 && pos != std::string::npos; ++feld) {
        pos = status.find('|', pos);
        if (pos != std::string::npos) ++pos;
    }
    return pos != std::string::npos && status.compare(pos, 2, "1|") == 0;
}

// A failed job leaves no output (its Ziel was removed before), or the empty file of a month
// printout that found no day change; never a part of a printout or table.
std::string ZielDesJobs(const std::string& status) {
    std::string ziel = DateiLesen(Pfad("ziel.txt"));
    if (Fehlgeschlagen(status) && ziel != "<missing>" && !ziel.empty())
        Fehlschlag("output file left by a failed job", "<missing>", ziel);
    return ziel;
}

Ergebnisse AswAlleAuswertungen(const std::string& quelle, const AswWahl& w) {
    const std::string job = AswJobtext(quelle, w.gerTypNr, w.kanDatenNr, w.kanName);
    Ergebnisse e;
    DateiEntfernen(Pfad("ziel.txt"));
    e.push_back(TextExport(AswInfo, job));
    for (auto* f : {AswMonat, AswLast, AswExcel}) {
        DateiEntfernen(Pfad("ziel.txt"));
        e.push_back(TextExport(f, job));
        e.push_back(ZielDesJobs(e.back()));
    }
    for (auto* f : {IndexAdd, AddXmlIndex}) {
        IndexNeu();
        e.push_back(TextExport(f, job));
        e.push_back(DateiLesen(Indexpfad()));
        IndexPruefen(e.back());
    }
    return e;
}

// Jobs on two other loggers, as a front end runs them between two jobs.
void FremdeAswJobs() {
    static const std::string logger = FremderLogger();
    static const std::string logger2 = FremderLogger2();
    const std::string quelle = Pfad("fremd.txt");
    for (const std::string* t : {&logger, &logger2}) {
        DateiSchreiben(quelle, *t);
        Dateizeit(quelle);
        const std::string last = AswJobtext(quelle, 3, "P.01(", "E-Fremd");
        const std::string logbuch = AswJobtext(quelle, 3, "9.(", "E-Fremd");
        for (auto* f : {AswMonat, AswLast, AswExcel}) TextExport(f, last);
        for (auto* f : {AswMonat, AswExcel}) TextExport(f, logbuch);
        TextExport(IndexAdd, AswJobtext(quelle, 1, "", ""));
    }
}

}  // namespace

std::string_view AswKonfiguration() {
    return "Geraetekonfiguration der Fuzz-Ziele von Vako_Asw\r\n"
           "G,NP7,1\r\nK1,1,P.01(,Volumen,,1\r\nK2,1,9.(,E-Logbuch,,1\r\n"
           "G,NPQ,3\r\nK1,/?99,P.02(,Normvolumen,,3\r\nK2,1,P.01(,Betriebsvolumen\r\n"
           "G,DL2,2\r\nK1,1,P.01(,Gasvolumen,0,2\r\nK9,1,99.(,Logbuch,,5\r\n";
}

std::string AswJobtext(const std::string& quelle, int gerTypNr, std::string_view kanDatenNr,
                       std::string_view kanName) {
    return quelle + "|" + Pfad("ziel.txt") + "|FUZZ|0|" + std::to_string(gerTypNr) + "|0|" + std::string(kanDatenNr) +
           "|" + std::string(kanName) + "|0||Fuzz Ueberschrift|1|";
}

void AswTelegrammPruefen(const uint8_t* daten, std::size_t groesse) {
    static const bool konfiguriert = (DateiSchreiben(Konfigurationspfad(), AswKonfiguration()), true);
    (void)konfiguriert;
    const AswWahl wahl = AswWahlAus(daten, groesse);
    DoppeltPruefen(std::string_view(reinterpret_cast<const char*>(daten), groesse),
                   {vako::asw::ZustandZuruecksetzen,
                    [&wahl](const std::string& q) { return AswAlleAuswertungen(q, wahl); }, FremdeAswJobs,
                    vako::asw::KennzifferTabelleZuruecksetzen, Namen});
}

}  // namespace vakofuzz
