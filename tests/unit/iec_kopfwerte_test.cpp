// Tests of the header-value handlers of the IEC-form reader: each line goes through the
// code table to its handler, as the reader hands it over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auftrag.h"
#include "iec_leser.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"

namespace {

using vako::dll::gTelegramm;
using vako::dll::Telegrammdaten;

// MeldungPruefen takes the expected error flag from the first character of this text, so the empty
// string stands for both no message and a flag of 0.
constexpr const char* OhneFehler = "";

// A fresh library, the defaults the reader sets at its start, then the one line.
void ZeileBehandeln(const std::string& zeile) {
    // The rows of a table share the global gTelegramm and gAuftrag. A row that expects an empty
    // field or no message right after one that stored something depends on this reset, and the
    // defaults below have to follow it.
    vako::dll::ZustandZuruecksetzen();
    gTelegramm.BattKap = "?? % ";
    gTelegramm.BattWechsel = "--------";
    // The handler gets the reader's own buffer, not the test's string, so the line lies where it
    // would lie in a real reading.
    vako::dll::gIecLeser.Zeilenpuffer = zeile;
    vako::dll::ZeileAuswerten(vako::dll::gIecLeser.Zeilenpuffer);
}

std::string Meldung() { return std::string(vako::TextFeld(vako::gAuftrag.FehlerText, sizeof vako::gAuftrag.FehlerText)); }

void MeldungPruefen(const std::string& zeile, const char* meldung) {
    EXPECT_EQ(Meldung(), meldung) << zeile;
    // The flag has to agree with the text: 1 with any message, 0 with none. A message without the
    // flag, or the flag without a message, fails here.
    EXPECT_EQ(vako::gAuftrag.Fehler, *meldung ? 1 : 0) << zeile;
}

struct TextFall {
    std::string zeile;
    // Pointer to the member the row is about, so one loop can check fields of the same type
    // through gTelegramm.*feld.
    std::string Telegrammdaten::*feld;
    std::string wert;  // what the field holds afterwards (empty: nothing stored)
    const char* meldung;
};

TEST(Kopfwerte, TexteWerdenAufIhreBreiteGebracht) {
    // The expected texts show the widths: name 14, date and time 8, DatumZeit30 15, FCode 3,
    // shorter values filled with blanks and longer ones cut. The version has a range instead:
    // "V1.2" is filled to 5, while "V01.23A" is cut to 6. "\x02" stands apart from "F(" because F
    // is a hex digit and would otherwise become part of the escape.
    const std::vector<TextFall> faelle = {
        {"0.2.(V1.2;0;1)\r\n", &Telegrammdaten::Version, "V1.2 ", OhneFehler},
        {"0.2.(V01.23A;0)\r\n", &Telegrammdaten::Version, "V01.23", OhneFehler},
        {"0.2.(ABCDE;)\r\n", &Telegrammdaten::Version, "ABCDE", OhneFehler},
        {"0.2.(;)\r\n", &Telegrammdaten::Version, "     ", OhneFehler},
        {"0.2.(V1.23)\r\n", &Telegrammdaten::Version, "", "Fehler bei Vers 0.2."},
        {"0.0.(ABCDEFGHIJKLMNOPQRST)\r\n", &Telegrammdaten::Geraetename, "ABCDEFGHIJKLMN", OhneFehler},
        {"0.0.(12345678)\r\n", &Telegrammdaten::Geraetename, "12345678      ", OhneFehler},
        {"000(Zaehler 7)\r\n", &Telegrammdaten::Geraetename, "Zaehler 7     ", OhneFehler},
        {"0.0.(12345678\r\n", &Telegrammdaten::Geraetename, "", "Fehler bei Name"},
        {"29.(24-03-15)\r\n", &Telegrammdaten::GeraeteDatum, "24-03-15", OhneFehler},
        {"201(24-3-5)\r\n", &Telegrammdaten::GeraeteDatum, "24-3-5  ", OhneFehler},
        {"201(24-03-15*xx)\r\n", &Telegrammdaten::GeraeteDatum, "24-03-15", OhneFehler},
        {"29.(24-03-15\r\n", &Telegrammdaten::GeraeteDatum, "", "Fehler bei akt. Datum"},
        {"28.(10:20:30)\r\n", &Telegrammdaten::GeraeteZeit, "10:20:30", OhneFehler},
        {"200(10:20)\r\n", &Telegrammdaten::GeraeteZeit, "10:20   ", OhneFehler},
        {"28.(10:20:30", &Telegrammdaten::GeraeteZeit, "", "Fehler bei akt. Zeit"},
        {"30.(24-03-15 10:20:30)\r\n", &Telegrammdaten::DatumZeit30, "24-03-15 10:20:", OhneFehler},
        {"30.(2403151020)\r\n", &Telegrammdaten::DatumZeit30, "2403151020     ", OhneFehler},
        {"30.(24-03-15 10:20:30\r\n", &Telegrammdaten::DatumZeit30, "", "Fehler bei akt. Datum/Zeit 30."},
        {"\x02" "F(12)\r\n", &Telegrammdaten::FCode, "12 ", OhneFehler},
        {"\x02" "FFF(1234)\r\n", &Telegrammdaten::FCode, "123", OhneFehler},
        {"\x02" "F(12\r\n", &Telegrammdaten::FCode, "", "Fehler bei FCode"},
        // The delimiter must come within 30 characters.
        {"0.0.(" + std::string(29, 'N') + ")\r\n", &Telegrammdaten::Geraetename, std::string(14, 'N'), OhneFehler},
        {"0.0.(" + std::string(30, 'N') + ")\r\n", &Telegrammdaten::Geraetename, "", "Fehler bei Name"},
    };
    for (const TextFall& f : faelle) {
        ZeileBehandeln(f.zeile);
        EXPECT_EQ(gTelegramm.*f.feld, f.wert) << f.zeile;
        MeldungPruefen(f.zeile, f.meldung);
    }
}

struct TgwFall {
    const char* zeile;
    // Expected also in rows with a message, since a number out of range is stored all the same.
    int tageswechsel;
    const char* meldung;
};

// Leading blanks and trailing letters do not matter: " 6h" gives 6, and "x" gives 0 without a
// message. 25 and -1 are reported but stay in the field, and a number too large for int ends at
// 2147483647. Without the closing bracket the field keeps the 0 from the reset.
TEST(Kopfwerte, TageswechselVon0Bis24) {
    const std::vector<TgwFall> faelle = {
        {"94.(06)\r\n", 6, OhneFehler},
        {"94.(0)\r\n", 0, OhneFehler},
        {"94.(24)\r\n", 24, OhneFehler},
        {"94.( 6h)\r\n", 6, OhneFehler},
        {"94.(x)\r\n", 0, OhneFehler},
        {"94.(25)\r\n", 25, "Fehler bei TGW"},
        {"94.(-1)\r\n", -1, "Fehler bei TGW"},
        {"94.(99999999999999)\r\n", 2147483647, "Fehler bei TGW"},
        {"94.(06\r\n", 0, "Fehler bei TGW"},
    };
    for (const TgwFall& f : faelle) {
        ZeileBehandeln(f.zeile);
        EXPECT_EQ(gTelegramm.Tageswechsel, f.tageswechsel) << f.zeile;
        MeldungPruefen(f.zeile, f.meldung);
    }
}

struct BatterieFall {
    const char* zeile;
    const char* kapazitaet;
    const char* wechsel;
};

// Capacity and change date are stored independently. Without a ';' both keep the defaults set in
// ZeileBehandeln; with one, "75 % " is stored even if the date behind it is too short, as in
// "25-06-3", and only the date stays "--------".
TEST(Kopfwerte, BatterieMeldetNieEinenFehler) {
    const std::vector<BatterieFall> faelle = {
        {"34.(75 %;25-06-30)\r\n", "75 % ", "25-06-30"},
        {"34.(100 %;25-06-30)\r\n", "100 %", "25-06-30"},
        {"34.(5;25-06-30)\r\n", "5    ", "25-06-30"},
        {"34.(75 %)\r\n", "?? % ", "--------"},
        {"34.(75 %;25-06)\r\n", "75 % ", "--------"},
        {"34.(75 %;25-06-3\r\n", "75 % ", "--------"},
        {"34.(75 %;25-06", "75 % ", "--------"},
        {"34.(75 %;", "75 % ", "--------"},
    };
    for (const BatterieFall& f : faelle) {
        ZeileBehandeln(f.zeile);
        EXPECT_EQ(gTelegramm.BattKap, f.kapazitaet) << f.zeile;
        EXPECT_EQ(gTelegramm.BattWechsel, f.wechsel) << f.zeile;
        MeldungPruefen(f.zeile, OhneFehler);
    }
}

struct ZoneFall {
    std::string zeile;
    int geraeteZone;  // the device zone was 1 before the line
    std::string datum[3];
    // Zone belonging to the date of the same index; 0 where no point is stored.
    int zoneBisher[3];
    const char* meldung;
};

TEST(Kopfwerte, ZeitzonenwechselDerKennziffer27) {
    const std::string k = "27.(";
    // After two skipped characters come the device zone, one element that leaves no trace in the
    // checked fields, then pairs of date and zone. In the first row "xx1;0;24-03-31;0;24-10-27;1"
    // gives zone 1 and the points 24-03-31 with 0 and 24-10-27 with 1. A fourth pair is dropped
    // without a message. A zone of two characters such as "10" is an error that loses its own
    // point but keeps the earlier ones.
    const std::vector<ZoneFall> faelle = {
        {k + "xx1;0;24-03-31;0;24-10-27;1)\r\n", 1, {"24-03-31", "24-10-27", ""}, {0, 1, 0}, OhneFehler},
        {k + "xx0;0;24-03-31;1;24-10-27;0;25-03-30;1;26-01-01;1)\r\n", 0,
         {"24-03-31", "24-10-27", "25-03-30"}, {1, 0, 1}, OhneFehler},
        {k + "xx1;0;24-03-31;0;24-10-27;10)\r\n", 1, {"24-03-31", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k + "xx1;0;24-03-31;10)\r\n", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k + "xx1;0;24-03-31;)\r\n", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k + "xx1;0;24-03-31)\r\n", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k + "xx0)\r\n", 0, {"", "", ""}, {0, 0, 0}, OhneFehler},
        {k + "xx0;1)\r\n", 0, {"", "", ""}, {0, 0, 0}, OhneFehler},
        {k + "xx2;1)\r\n", 1, {"", "", ""}, {0, 0, 0}, OhneFehler},
        {k + "xx1;0;24-03-31;x)\r\n", 1, {"24-03-31", "", ""}, {0, 0, 0}, OhneFehler},
        {k + "xx1;0;24-03-31;5)\r\n", 1, {"24-03-31", "", ""}, {5, 0, 0}, OhneFehler},
        {k + "xx1;0;24-03-31XYZ;1)\r\n", 1, {"24-03-31", "", ""}, {1, 0, 0}, OhneFehler},
        {k + "xx1;0;24-3-1;1)\r\n", 1, {"24-3-1", "", ""}, {1, 0, 0}, OhneFehler},
        {k + "xx1\r\n", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        // The two skipped characters never reach past the end of the line.
        {k + "\r\n", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k + "x", 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
        {k, 1, {"", "", ""}, {0, 0, 0}, "Fehler in der Kennziffer 27.("},
    };
    for (const ZoneFall& f : faelle) {
        vako::dll::ZustandZuruecksetzen();
        // Set between reset and evaluation, which ZeileBehandeln leaves no room for. Starting from
        // 1 tells a stored 0 ("xx0") from a digit that is not taken ("xx2" leaves 1).
        gTelegramm.Zeitzonen.GeraeteZone = 1;
        vako::dll::gIecLeser.Zeilenpuffer = f.zeile;
        vako::dll::ZeileAuswerten(vako::dll::gIecLeser.Zeilenpuffer);
        const auto& tabelle = gTelegramm.Zeitzonen;
        EXPECT_EQ(tabelle.GeraeteZone, f.geraeteZone) << f.zeile;
        // All three entries are compared in every row, so a point stored by a line that should not
        // have one is noticed too.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabelle.Eintrag[i].WechselDatum, f.datum[i]) << f.zeile << " Punkt " << i;
            EXPECT_EQ(tabelle.Eintrag[i].ZoneBisher, f.zoneBisher[i]) << f.zeile << " Punkt " << i;
        }
        MeldungPruefen(f.zeile, f.meldung);
    }
}

}  // namespace
