// Tests of the header-value handlers of Vako_Asw: each line dispatched through the code
// table as the reader does it, the stored value and the message checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "leser_testhilfe.h"

namespace {

using namespace lesertest;
using vako::asw::Telegrammdaten;

struct Fall {
    std::string zeile;                                // without its CR LF
    std::function<std::string(const Telegrammdaten&)> wert;
    std::string erwartet;
    std::string fehler = "";
    int typNr = 2;
    std::string typ = "NP7";
};

std::string Zahl(int n) { return std::to_string(n); }

void Pruefen(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        Frisch();
        gAuftrag.GerTypNr = static_cast<int16_t>(f.typNr);
        gTelegramm.geraetetyp = f.typ;
        gTelegramm.battkap = "?? % ";
        gTelegramm.battx = "--------";
        Umgebung u;
        Zeilenleser leser(u);
        leser.Auswerten(f.zeile + "\r\n");
        EXPECT_EQ(f.wert(gTelegramm), f.erwartet) << f.zeile;
        EXPECT_EQ(Fehlertext(), f.fehler) << f.zeile;
        EXPECT_EQ(gAuftrag.Fehler, f.fehler.empty() ? 0 : 1) << f.zeile;
    }
}

TEST(IecKopfwerte, Texthandler) {
    const auto name = [](const Telegrammdaten& t) { return t.geraetename; };
    const auto fcode = [](const Telegrammdaten& t) { return t.fcode; };
    const auto datum = [](const Telegrammdaten& t) { return t.datum; };
    Pruefen({
        {"0.0.(Abcde)", name, std::string(15, ' ') + "Abcde"},
        {"0.0.(" + std::string(5, 'x') + std::string(20, 'N') + ")", name, std::string(20, 'N')},
        {"0.0.(" + std::string(39, 'N') + ")", name, std::string(20, 'N')},
        {"0.0.(" + std::string(40, 'N') + ")", name, "", "Fehler bei Name 0.0"},
        {"0.0.(ohne Klammer", name, "", "Fehler bei Name 0.0"},
        {"0.0.()", name, std::string(20, ' ')},
        {"0.1.(K1)", [](const Telegrammdaten& t) { return t.KuNr; }, "K1" + std::string(18, ' ')},
        {"0.1.(K1", [](const Telegrammdaten& t) { return t.KuNr; }, "", "Fehler bei Ku-Nr 0.1"},
        {"0.4.(Z)", [](const Telegrammdaten& t) { return t.ZltNr; }, "Z" + std::string(32, ' ')},
        {"0.4.(Z", [](const Telegrammdaten& t) { return t.ZltNr; }, "", "Fehler bei ZLT-Nr 0.4"},
        {"\x02" "F(1234)", fcode, "123"},
        {"\x02" "F()", fcode, "   "},
        {"\x02" "F(12", fcode, "", "Fehler bei FCode"},
        {"29.(24-03-01)", datum, "24-03-01"},
        {"29.()", datum, "        "},
        {"29.(24-03-01", datum, "", "Fehler bei akt. Datum 29."},
        {"28.(10:30:15)", [](const Telegrammdaten& t) { return t.zeit; }, "10:30:15"},
        {"28.(10:30", [](const Telegrammdaten& t) { return t.zeit; }, "", "Fehler bei akt. Zeit 28."},
        {"30.(240301093015+01)", [](const Telegrammdaten& t) { return t.datumzeit; }, "240301093015+01"},
        {"30.(2403010930)", [](const Telegrammdaten& t) { return t.datumzeit; }, "2403010930     "},
        {"30.(24", [](const Telegrammdaten& t) { return t.datumzeit; }, "", "Fehler bei akt. Datum/Zeit 30."},
    });
}

TEST(IecKopfwerte, Tageswechsel) {
    const auto tgw = [](const Telegrammdaten& t) { return Zahl(t.Tageswechsel); };
    Pruefen({
        {"94.(23)", tgw, "23"},
        {"94.(0)", tgw, "0"},
        {"94.()", tgw, "0"},
        {"94.(24)", tgw, "24", "Fehler bei TGW 94."},
        {"94.(-1)", tgw, "-1", "Fehler bei TGW 94."},
        {"94.(6", tgw, "0", "Fehler bei TGW 94."},
    });
}

TEST(IecKopfwerte, Abrechnungsnummer) {
    const auto asnr = [](const Telegrammdaten& t) { return Zahl(t.AsNr); };
    Pruefen({
        {"7.1.(1)", asnr, "0", "", 3},
        {"7.1.(0)", asnr, "99", "", 3},
        {"7.1.(100)", asnr, "99", "", 3},
        {"7.1.(101)", asnr, "100", "Fehler bei ASNr 7.1.", 3},
        {"7.1.(5)", asnr, "5", "", 2},
        {"7.1.(99)", asnr, "99", "", 2},
        {"7.1.(100)", asnr, "100", "Fehler bei ASNr 7.1.", 2},
        {"7.1.(-1)", asnr, "-1", "Fehler bei ASNr 7.1.", 2},
        {"7.1.(5", asnr, "0", "Fehler bei ASNr 7.1.", 2},
    });
}

TEST(IecKopfwerte, AbrechnungsnummerAmRandDerGanzzahlen) {
    // The smallest number a text can give: no overflow when one is taken off for type 3.
    for (int typNr : {3, 2}) {
        Frisch();
        gAuftrag.GerTypNr = static_cast<int16_t>(typNr);
        Umgebung u;
        Zeilenleser leser(u);
        leser.Auswerten("7.1.(-99999999999)\r\n");
        EXPECT_EQ(Fehlertext(), "Fehler bei ASNr 7.1.") << typNr;
    }
}

TEST(IecKopfwerte, Version) {
    const auto version = [](const Telegrammdaten& t) {
        return t.FabNr + "|" + t.firmware + "|" + std::to_string(static_cast<double>(t.FirmwareZahl)).substr(0, 4);
    };
    Pruefen({
        {"0.2.(12345;0;7.20)", version, "12345 |7.20 |7.20"},
        {"0.2.(1234567;0;7.2)", version, "123456|7.2  |7.20"},
        {"0.2.(1;abc;7.58abc)", version, "1     |7.58 |7.58"},
        {"0.2.(1;2;x)", version, "1     ||0.00", "Fehler bei Vers 0.2."},
        {"0.2.(1;2)", version, "1     ||0.00", "Fehler bei Vers 0.2."},
        {"0.2.(1)", version, "||0.00", "Fehler bei Vers 0.2."},
    });
}

TEST(IecKopfwerte, Batterie) {
    const auto batt = [](const Telegrammdaten& t) { return t.battkap + "|" + t.battx; };
    Pruefen({
        {"34.(85 %;240301)", batt, "85 % |24-03-01"},
        {"34.(100%;24-03-01)", batt, "100% |24-03-01"},
        {"34.(85%;2403011)", batt, "85%  |--------"},
        {"34.(85%;)", batt, "85%  |--------"},
        {"34.(85%)", batt, "?? % |--------"},
        {"34.(85%;" + std::string(24, '1') + ")", batt, "85%  |--------"},
    });
}

TEST(IecKopfwerte, Zeitzone) {
    const auto zone = [](const Telegrammdaten& t) { return Zahl(t.Zonenziffer); };
    Pruefen({
        {"27.(Z;1)", zone, "1"},
        {"27.(Z;0)", zone, "0"},
        {"27.(Z;x)", zone, "0"},
        {"27.(Z;12)", zone, "-1", "Fehler bei akt.Zone 27."},
        {"27.(Z;)", zone, "-1", "Fehler bei akt.Zone 27."},
        {"27.(Z)", zone, "-1", "Fehler bei akt.Zone 27."},
    });
}

std::string Kanal(const Telegrammdaten& t, int c) {
    const vako::asw::KanalInfo& k = t.Kanal[static_cast<std::size_t>(c)];
    return k.Messpunkt + "|" + Zahl(k.Funktion) + "|" + Zahl(k.Art) + "|" + k.Einheit + "|" + Zahl(k.MpMaximum) +
           "|" + Zahl(k.MpLastprofil) + "|" + Zahl(t.AnzahlKanaele) + "|" + Zahl(t.KanalInfoAnzahl);
}

TEST(IecKopfwerte, Kanalbeschreibung) {
    const auto k0 = [](const Telegrammdaten& t) { return Kanal(t, 0); };
    const auto k1 = [](const Telegrammdaten& t) { return Kanal(t, 1); };
    const auto k3 = [](const Telegrammdaten& t) { return Kanal(t, 3); };
    const std::string mp = "MP 1" + std::string(16, ' ');
    Pruefen({
        {"7.2.1(MP 1;10;1;m3;60;15)", k0, mp + "|10|1|m3|60|15|1|1"},
        {"7.2.4(MP 1;10;1;m3;60;15)", k3, mp + "|10|1|m3|60|15|4|4"},
        {"7.2.1(MP 1;10;1;;60;15)", k0, mp + "|10|1|--|60|15|1|1"},
        // A unit wider than its column is cut to it.
        {"7.2.1(MP 1;10;1;m3/h Gas;60;15)", k0, mp + "|10|1|m3/h Ga|60|15|1|1"},
        {"7.2.5(MP 1;10;1;m3;60;15)", k0, "|0|0||0|0|0|0", "Fehler bei KanNr 7.2.X"},
        {"7.2.5(MP 1;10;1;m3;60;15)", k0, mp + "|10|1|m3|60|15|1|1", "", 2, "WJ4"},
        {"7.2.8(MP 1;10;1;m3;60;15)", k0, mp + "|10|1|m3|60|15|1|1", "", 2, "WJ4"},
        {"7.2.9(MP 1;10;1;m3;60;15)", k1, mp + "|10|1|m3|60|15|2|2", "", 2, "WJ4"},
        {"7.2.0(MP 1;10;1;m3;60;15)", k0, "|0|0||0|0|0|0", "Fehler bei KanNr 7.2.X", 2, "WJ4"},
        {"7.2.0(MP 1;10;1;m3;60;15)", k0, "|0|0||0|0|0|0", "Fehler bei KanNr 7.2.X"},
        // Counts are set before the fields; what was read before a missing field stays.
        {"7.2.2(MP 1;10;1;m3)", k1, mp + "|10|1||0|0|2|2", "Fehler bei KanInfo 7.2."},
        {"7.2.2(MP 1;10;1;m3;60;15", k1, mp + "|10|1|m3|60|0|2|2", "Fehler bei KanInfo 7.2."},
        // Function and kind codes are kept as sent, also those without a text in the printouts.
        {"7.2.1(MP 1;15;2;m3;60;15)", k0, mp + "|15|2|m3|60|15|1|1"},
        {"7.2.1(MP 1;16;3;m3;60;15)", k0, mp + "|16|3|m3|60|15|1|1"},
        {"7.2.1(MP 1;-1;x;m3;60;15)", k0, mp + "|-1|0|m3|60|15|1|1"},
    });
}

TEST(IecKopfwerte, LetzteKanalzeileEntscheidetDieKanalzahl) {
    Frisch();
    Umgebung u;
    Zeilenleser leser(u);
    leser.Auswerten("7.2.3(A;1;1;m3;0;60)\r\n");
    leser.Auswerten("7.2.1(B;1;1;m3;0;60)\r\n");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlKanaele, 1);
    EXPECT_EQ(gTelegramm.KanalInfoAnzahl, 1);
    EXPECT_EQ(gTelegramm.Kanal[2].MpLastprofil, 60);
}

}  // namespace
