// Telegram data of Vako_Asw: the check of the period code, the clearing of every field
// between jobs, and the reset of all globals with the day list and the month rows.
#include <gtest/gtest.h>

#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "telegrammdaten.h"

using namespace vako::asw;

// A return of 0 accepts the code and 255 rejects it. MpProTag keeps its value in both cases, so a
// rejected code such as 100 still stands there and only the return value tells the two apart.
TEST(Telegrammdaten, MessperiodeSetzenPrueftDie13Codes) {
    ZustandZuruecksetzen();
    for (int code : {1, 24, 48, 72, 96, 120, 144, 240, 288, 360, 480, 720, 1440}) {
        gTelegramm.MpProTag = code;
        EXPECT_EQ(MessperiodeSetzen(), 0) << code;
        EXPECT_EQ(gTelegramm.MpProTag, code);  // changes nothing
    }
    for (int code : {0, 2, 100, 1441, -24, 60, 15}) {
        gTelegramm.MpProTag = code;
        EXPECT_EQ(MessperiodeSetzen(), 255) << code;
        EXPECT_EQ(gTelegramm.MpProTag, code);
    }
    ZustandZuruecksetzen();
}

TEST(Telegrammdaten, MessdatenLoeschenLeertJedesFeld) {
    ZustandZuruecksetzen();
    gTelegramm.Zonenziffer = -1;
    gTelegramm.AsNr = 7;
    gTelegramm.battkap = "80 % ";
    gTelegramm.Kanal[3].Messpunkt = "Zaehler 4";
    gTelegramm.Kanal[3].MpLastprofil = 15;
    gTelegramm.FirmwareZahl = 2.5f;
    // The reference leads into gTelegramm itself, so filling w.Maximum changes the global that
    // MessdatenLoeschen has to clear. A copy here would let the checks below pass without testing
    // anything.
    PeriodenWert& w = gTelegramm.Periodenwerte[2][AktuellePeriode];
    w.Maximum = {"     12.5", "m3/h", 3, "240301120000+01", 1};
    // A second value at other indexes shows that the clearing reaches more than one place of the
    // table.
    gTelegramm.Periodenwerte[0][0].Zaehlerstand.Vorhanden = 1;
    MessdatenLoeschen();
    EXPECT_EQ(gTelegramm.Zonenziffer, 0);
    EXPECT_EQ(gTelegramm.AsNr, 0);
    EXPECT_TRUE(gTelegramm.battkap.empty());
    EXPECT_TRUE(gTelegramm.Kanal[3].Messpunkt.empty());
    EXPECT_EQ(gTelegramm.Kanal[3].MpLastprofil, 0);
    EXPECT_EQ(gTelegramm.FirmwareZahl, 0.0f);
    // A billing-period value of an earlier telegram never shows in a later one.
    const PeriodenWert& leer = gTelegramm.Periodenwerte[2][AktuellePeriode];
    EXPECT_TRUE(leer.Maximum.Wert.empty());
    EXPECT_TRUE(leer.Maximum.Zeitstempel.empty());
    EXPECT_EQ(leer.Maximum.Vorhanden, 0);
    EXPECT_EQ(leer.Maximum.Status, 0);
    EXPECT_EQ(gTelegramm.Periodenwerte[0][0].Zaehlerstand.Vorhanden, 0);
}

TEST(Telegrammdaten, MessdatenLoeschenLaesstDieTagelisteStehen) {
    ZustandZuruecksetzen();
    KanalTagListe = new KanalTag(nullptr, "24-03-01");
    MessdatenLoeschen();
    // ASSERT ends the test here on a null list, because the next line dereferences the pointer.
    ASSERT_NE(KanalTagListe, nullptr);
    EXPECT_EQ(KanalTagListe->Datum, "24-03-01");
    ZustandZuruecksetzen();
    EXPECT_EQ(KanalTagListe, nullptr);
}

TEST(Telegrammdaten, ZustandZuruecksetzenLoeschtListeUndMonatszeilen) {
    ZustandZuruecksetzen();
    KanalTag* tag = new KanalTag(nullptr, "24-03-02");
    // The new node is given the earlier one and takes its place in tag, so this one pointer has to
    // lead the reset to both days.
    tag = new KanalTag(tag, "24-03-01");
    tag->Zeilen = new LastprofilZeile(nullptr, 1, "240301120000+01", 1);
    tag->Logbuch = new LogbuchEintrag(nullptr, 1, "240301120000+01", 'A', 3);
    KanalTagListe = tag;
    KanalMonate[0].Datum = "24-03-01";
    // The month row points to the same node as KanalTagListe. The reset has to free that node once
    // and clear both pointers.
    KanalMonate[0].ErsterTag = tag;
    KanalMonate[0].Tage = 2;
    gTelegramm.AnzahlKanalMonate = 1;
    ZustandZuruecksetzen();  // the sanitizer build sees any node left behind
    EXPECT_EQ(KanalTagListe, nullptr);
    EXPECT_TRUE(KanalMonate[0].Datum.empty());
    EXPECT_EQ(KanalMonate[0].ErsterTag, nullptr);
    EXPECT_EQ(KanalMonate[0].Tage, 0);
    EXPECT_EQ(gTelegramm.AnzahlKanalMonate, 0);
}
