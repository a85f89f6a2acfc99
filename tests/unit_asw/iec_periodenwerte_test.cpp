// Tests of the billing-period value handlers of Vako_Asw and of FelderTeilen: value lines
// dispatched through the code table, the cell of the table and the message checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leser_testhilfe.h"

namespace {

using namespace lesertest;
using vako::asw::Felder;
using vako::asw::FelderTeilen;
using vako::asw::PeriodenGruppe;

enum class G { Max, Menge, Zst };

struct Fall {
    const char* name;
    std::string zeile;  // without its CR LF
    int typNr;
    int kanal;          // the cell expected to be filled; -1: none at all
    int periode;
    G gruppe;
    std::string erwartet;  // "Wert|Einheit|Status|Zeitstempel|Vorhanden" of the cell
    std::string fehler = "";
};

std::string Zelle(const PeriodenGruppe& g) {
    return g.Wert + "|" + g.Einheit + "|" + std::to_string(g.Status) + "|" + g.Zeitstempel + "|" +
           std::to_string(g.Vorhanden);
}

const PeriodenGruppe& GruppeVon(int kanal, int periode, G g) {
    const auto& w = gTelegramm.Periodenwerte[static_cast<std::size_t>(kanal)][static_cast<std::size_t>(periode)];
    return g == G::Max ? w.Maximum : g == G::Menge ? w.Menge : w.Zaehlerstand;
}

// Every cell of the table that holds something, but the one given.
int AndereGefuellt(int kanal, int periode, G gruppe) {
    int n = 0;
    for (int c = 0; c < vako::asw::KanalAnzahl; ++c)
        for (int p = 0; p < vako::asw::PeriodenAnzahl; ++p)
            for (G g : {G::Max, G::Menge, G::Zst}) {
                if (c == kanal && p == periode && g == gruppe) continue;
                const PeriodenGruppe& z = GruppeVon(c, p, g);
                if (!z.Wert.empty() || z.Vorhanden != 0 || !z.Zeitstempel.empty()) ++n;
            }
    return n;
}

void Pruefen(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        Frisch();
        gAuftrag.GerTypNr = static_cast<int16_t>(f.typNr);
        Umgebung u;
        Zeilenleser leser(u);
        leser.Auswerten(f.zeile + "\r\n");
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        if (f.kanal >= 0) {
            EXPECT_EQ(Zelle(GruppeVon(f.kanal, f.periode, f.gruppe)), f.erwartet) << f.name;
        }
        EXPECT_EQ(AndereGefuellt(f.kanal, f.periode, f.gruppe), 0) << f.name;
    }
}

const std::string Stempel = "120301050000+01";

TEST(IecPeriodenwerte, KanaeleUndGruppenJeCode) {
    Pruefen({
        {"76_typ3_kanal2", "7.6.(12.5;m3/h;0;" + Stempel + ")", 3, 2, 100, G::Max, "     12.5|m3/h|0|" + Stempel + "|1"},
        {"76_typ3_mit_ziffer", "7.6.1(12.5;m3/h;" + Stempel + ")", 3, -1, 0, G::Max, "",
         "Fehler bei KanNr/AsNr 7.6.X"},
        {"76_ziffer_1", "7.6.1(12.5;m3/h;" + Stempel + ")", 2, 0, 100, G::Max, "     12.5|m3/h|0|" + Stempel + "|1"},
        {"76_ziffer_4", "7.6.4*3(1;kW;" + Stempel + ")", 2, 3, 3, G::Max, "        1|kW|0|" + Stempel + "|1"},
        {"76_ziffer_5_uebergangen", "7.6.5(12.5;m3/h;" + Stempel + ")", 2, -1, 0, G::Max, ""},
        {"76_ziffer_0_uebergangen", "7.6.0(12.5;m3/h;" + Stempel + ")", 2, -1, 0, G::Max, ""},
        {"76_ohne_ziffer", "7.6.(12.5;m3/h;" + Stempel + ")", 2, -1, 0, G::Max, "", "Fehler bei KanNr 7.6.X"},
        {"77_typ3_kanal0", "7.7.*12(7;m3;" + Stempel + ")", 3, 0, 12, G::Max, "        7|m3|0|" + Stempel + "|1"},
        {"77_andere_uebergangen", "7.7.1(7;m3;" + Stempel + ")", 2, -1, 0, G::Max, ""},
        {"77_andere_auch_fehlerhaft", "7.7.x", 2, -1, 0, G::Max, ""},
        {"77_weder_klammer_noch_stern", "7.7.1(7)", 3, -1, 0, G::Max, "", "Fehler bei KanNr/AsNr 7.7.X"},
        {"78_typ3_ziffer1_kanal2", "7.8.1(100;m3)", 3, 2, 100, G::Zst, "      100|m3|0||1"},
        {"78_typ3_ziffer2_kanal3", "7.8.2(100;m3)", 3, 3, 100, G::Zst, "      100|m3|0||1"},
        {"78_typ3_ziffer3_uebergangen", "7.8.3(100;m3)", 3, -1, 0, G::Zst, ""},
        {"78_andere_ziffer3_kanal2", "7.8.3(100;m3)", 2, 2, 100, G::Zst, "      100|m3|0||1"},
        {"78_ohne_ziffer", "7.8.(100;m3)", 2, -1, 0, G::Zst, "", "Fehler bei KanNr 7.8.X"},
        {"79_typ3_ziffer1_kanal0", "7.9.1(100;m3)", 3, 0, 100, G::Zst, "      100|m3|0||1"},
        {"79_typ3_ziffer2_kanal1", "7.9.2(100;m3)", 3, 1, 100, G::Zst, "      100|m3|0||1"},
        {"79_andere_uebergangen", "7.9.1(100;m3)", 2, -1, 0, G::Zst, ""},
        {"79_andere_ohne_ziffer", "7.9.(100;m3)", 2, -1, 0, G::Zst, "", "Fehler bei KanNr 7.9.X"},
        {"79_andere_ohne_periode", "7.9.1)", 2, -1, 0, G::Zst, "", "Fehler bei KanNr/AsNr 7.9.X"},
        {"724_typ3_ziffer1_kanal2", "7.24.1*12(5.5;m3)", 3, 2, 12, G::Menge, "      5.5|m3|0||1"},
        {"724_typ3_ziffer2_kanal0", "7.24.2(5.5)", 3, 0, 100, G::Menge, "      5.5||0||1"},
        {"724_andere_ziffer1_kanal0", "7.24.1*12(5.5;m3)", 2, 0, 12, G::Menge, "      5.5|m3|0||1"},
        {"724_ohne_ziffer", "7.24.(5.5)", 2, -1, 0, G::Menge, "", "Fehler bei KanNr 7.24.X"},
        {"724_weder_klammer_noch_stern", "7.24.1#(5.5)", 2, -1, 0, G::Menge, "", "Fehler bei KanNr/AsNr 7.24.X"},
    });
}

TEST(IecPeriodenwerte, Wertelisten) {
    Pruefen({
        {"zst_aktuell_ohne_zeit", "7.8.1(123.4;m3)", 2, 0, 100, G::Zst, "    123.4|m3|0||1"},
        {"zst_periode_ohne_zeit", "7.8.1*2(123.4;m3)", 2, 0, 2, G::Zst, "    123.4|m3|0||0", "Fehler bei ZST 7.8."},
        {"zst_mit_status_und_stempel", "7.8.1*2(123.4;m3;A;" + Stempel + ")", 2, 0, 2, G::Zst,
         "    123.4|m3|10|" + Stempel + "|1"},
        {"zst_status_klein_f", "7.8.1(1;m3;f;" + Stempel + ")", 2, 0, 100, G::Zst, "        1|m3|15|" + Stempel + "|1"},
        {"zst_nullstempel", "7.8.1*2(1;m3;000000000000+01)", 2, 0, 2, G::Zst, "        1|m3|0|000000000000+01|0"},
        {"zst_ohne_einheit_mit_stempel", "7.8.1*2(1;" + Stempel + ")", 2, 0, 2, G::Zst, "        1||0|" + Stempel + "|1"},
        {"zst_einheit_mit_blank", "7.8.1*2(1; m3 abc;" + Stempel + ")", 2, 0, 2, G::Zst,
         "        1| m3 a|0|" + Stempel + "|1"},
        {"zst_kurzer_stempel", "7.8.1*4(1;m3;12-03-01 06:00)", 2, 0, 4, G::Zst, "        1|m3|0|120301060000+00|1"},
        {"zst_kurzer_nullstempel", "7.8.1*4(1;m3;00-00-00 00:00)", 2, 0, 4, G::Zst,
         "        1|m3|0|000000000000+00|0"},
        {"zst_falscher_stempel", "7.8.1*4(1;m3;12-03-01)", 2, 0, 4, G::Zst, "        1|m3|0||0", "Fehler bei ZST 7.8."},
        {"zst_status_kein_hex", "7.8.1*4(1;m3;X;" + Stempel + ")", 2, 0, 4, G::Zst, "        1|m3|0||0"},
        {"zst_nur_wert", "7.8.1(1)", 2, -1, 0, G::Zst, "", "Fehler bei ZST 7.8."},
        {"max_nur_wert_und_einheit", "7.6.1(1;m3)", 2, 0, 100, G::Max, "        1||0||0", "Fehler bei Maximas 7.6."},
        {"max_wert_und_stempel", "7.6.1(1;" + Stempel + ")", 2, 0, 100, G::Max, "        1||0|" + Stempel + "|1"},
        {"max_status_ohne_einheit", "7.6.1(1;3;" + Stempel + ")", 2, 0, 100, G::Max, "        1||3|" + Stempel + "|1"},
        {"menge_nur_wert", "7.24.1(42)", 2, 0, 100, G::Menge, "       42||0||1"},
        {"menge_status", "7.24.1(42;m3;7;rest)", 2, 0, 100, G::Menge, "       42|m3|7||1"},
        {"menge_leere_liste", "7.24.1()", 2, 0, 100, G::Menge, "         ||0||1"},
        {"langer_wert_bleibt_ganz", "7.24.1(12345678901.5)", 2, 0, 100, G::Menge, "12345678901.5||0||1"},
        {"sieben_felder", "7.24.1(1;2;3;4;5;6;7)", 2, -1, 0, G::Menge, "", "Fehler bei Mengen 7.24."},
        {"feld_von_24_zeichen", "7.24.1(" + std::string(24, '1') + ")", 2, -1, 0, G::Menge, "",
         "Fehler bei Mengen 7.24."},
        {"zeilenende_schliesst", "7.24.1(1;m3", 2, 0, 100, G::Menge, "        1|m3|0||1"},
        {"periode_101_uebergangen", "7.24.1*101(1)", 2, -1, 0, G::Menge, ""},
        {"periode_negativ_uebergangen", "7.24.1*-1(1)", 2, -1, 0, G::Menge, ""},
        {"periode_100_ist_die_aktuelle", "7.24.1*100(1)", 2, 0, 100, G::Menge, "        1||0||1"},
        {"periode_ohne_klammer_uebergangen", "7.24.1*12", 2, -1, 0, G::Menge, ""},
    });
}

TEST(IecPeriodenwerte, SpaetereZeileUeberschreibt) {
    Frisch();
    gAuftrag.GerTypNr = 2;
    Umgebung u;
    Zeilenleser leser(u);
    leser.Auswerten("7.8.2*3(1;m3;" + Stempel + ")\r\n");
    leser.Auswerten("7.8.2*3(2;kWh;4;" + Stempel + ")\r\n");
    EXPECT_EQ(Zelle(GruppeVon(1, 3, G::Zst)), "        2|kWh|4|" + Stempel + "|1");
}

TEST(IecPeriodenwerte, ListeOhneKlammerUndZeilenende) {
    // The piece of a long line: neither ')' nor a line end closes the list.
    Frisch();
    gAuftrag.GerTypNr = 2;
    Umgebung u;
    Zeilenleser leser(u);
    leser.Auswerten("7.24.1(1;m3");
    EXPECT_EQ(Fehlertext(), "Fehler bei Mengen 7.24.");
    EXPECT_EQ(gTelegramm.Periodenwerte[0][100].Menge.Vorhanden, 0);
}

TEST(FelderTeilen, GrenzenDerListe) {
    EXPECT_EQ(FelderTeilen("a;b;c)", ';'), 3);
    EXPECT_EQ(Felder[0], "a");
    EXPECT_EQ(Felder[2], "c");
    EXPECT_EQ(FelderTeilen(")", ';'), 1);
    EXPECT_EQ(Felder[0], "");
    EXPECT_EQ(FelderTeilen("a;;c\r\n", ';'), 3);
    EXPECT_EQ(Felder[1], "");
    EXPECT_EQ(FelderTeilen("1;2;3;4;5;6)", ';'), 6);
    EXPECT_EQ(FelderTeilen("1;2;3;4;5;6;)", ';'), 0);
    EXPECT_EQ(FelderTeilen(std::string(23, 'x') + ")", ';'), 1);
    EXPECT_EQ(FelderTeilen(std::string(24, 'x') + ")", ';'), 0);
    EXPECT_EQ(FelderTeilen("a;b", ';'), 0);
    EXPECT_EQ(FelderTeilen(std::string("a\0b)", 4), ';'), 0);
    EXPECT_EQ(FelderTeilen("K1,1,P.01(,Name\n", ','), 4);
    EXPECT_EQ(Felder[3], "Name");
    // Every call starts from empty fields.
    EXPECT_EQ(FelderTeilen("x)", ';'), 1);
    EXPECT_EQ(Felder[3], "");
}

}  // namespace
