// Tests of the IEC-form reader of Vako_Asw: the whole reading of small telegrams written
// here, the identification, the code table's order and masks, index jobs and line pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leser_testhilfe.h"

namespace {

using namespace lesertest;
using vako::asw::KennzifferTabelle;

const std::string Konfig = Zeilen({"G,NP7,2", "K1,1,P.01(,Volumen,x,2", "K2,1,P.02(,Druck,x,2"});

// A complete read-out: identification, header codes, one load-profile block of two days.
std::vector<std::string> Vollstaendig() {
    return {
        "/QJX6NP7ABCDEFG45",
        "0.0.(Logger 1)",
        "0.2.(12345;0;7.20)",
        "7.1.(5)",
        "28.(10:30:15)",
        "29.(24-03-01)",
        "94.(6)",
        "P.01(2;24;6;3;)",
        "240301060000+0100010" "17;0001123.4;000155.5)",
        "240301050000+0100010" "16;0001122.4;000154.5)",
        "240229230000+0100010" "15;0001121.4;000153.5)",
        ")",
        "7.8.1(123.4;m3;0;2403010600+01)",
    };
}

TEST(QuelleLesenIEC, LiestEinVollstaendigesTelegramm) {
    Frisch();
    Umgebung u(&Konfig);
    u.Lesen(Zeilen(Vollstaendig()));

    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(KanDatenNr(), "P.01(");
    EXPECT_EQ(KanName(), "Volumen");
    EXPECT_EQ(KennzifferTabelle[0].Muster, "P.01(");
    EXPECT_EQ(gTelegramm.geraetetyp, "NP7");
    EXPECT_EQ(gTelegramm.Kennungsnummer, 45);
    EXPECT_EQ(gTelegramm.geraetename, "            Logger 1");
    EXPECT_EQ(gTelegramm.FabNr, "12345 ");
    EXPECT_EQ(gTelegramm.firmware, "7.20 ");
    EXPECT_EQ(gTelegramm.AsNr, 5);
    EXPECT_EQ(gTelegramm.Tageswechsel, 6);
    EXPECT_EQ(gTelegramm.MpProTag, 24);
    EXPECT_EQ(gTelegramm.AnzahlKanaele, 2);
    EXPECT_EQ(gTelegramm.battkap, "?? % ");
    EXPECT_EQ(gTelegramm.battx, "--------");
    EXPECT_EQ(gTelegramm.Zonenziffer, -1);
    // 06:00 UTC is 07:00 local: its own day; 05:00 UTC is 06:00:00 local: the day before.
    EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:1:0", "24-02-29:2:0"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
    EXPECT_EQ(gTelegramm.Periodenwerte[0][100].Zaehlerstand.Wert, "    123.4");
}

struct Maskenfall {
    const char* name;
    std::vector<std::string> weg;      // lines left out (by their beginning)
    std::vector<std::string> dazu;     // lines added at the end
    std::string fehlertext;            // "" = no error
};

TEST(QuelleLesenIEC, PflichtcodesEntscheidenUeberDieVollstaendigkeit) {
    const std::vector<Maskenfall> faelle = {
        {"alles_da", {}, {}, ""},
        {"ohne_tageswechsel", {"94."}, {}, "Quell-Datei unvollständig"},
        {"ohne_name", {"0.0."}, {}, "Quell-Datei unvollständig"},
        {"ohne_zeit", {"28."}, {}, "Quell-Datei unvollständig"},
        {"ohne_datum", {"29."}, {}, "Quell-Datei unvollständig"},
        {"code_30_statt_28_und_29", {"28.", "29."}, {"30.(240301093015+01)"}, ""},
        // The lookup finds no block of the section: no data-block code at all.
        {"ohne_datenblock", {"P.01(", "2403", ")"}, {}, "Keinen auswertbaren Datenblock gefunden."},
        {"ohne_abrechnungsnummer", {"7.1."}, {}, ""},
    };
    for (const Maskenfall& f : faelle) {
        Frisch();
        Umgebung u(&Konfig);
        std::vector<std::string> zeilen;
        for (const std::string& z : Vollstaendig()) {
            bool raus = false;
            for (const std::string& w : f.weg) raus = raus || z.starts_with(w);
            if (!raus) zeilen.push_back(z);
        }
        for (const std::string& z : f.dazu) zeilen.push_back(z);
        u.Lesen(Zeilen(zeilen));
        EXPECT_EQ(Fehlertext(), f.fehlertext) << f.name;
        EXPECT_EQ(gAuftrag.Fehler, f.fehlertext.empty() ? 0 : 1) << f.name;
    }
}

TEST(QuelleLesenIEC, OhneKennungUndOhneDatenblockcodeKeinDatenblock) {
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.erase(zeilen.begin());
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(Fehlertext(), "Keinen auswertbaren Datenblock gefunden.");
    EXPECT_EQ(gTelegramm.geraetename, "");  // nothing was dispatched
    EXPECT_EQ(gTelegramm.AsNr, -1);
}

TEST(QuelleLesenIEC, OhneKennungMitDatenblockcodeDesAuftragsUnvollstaendig) {
    // The identification line alone starts the lookups; without it the pass finds the end.
    Frisch();
    Umgebung u(&Konfig);
    KanDatenNrSetzen("P.01(");
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.erase(zeilen.begin());
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(Fehlertext(), "Quell-Datei unvollständig");
    EXPECT_EQ(gTelegramm.geraetename, "");
    EXPECT_EQ(vako::asw::KanalTagListe, nullptr);
}

TEST(QuelleLesenIEC, KennungWeiterRechtsInDerZeileWirdGefunden) {
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen[0] = "/?!\x06" "050/QJX6NP7ABCDEFG45";
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.geraetetyp, "NP7");
    EXPECT_EQ(KanDatenNr(), "P.01(");
}

TEST(QuelleLesenIEC, IndexjobUebergehtDieAbrechnungswerte) {
    Frisch();
    gTelegramm.IndexModus = 1;
    Umgebung u(&Konfig);
    u.Lesen(Zeilen(Vollstaendig()));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.Periodenwerte[0][100].Zaehlerstand.Wert, "");
    EXPECT_EQ(vako::asw::gIecLeser.GelesenMaske & 0x1, 0);

    // The same telegram outside an index job reads them and records a reading line.
    Frisch();
    Umgebung u2(&Konfig);
    u2.Lesen(Zeilen(Vollstaendig()));
    EXPECT_EQ(vako::asw::gIecLeser.GelesenMaske & 0x1, 0x1);
}

TEST(QuelleLesenIEC, IndexjobOhneDatenblockcodeLiestMitDemMusterDesLetztenJobs) {
    // Without a configuration the job's code is all there is: "P.01(" of the first job stays.
    Frisch();
    {
        Umgebung u;
        KanDatenNrSetzen("P.01(");
        u.Lesen(Zeilen(Vollstaendig()));
        EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    }
    // A new job: its take-over clears the job and the telegram data, not the code table.
    gAuftrag = vako::Auftrag{};
    vako::asw::MessdatenLoeschen();
    gTelegramm.IndexModus = 1;
    Umgebung u;
    u.Lesen(Zeilen(Vollstaendig()));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(KennzifferTabelle[0].Muster, "P.01(");
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
}

TEST(QuelleLesenIEC, DatenblockcodeWirdAufElfZeichenGekuerzt) {
    Frisch();
    Umgebung u;
    KanDatenNrSetzen("P.01(2;24;6;3;)");  // 15 characters; the head line begins with its first 11
    u.Lesen(Zeilen(Vollstaendig()));
    EXPECT_EQ(KennzifferTabelle[0].Muster, "P.01(2;24;6");
    // The cursor stands behind the 11 characters: ";3;)" gives no period code.
    EXPECT_EQ(Fehlertext(), "Fehler bei Wertekopf");
}

TEST(QuelleLesenIEC, FehlerEinesHandlersBeendetDieLesung) {
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.insert(zeilen.begin() + 4, "7.1.(100)");
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(Fehlertext(), "Fehler bei ASNr 7.1.");
    EXPECT_EQ(gTelegramm.geraetename, "            Logger 1");  // read before the error
    EXPECT_EQ(gTelegramm.zeit, "");                              // behind it
}

TEST(QuelleLesenIEC, FehlerDerVorabpruefungEndetNachDerErstenZeile) {
    // The faulty day-change line stands at the end; the pre-scan sees it before the pass.
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.insert(zeilen.begin(), "0.1.(Kunde)");
    zeilen.push_back("94.(24)");
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(Fehlertext(), "Fehler bei TGW 94.");
    EXPECT_EQ(gTelegramm.KuNr, "Kunde               ");  // the first line was dispatched
    EXPECT_EQ(gTelegramm.geraetename, "");
}

TEST(QuelleLesenIEC, LetzteZeileOhneZeilenvorschubWirdNichtGelesen) {
    Frisch();
    Umgebung u(&Konfig);
    u.Lesen(Zeilen(Vollstaendig()) + "0.1.(Kunde)");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.KuNr, "");
}

TEST(QuelleLesenIEC, LangeZeilenKommenInStueckenVon241Zeichen) {
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.push_back(std::string(241, 'Z') + "0.1.(Kunde)");
    zeilen.push_back(std::string(240, 'Z') + "0.4.(Zlt)");
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.KuNr, "Kunde               ");
    EXPECT_EQ(gTelegramm.ZltNr, "");  // "Z0.4.(" begins no code
}

// The same far from the end of the file, where the lines are taken straight from the bytes read ahead.
TEST(QuelleLesenIEC, LangeZeilenInStueckenAuchVorDemDateiende) {
    Frisch();
    Umgebung u(&Konfig);
    std::vector<std::string> zeilen = Vollstaendig();
    zeilen.push_back(std::string(241, 'Z') + "0.1.(Kunde)");
    zeilen.push_back(std::string(240, 'Z') + "0.4.(Zlt)");
    zeilen.push_back(std::string(482, 'Z') + "0.0.(Name)");
    for (int i = 0; i < 30; ++i) zeilen.push_back("9.9.(" + std::string(95, 'x') + ")");
    u.Lesen(Zeilen(zeilen));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.KuNr, "Kunde               ");
    EXPECT_EQ(gTelegramm.ZltNr, "");
    EXPECT_EQ(gTelegramm.geraetename, "                Name");
}

TEST(QuelleLesenIEC, AnfangswerteJedesLesens) {
    Frisch();
    gTelegramm.Tageswechsel = 9;
    gTelegramm.AnzahlKanaele = 3;
    gTelegramm.FwDatumFix = 1;
    gTelegramm.fcode = "x";
    Umgebung u(&Konfig);
    u.Lesen(Zeilen({"/QJX6NP7ABCDEFG45", "0.0.(Logger 1)"}));
    EXPECT_EQ(gTelegramm.Tageswechsel, 0);
    EXPECT_EQ(gTelegramm.AnzahlKanaele, 0);
    EXPECT_EQ(gTelegramm.FwDatumFix, 0);
    EXPECT_EQ(gTelegramm.fcode, "");
    EXPECT_EQ(gTelegramm.AsNr, -1);
    EXPECT_EQ(gTelegramm.battkap, "?? % ");
    EXPECT_EQ(gTelegramm.battx, "--------");
}

TEST(QuelleLesenIEC, LeereDateiUndFehlendeKonfiguration) {
    Frisch();
    Umgebung u;
    KanDatenNrSetzen("P.01(");
    u.Lesen("");
    EXPECT_EQ(Fehlertext(), "Quell-Datei unvollständig");
}

struct Kennungsfall {
    std::string zeile;
    std::string typ;
    int kennung;  // -1: left as it was (7)
};

TEST(GeraeteKennungLesen, TypUndKennungsnummer) {
    const std::vector<Kennungsfall> faelle = {
        {"/QJX6NP7ABCDEFG45\r\n", "NP7", 45},
        {"/QJX6NP7ABCDEF45\r\n", "NP7", -1},     // 11 characters
        {"/QJX6NP7ABCDEFGH45\r\n", "NP7", -1},  // 13 characters
        {"/QJX6NP7ABCDEFG45\n", "NP7", -1},     // no CR
        {"/QJX6WJ4xxxxxxx99\r\n", "WJ4", 99},
        {"/QJX6N\r\n", "N\r\n", -1},             // line ends count as characters
        {std::string("/QJX6N\0xx\r\n", 11), "N  ", -1},  // the text ends at the NUL
    };
    for (const Kennungsfall& f : faelle) {
        Frisch();
        gTelegramm.Kennungsnummer = 7;
        Umgebung u;
        u.Lesen(f.zeile);
        EXPECT_EQ(gTelegramm.geraetetyp, f.typ) << f.zeile;
        EXPECT_EQ(gTelegramm.Kennungsnummer, f.kennung < 0 ? 7 : f.kennung) << f.zeile;
    }
}

TEST(ZeileAuswerten, ErsterPassenderEintragGewinnt) {
    Frisch();
    gAuftrag.GerTypNr = 2;
    Umgebung u;
    Zeilenleser leser(u);
    // 7.24. with a channel digit is an amount, never a channel description.
    leser.Auswerten("7.24.1(12.5;m3)\r\n");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.Periodenwerte[0][100].Menge.Wert, "     12.5");
    EXPECT_EQ(gTelegramm.KanalInfoAnzahl, 0);
    // A line that begins with no code is ignored.
    leser.Auswerten("X.0.0.(Name)\r\n");
    EXPECT_EQ(gTelegramm.geraetename, "");
    EXPECT_EQ(vako::asw::gIecLeser.GelesenMaske, 0);
    // The bit of a value code stays out of the mask; that of a reading enters it.
    leser.Auswerten("7.8.1(1.0;m3)\r\n");
    EXPECT_EQ(vako::asw::gIecLeser.GelesenMaske, 0x1);
    leser.Auswerten("\x02" "F(12)\r\n");
    EXPECT_EQ(gTelegramm.fcode, "12 ");
}

}  // namespace

namespace {

TEST(QuelleLesenIEC, ZuruecksetzenGibtDemDatenblockmusterParZurueck) {
    KennzifferTabelle[0].Muster = "P.07(";
    vako::asw::ZustandZuruecksetzen();
    EXPECT_EQ(KennzifferTabelle[0].Muster, "Par");
}

}  // namespace
