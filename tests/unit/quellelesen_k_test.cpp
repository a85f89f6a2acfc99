// The K-form reader: lines up to CR, the field grid, the single-field handlers with
// their messages, the required fields and the defaults of a reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "auftrag.h"
#include "kform_testhilfe.h"
#include "quellelesen_k.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::dll;
using namespace kform_test;

namespace {

// A water block that announces no day: it completes the required fields.
std::string LeererBlock() { return Zeile({Feld("K16", "000000000"), K23()}); }

// A complete telegram with `zeilen` behind its block.
std::string Vollstaendig(const std::string& zeilen = "") { return Kopfzeile(" 00240000") + LeererBlock() + zeilen; }

std::string KanName() { return std::string(TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName)); }

class KLesen : public ::testing::Test {
protected:
    void SetUp() override { ZustandZuruecksetzen(); }
    void TearDown() override { ZustandZuruecksetzen(); }
};

// ---- ZeileLesenCR ----

TEST_F(KLesen, ZeilenEndenMitCrUndLfGehoertNieDazu) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    const std::string lang(200, 'x');
    const Fall faelle[] = {
        {"zwei Zeilen", "AB\rCD\r", {"AB\r", "CD\r"}},
        {"LF wo es steht", "A\r\nB\n\rK0\n1", {"A\r", "B\r"}},
        {"nur LF", "\n\n\n", {}},
        {"leer", "", {}},
        {"ohne CR am Ende", "K01001WASSER", {}},
        {"200 Zeichen", lang + "\r", {std::string(176, 'x'), std::string(24, 'x') + "\r"}},
        {"176 Zeichen und CR", std::string(176, 'y') + "\r", {std::string(176, 'y'), "\r"}},
        {"Bytes über 127", "äöüß€ÿ\r", {"äöüß€ÿ\r"}},
        {"NUL im Text", std::string("A\0B\r", 4), {std::string("A\0B\r", 4)}},
        {"leere Zeilen mit CR LF", "\r\n\r\nA\r\n", {"\r", "\r", "A\r"}},
        {"LF am Zeilenanfang", "A\r\n\nB\r\n\n", {"A\r", "B\r"}},
        {"CR LF hinter 176 Zeichen", std::string(176, 'z') + "\r\nC\r", {std::string(176, 'z'), "\r", "C\r"}},
    };
    // The reader without read-ahead, the block reader with blocks of 3 bytes (CR and LF
    // fall on block boundaries) and of its own size, and the same showing the line where
    // it stands (in the block when it lies there whole).
    struct Leser {
        const char* name;
        std::size_t blockgroesse;  // 0: no block
        bool zeigen;
    };
    const Leser leser[] = {{"ohne Block", 0, false},
                           {"Block von 3 Bytes", 3, false},
                           {"eigener Block", 64 * 1024, false},
                           {"gezeigt, Block von 3 Bytes", 3, true},
                           {"gezeigt, eigener Block", 64 * 1024, true}};
    for (const Fall& f : faelle) {
        for (const Leser& l : leser) {
            std::filesystem::path pfad = kform_test::TempDatei(f.inhalt);
            std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
            ASSERT_NE(datei, nullptr);
            KBlock block;
            block.Datei = datei;
            block.Groesse = l.blockgroesse;
            std::string intern;
            auto lesen = [&](std::string& puffer) {
                if (l.blockgroesse == 0) return ZeileLesenCR(datei, puffer, KZeilenMax);
                if (!l.zeigen) return ZeileLesenCR(block, puffer, KZeilenMax);
                std::string_view zeile = "alt";
                const int laenge = ZeileZeigen(block, intern, zeile, KZeilenMax);
                puffer = std::string(zeile);
                return laenge;
            };
            std::string puffer = "alt";
            for (const std::string& erwartet : f.zeilen) {
                EXPECT_EQ(lesen(puffer), static_cast<int>(erwartet.size())) << f.name << ", " << l.name;
                EXPECT_EQ(puffer, erwartet) << f.name << ", " << l.name;
            }
            // At the end of the file: 0 and an empty buffer, also when asked again.
            EXPECT_EQ(lesen(puffer), 0) << f.name << ", " << l.name;
            EXPECT_EQ(puffer, "") << f.name << ", " << l.name;
            EXPECT_EQ(lesen(puffer), 0) << f.name << ", " << l.name;
            std::fclose(datei);
            std::filesystem::remove(pfad);
        }
    }
}

// A fresh reader on the file, with blocks of `groesse` bytes; null when it cannot be opened.
static std::FILE* LeserAufDatei(const std::filesystem::path& pfad, std::size_t groesse) {
    ZustandZuruecksetzen();
    std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
    gKLeser.Quelldatei = datei;
    gKLeser.Block.Datei = datei;
    gKLeser.Block.Groesse = groesse;
    return datei;
}

// The line in work ends at its first NUL, wherever the line stands: whole in a block,
// over block boundaries, after an LF inside it, in the second piece of a long line.
TEST_F(KLesen, ZeileInArbeitEndetAmErstenNul) {
    const std::string inhalt = std::string("A\0B\rCD\r\0\rEF\0G\0\rH\nI\0J\rKL\r", 24) + std::string(178, 'x') +
                               std::string("\0y\r\r", 4) + "MN\r";
    const std::vector<std::string> zeilen = {"A", "CD\r", "", "EF", "HI", "KL\r", std::string(176, 'x'), "xx",
                                             "\r", "MN\r"};
    std::filesystem::path pfad = kform_test::TempDatei(inhalt);
    for (std::size_t groesse : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{64 * 1024}}) {
        std::FILE* datei = LeserAufDatei(pfad, groesse);
        ASSERT_NE(datei, nullptr);
        for (const std::string& erwartet : zeilen) {
            EXPECT_GT(KNaechsteZeile(), 0) << groesse;
            EXPECT_EQ(gKLeser.Zeile(), erwartet) << groesse;
            EXPECT_EQ(gKLeser.Zeiger.Rest(), erwartet) << groesse;
        }
        EXPECT_EQ(KNaechsteZeile(), 0) << groesse;
        EXPECT_EQ(gKLeser.Zeile(), "") << groesse;
        std::fclose(datei);
        gKLeser = KLeser{};
    }
    std::filesystem::remove(pfad);
}

// A caller that knows bytes at the block's position to be no CR or LF lets the search for
// the line end start behind them; the lines are the same for every such count, when the
// CR stands right behind the known bytes, when LF, NUL or the piece limit lie behind
// them, and over block boundaries.
TEST_F(KLesen, BekannteBytesAendernDieZeilenNicht) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;  // the line in work of each read, up to its first NUL
    };
    const Fall faelle[] = {
        {"Ziffern und K23", "000001000002K23  00000 0\r\n000003K23  00000 0\r\n",
         {"000001000002K23  00000 0\r", "000003K23  00000 0\r"}},
        {"LF hinter den bekannten Bytes", "000001\n000002\r\nAB\r", {"000001000002\r", "AB\r"}},
        {"LF vor dem CR", "0000\n01\r", {"000001\r"}},
        {"NUL hinter den bekannten Bytes", std::string("000001\0K23\r\0\r", 13), {"000001", ""}},
        {"NUL in der zweiten Zeile", std::string("A\rBC\0D\rE\r", 9), {"A\r", "BC", "E\r"}},
        {"nur CR", "\r\r\n\r", {"\r", "\r", "\r"}},
        {"200 Zeichen", std::string(200, '7') + "\r", {std::string(176, '7'), std::string(24, '7') + "\r"}},
        {"CR als 177. Zeichen", std::string(176, '5') + "\r\n9\r", {std::string(176, '5'), "\r", "9\r"}},
        {"CR als 176. Zeichen", std::string(175, '5') + "\r9\r", {std::string(175, '5') + "\r", "9\r"}},
        {"ohne CR am Ende", "AB\r000001", {"AB\r"}},
        {"Bytes über 127", "ÿ°\x8d\x8a\r", {"ÿ°\x8d\x8a\r"}},
    };
    for (const Fall& f : faelle) {
        // A line before the case: the block then holds the case's first line when it is read.
        std::filesystem::path pfad = kform_test::TempDatei("X\r" + f.inhalt);
        std::vector<std::string> zeilen = {"X\r"};
        zeilen.insert(zeilen.end(), f.zeilen.begin(), f.zeilen.end());
        for (std::size_t groesse : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{64 * 1024}}) {
            // Every count from none to all the block shows of the line before its first CR or LF.
            for (std::size_t wunsch = 0; wunsch <= 180; ++wunsch) {
                std::FILE* datei = LeserAufDatei(pfad, groesse);
                ASSERT_NE(datei, nullptr);
                for (const std::string& erwartet : zeilen) {
                    const KBlock& b = gKLeser.Block;
                    std::size_t frei = 0;
                    while (b.Pos + frei < b.Ende && b.Bytes[b.Pos + frei] != '\r' && b.Bytes[b.Pos + frei] != '\n') ++frei;
                    EXPECT_GT(KNaechsteZeile(std::min(wunsch, frei)), 0) << f.name << ", " << groesse << ", " << wunsch;
                    EXPECT_EQ(gKLeser.Zeile(), erwartet) << f.name << ", " << groesse << ", " << wunsch;
                    EXPECT_EQ(gKLeser.Zeiger.Rest(), erwartet) << f.name << ", " << groesse << ", " << wunsch;
                }
                EXPECT_EQ(KNaechsteZeile(), 0) << f.name << ", " << groesse << ", " << wunsch;
                std::fclose(datei);
                gKLeser = KLeser{};
            }
        }
        std::filesystem::remove(pfad);
    }
}

// The same for ZeileZeigen, which takes the count for the bytes of its own block.
TEST_F(KLesen, ZeileZeigenMitBekanntenBytes) {
    const std::string inhalt = "000001000002K23  00000 0\r\n0000\n03\r" + std::string(180, '1') + "\r";
    const std::vector<std::string> zeilen = {"000001000002K23  00000 0\r", "000003\r", std::string(176, '1'),
                                             "1111\r"};
    std::filesystem::path pfad = kform_test::TempDatei(inhalt);
    for (std::size_t wunsch = 0; wunsch <= 180; ++wunsch) {
        std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
        ASSERT_NE(datei, nullptr);
        KBlock block;
        block.Datei = datei;
        std::string puffer;
        for (const std::string& erwartet : zeilen) {
            std::size_t frei = 0;
            while (block.Pos + frei < block.Ende && block.Bytes[block.Pos + frei] != '\r' &&
                   block.Bytes[block.Pos + frei] != '\n')
                ++frei;
            std::string_view zeile;
            EXPECT_EQ(ZeileZeigen(block, puffer, zeile, KZeilenMax, std::min(wunsch, frei)),
                      static_cast<int>(erwartet.size()))
                << wunsch;
            EXPECT_EQ(zeile, erwartet) << wunsch;
        }
        std::string_view zeile;
        EXPECT_EQ(ZeileZeigen(block, puffer, zeile, KZeilenMax), 0);
        std::fclose(datei);
    }
    std::filesystem::remove(pfad);
}

// ---- field grid ----

TEST_F(KLesen, FeldZaehltNurMitElfZeichenBisZeilenende) {
    // Behind a filler field: "K85 0012" and two more characters, then CR: 11 characters
    // from the field's start, so it is read.
    kform_test::Lesen(Vollstaendig(Fuellfeld() + "K85 0012xx\r"));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAuftrag.KanNr, 2);
    EXPECT_EQ(KanName(), "K2");

    // One character less: the field is not looked at.
    ZustandZuruecksetzen();
    kform_test::Lesen(Vollstaendig(Fuellfeld() + "K85 0012x\r"));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAuftrag.KanNr, 0);
    EXPECT_EQ(KanName(), "");
}

TEST_F(KLesen, K23BeendetDieZeile) {
    kform_test::Lesen(Vollstaendig(Zeile({Feld("K03", "000000111"), K23(), Feld("K85", " 0012    "), Fuellfeld()})));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "000000111");
    EXPECT_EQ(gAuftrag.KanNr, 0);
}

TEST_F(KLesen, FelderNurAufDemZwoelferRaster) {
    // "K85" six characters into a field is content, not a field.
    kform_test::Lesen(Vollstaendig(Zeile({"K99000K85 00", "12    K99000", K23()})));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAuftrag.KanNr, 0);
}

TEST_F(KLesen, LangeZeileKommtInStueckenVon176Zeichen) {
    // 14 filler fields and 8 more characters make the first piece; the rest of the
    // 200 characters is a line of its own, scanned from its first field.
    std::string zeile;
    for (int i = 0; i < 14; ++i) zeile += Fuellfeld();
    zeile += "xxxxxxxx";
    zeile += Feld("K85", " 0012    ") + Feld("K03", "987654321") + "\r";
    ASSERT_EQ(zeile.size(), 201u);
    kform_test::Lesen(Vollstaendig(zeile));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAuftrag.KanNr, 2);
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "987654321");
}

TEST_F(KLesen, LetzteZeileOhneCrWirdNichtGelesen) {
    kform_test::Lesen(Vollstaendig(Feld("K85", " 0012    ") + Feld("K03", "987654321")));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAuftrag.KanNr, 0);
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 0);  // no K03 read
}

// ---- single fields ----

TEST_F(KLesen, EinzelfelderFuellenDieTelegrammdaten) {
    const Telegrammdaten& t = gTelegramm;
    struct Fall {
        std::string zeile;
        std::function<void()> pruefen;
    };
    const Fall faelle[] = {
        // K01 after K41 leaves the six characters alone; K41 after K01 adds six and two blanks.
        {Zeile({Feld("K01", "001ABCDEF")}), [&] { EXPECT_EQ(t.Geraetename, "ABCDEF"); }},
        {Zeile({Feld("K41", "002GHIJKL")}), [&] { EXPECT_EQ(t.Geraetename, "WASSERGHIJKL  "); }},
        {Zeile({Feld("K01", "001ÄÖÜäöß")}), [&] { EXPECT_EQ(t.Geraetename, "ÄÖÜäöß"); }},
        {Zeile({Feld("K02", "xxx010324")}), [&] { EXPECT_EQ(t.GeraeteDatum, "24-03-01"); }},
        {Zeile({Feld("K02", "000311299")}), [&] { EXPECT_EQ(t.GeraeteDatum, "99-12-31"); }},
        {Zeile({Feld("K42", "xxx061500")}), [&] { EXPECT_EQ(t.GeraeteZeit, "06:15:00"); }},
        {Zeile({Feld("K09", "85 300625")}),
         [&] {
             EXPECT_EQ(t.BattKap, "85 % ");
             EXPECT_EQ(t.BattWechsel, "25-06-30");
         }},
        // A battery date cut by the end of the line fails silently: the capacity is set.
        {"K0985 3006\r",
         [&] {
             EXPECT_EQ(t.BattKap, "85 % ");
             EXPECT_EQ(t.BattWechsel, "26-12-31");
         }},
        {Zeile({Feld("K11", " 1       ")}), [&] { EXPECT_EQ(t.Tageswechsel, 6); }},
        {Zeile({Feld("K11", "         ")}), [&] { EXPECT_EQ(t.Tageswechsel, 0); }},
        {Zeile({Feld("K11", " 0       ")}), [&] { EXPECT_EQ(t.Tageswechsel, 0); }},
        {Zeile({Feld("K11", "07       ")}), [&] { EXPECT_EQ(t.Tageswechsel, 7); }},
        {Zeile({Feld("K11", "24       ")}), [&] { EXPECT_EQ(t.Tageswechsel, 24); }},
        {Zeile({Feld("K11", "ab       ")}), [&] { EXPECT_EQ(t.Tageswechsel, 0); }},
        {Zeile({Feld("K10", "1 -112345")}),
         [&] {
             EXPECT_EQ(t.Einheit, "kWh ");
             EXPECT_DOUBLE_EQ(t.Faktor, 1.2345);
             EXPECT_EQ(t.FaktorText, "001.23450");
             EXPECT_EQ(t.Wertformat9, "%9.0lf");
         }},
        {Zeile({Feld("K10", "0 -300100")}),
         [&] {
             EXPECT_EQ(t.Einheit, "m3  ");
             EXPECT_DOUBLE_EQ(t.Faktor, 0.0001);
             EXPECT_EQ(t.FaktorText, "000.00010");
             EXPECT_EQ(t.Wertformat5, "%5.2lf");
             EXPECT_EQ(t.Wertformat11, "%11.2lf");
         }},
        {Zeile({Feld("K10", "7 0001000")}),
         [&] {
             EXPECT_EQ(t.Einheit, "°C  ");
             EXPECT_DOUBLE_EQ(t.Faktor, 1.0);
             EXPECT_EQ(t.FaktorText, "001.00000");
         }},
        {Zeile({Feld("K10", "6 0150000")}),
         [&] {
             EXPECT_EQ(t.Einheit, "bar ");
             EXPECT_DOUBLE_EQ(t.Faktor, 500.0);
             EXPECT_EQ(t.FaktorText, "500.00000");
         }},
        {Zeile({Feld("K10", "x -200500")}),
         [&] {
             EXPECT_EQ(t.Einheit, "m3  ");
             EXPECT_DOUBLE_EQ(t.Faktor, 0.005);
             EXPECT_EQ(t.Wertformat9, "%9.2lf");
         }},
        {Zeile({Feld("K10", "5 -100100")}),
         [&] {
             EXPECT_EQ(t.Einheit, "m3n ");
             EXPECT_DOUBLE_EQ(t.Faktor, 0.01);
             EXPECT_EQ(t.Wertformat9, "%9.2lf");
         }},
        {Zeile({Feld("K10", "2 -105000")}),
         [&] {
             EXPECT_EQ(t.Einheit, "MWh ");
             EXPECT_DOUBLE_EQ(t.Faktor, 0.5);
             EXPECT_EQ(t.Wertformat9, "%9.1lf");
         }},
        // The factor is the double product, not the double nearest the decimal factor:
        // 1.5 * 0.1 is 0.15000000000000002, 83.575 * 0.001 is 0.08357500000000001.
        {Zeile({Feld("K10", "0 -101500")}),
         [&] {
             EXPECT_EQ(t.Faktor, 0.15000000000000002);
             EXPECT_EQ(t.FaktorText, "000.15000");
             EXPECT_EQ(t.Wertformat5, "%5.1lf");
         }},
        {Zeile({Feld("K10", "1 -383575")}),
         [&] {
             EXPECT_EQ(t.Faktor, 0.08357500000000001);
             EXPECT_EQ(t.FaktorText, "000.08358");
         }},
        {Zeile({Feld("K10", "3 0112345")}),
         [&] {
             EXPECT_EQ(t.Einheit, "Imp ");
             EXPECT_EQ(t.Faktor, 123.45);
             EXPECT_EQ(t.FaktorText, "123.45000");
         }},
        // With a field behind it K18 holds periods and days at 4-7 and 8-11.
        {Zeile({Feld("K18", " 00960005"), K23()}),
         [&] {
             EXPECT_EQ(t.MpProTag, 96);
             EXPECT_EQ(t.Messperiode, 15);
             EXPECT_EQ(t.MpText, "15 Min");
             EXPECT_EQ(t.TageImKopf, 5);
         }},
        // Without one, at 7-10 and 11-14, three characters beyond the field.
        {Zeile({Feld("K18", "xyyy00480"), "012"}),
         [&] {
             EXPECT_EQ(t.MpProTag, 48);
             EXPECT_EQ(t.Messperiode, 30);
             EXPECT_EQ(t.MpText, "30 Min");
             EXPECT_EQ(t.TageImKopf, 12);
         }},
        {Zeile({Feld("K18", " 02400001"), K23()}),
         [&] {
             EXPECT_EQ(t.MpProTag, 240);
             EXPECT_EQ(t.MpText, "06 Min");
             EXPECT_EQ(t.TageImKopf, 1);
         }},
        {Zeile({Feld("K03", "001234567")}), [&] { EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "001234567"); }},
        {Zeile({Feld("K03", "  12.5   ")}), [&] { EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "  12.5   "); }},
        {Zeile({Feld("K85", " 0002    ")}),
         [&] {
             EXPECT_EQ(gAuftrag.KanNr, 1);
             EXPECT_EQ(KanName(), "K1");
         }},
        {Zeile({Feld("K85", "x0012xxxx")}),
         [&] {
             EXPECT_EQ(gAuftrag.KanNr, 2);
             EXPECT_EQ(KanName(), "K2");
         }},
        {Zeile({Feld("K85", " 0003    ")}),
         [&] {
             EXPECT_EQ(gAuftrag.KanNr, 9);
             EXPECT_EQ(KanName(), "Kanal");
         }},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        gAuftrag.KanNr = 9;
        TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, "Kanal");
        kform_test::Lesen(Vollstaendig(f.zeile));
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
        f.pruefen();
    }
}

TEST_F(KLesen, FehlerhafteFelderMeldenSich) {
    struct Fall {
        std::string zeile;
        const char* meldung;
    };
    const Fall faelle[] = {
        // Cut by the end of the line: 11 characters from the field's start, one short.
        {"K01xxxABCD\r", "Fehler bei Name(K01)"},
        {"K41xxxABCD\r", "Fehler bei Name(K41)"},
        {"K02xxx0103\r", "Fehler bei akt.Datum(K02)"},
        {"K42xxx0615\r", "Fehler bei akt.Zeit(K42)"},
        {"K031234567\r", "Fehler bei Akt.ZSt(K03)"},
        {"K101 -1123\r", "Fehler bei Skalierung(K10)"},
        {"K18 0024000\r", "Fehler bei HSP-Org(K18)"},
        // Wrong content.
        {Zeile({Feld("K11", "25       ")}), "Fehler bei TGW"},
        {Zeile({Feld("K11", "-1       ")}), "Fehler bei TGW"},
        {Zeile({Feld("K11", " x       ")}), "Fehler bei TGW(K11)"},
        {Zeile({Feld("K11", " ä       ")}), "Fehler bei TGW(K11)"},
        {Zeile({Feld("K10", "8 -112345")}), "Fehler bei Skalierung(K10)"},
        {Zeile({Feld("K10", "1 -412345")}), "Fehler bei Skalierung(K10)"},
        {Zeile({Feld("K10", "1 0212345")}), "Fehler bei Skalierung(K10)"},
        {Zeile({Feld("K18", " 00720001"), K23()}), "Fehler bei HSP-Org(K18)"},
        {Zeile({Feld("K18", " 00x60001"), K23()}), "Fehler bei HSP-Org(K18)"},
        {Zeile({Feld("K18", " -0960001"), K23()}), "Fehler bei HSP-Org(K18)"},
        // Last in the line: no field behind it, so the days would stand beyond the line.
        {Zeile({Feld("K18", "x   00240")}), "Fehler bei HSP-Org(K18)"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        kform_test::Lesen(Vollstaendig(f.zeile));
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.zeile;
        EXPECT_EQ(Fehlertext(), f.meldung) << f.zeile;
    }
}

TEST_F(KLesen, AbgelehnterPeriodencodeLaesstPeriodeStehen) {
    kform_test::Lesen(Kopfzeile(" 00960000") + Zeile({Feld("K18", " 00720001"), K23()}));
    EXPECT_EQ(Fehlertext(), "Fehler bei HSP-Org(K18)");
    // The refused code itself stands in MpProTag; the period and its label stay.
    EXPECT_EQ(gTelegramm.MpProTag, 72);
    EXPECT_EQ(gTelegramm.Messperiode, 15);
    EXPECT_EQ(gTelegramm.MpText, "15 Min");
}

TEST_F(KLesen, SpaeteresFehlerfeldErsetztMeldungUndLesenEndetNachDerZeile) {
    kform_test::Lesen(Vollstaendig(Zeile({Feld("K11", "25       "), Feld("K10", "8 -112345"), Feld("K03", "000000777")}) +
                                   Zeile({Feld("K85", " 0012    ")})));
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Fehler bei Skalierung(K10)");
    // The rest of the failing line is still scanned; the next line is not read.
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "000000777");
    EXPECT_EQ(gAuftrag.KanNr, 0);
}

// ---- the whole reading ----

TEST_F(KLesen, FehlendesPflichtfeldMachtTelegrammUnvollstaendig) {
    const std::vector<std::string> kopf = {Feld("K01", "001WASSER"), Feld("K41", "002WERK01"), Feld("K02", "000010324"),
                                           Feld("K42", "000101500"), Feld("K11", "13       "), Feld("K10", "1 -112345"),
                                           Feld("K18", " 00240000")};
    for (std::size_t weg = 0; weg <= kopf.size(); ++weg) {
        ZustandZuruecksetzen();
        std::string zeile;
        for (std::size_t i = 0; i < kopf.size(); ++i)
            if (i != weg) zeile += kopf[i];
        zeile += K23() + "\r";
        // weg == kopf.size(): all header fields, but no block.
        kform_test::Lesen(weg == kopf.size() ? zeile : zeile + LeererBlock());
        EXPECT_EQ(gAuftrag.Fehler, 1) << weg;
        EXPECT_EQ(Fehlertext(), "Quell-Datei unvollständig") << weg;
    }
    ZustandZuruecksetzen();
    kform_test::Lesen("");
    EXPECT_EQ(Fehlertext(), "Quell-Datei unvollständig");
}

TEST_F(KLesen, OhneK03ZaehlenKeineAbschluesse) {
    const std::string k43 = Zeile({Feld("K43", "000000000"), "  0103240600   001234567", "  0000000000000000000000", K23()});
    kform_test::Lesen(Vollstaendig(k43));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 0);

    ZustandZuruecksetzen();
    kform_test::Lesen(Vollstaendig(Zeile({Feld("K03", "000000042")}) + k43));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 2);

    ZustandZuruecksetzen();
    kform_test::Lesen(Vollstaendig(Zeile({Feld("K03", "000000042")})));
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 1);
}

TEST_F(KLesen, JedeLesungBeginntMitDenVorgaben) {
    Telegrammdaten& t = gTelegramm;
    t.BattKap = "12 % ";
    t.BattWechsel = "20-01-01";
    t.FCode = "17 ";
    t.Version = "V1.2";
    t.Geraetetyp = "MRG";
    t.Geraetename = "ALTER NAME 123";
    t.AnzahlTage = 5;
    // K41 before K01: the name is only K01's six characters, nothing of the old one.
    kform_test::Lesen(Zeile({Feld("K41", "002WERK01"), Feld("K01", "001WASSER"), Feld("K02", "000010324"),
                             Feld("K42", "000101500"), Feld("K11", "13       "), Feld("K10", "1 -112345"),
                             Feld("K18", " 00240000"), K23()}) +
                      LeererBlock());
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(t.BattKap, "?? % ");
    EXPECT_EQ(t.BattWechsel, "--------");
    EXPECT_EQ(t.FCode, "00 ");
    EXPECT_EQ(t.Version, "");
    EXPECT_EQ(t.Geraetetyp, "PLV");
    EXPECT_EQ(t.Geraetename, "WASSER");
    EXPECT_EQ(t.AnzahlTage, 0);
    EXPECT_EQ(LastprofilListe, nullptr);
    EXPECT_EQ(WasserListe, nullptr);
}

TEST_F(KLesen, KopfzeileMitCrLfGibtAlleKopfwerte) {
    std::string telegramm = Vollstaendig(Zeile({Feld("K03", "001234567"), Feld("K85", " 0002    ")}));
    std::string mitLf;
    for (char c : telegramm) {
        mitLf += c;
        if (c == '\r') mitLf += '\n';
    }
    kform_test::Lesen(mitLf);
    const Telegrammdaten& t = gTelegramm;
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(t.Geraetename, "WASSERWERK01  ");
    EXPECT_EQ(t.GeraeteDatum, "24-03-01");
    EXPECT_EQ(t.GeraeteZeit, "10:15:00");
    EXPECT_EQ(t.BattKap, "50 % ");
    EXPECT_EQ(t.BattWechsel, "26-12-31");
    EXPECT_EQ(t.Tageswechsel, 13);
    EXPECT_EQ(t.Einheit, "kWh ");
    EXPECT_EQ(t.MpProTag, 24);
    EXPECT_EQ(t.Messperiode, 60);
    EXPECT_EQ(t.TageImKopf, 0);
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "001234567");
    EXPECT_EQ(t.AnzahlAbschluesse, 1);
    EXPECT_EQ(KanName(), "K1");
}

}  // namespace

TEST(KZahlfeld, WieStrtolInZweiunddreissigBit) {
    struct Fall { const char* text; int32_t wert; };
    const Fall faelle[] = {
        {"", 0},                {"000042", 42},          {"12x", 12},             {"x12", 0},
        {" -17", -17},          {"+5", 5},               {"999999999", 999999999},
        {"2147483647", 2147483647},                      {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},                {"-99999999999", -2147483647 - 1},
        {"123456789012345", 2147483647},                 {"0000000000000000012", 12},
    };
    for (const Fall& f : faelle) EXPECT_EQ(KZahl(f.text), f.wert) << f.text;
}
