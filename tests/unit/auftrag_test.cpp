// Job-text parser, take-over, status text and write-back of the job record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "telegrammdaten.h"

using namespace vako;

namespace {

// Runs a text job as far as its status text: reset, parse, take over, read back. The null pointer
// stands for a job without a binary record. The globals keep their values after the return, so
// tests can look at gAuftrag and GewaehlteVariante too.
std::string Nimm(const std::string& auftragstext) {
    dll::ZustandZuruecksetzen();
    GetAuftragFromData(auftragstext.c_str());
    dll::AuftragUebernehmen(nullptr);
    return GetAuftragsData();
}

}  // namespace

TEST(Auftrag, LeererAuftragstextGibtLeereTexteUndNullen) {
    EXPECT_EQ(Nimm(""), "|||0|0|0|||0|||0|");
    EXPECT_EQ(GewaehlteVariante, 1);
}

TEST(Auftrag, StatustextGibtDieFelderInSatzfolge) {
    EXPECT_EQ(Nimm("q.txt|z.txt|GER|0|7|-2|P.01;P.02||0||Kopf|2|"),
              "q.txt|z.txt|GER|0|7|-2|P.01;P.02||0||Kopf|2|");
    // The twelfth field picks the variant, while the fifth and sixth arrive in the record as the
    // numbers 7 and -2.
    EXPECT_EQ(GewaehlteVariante, 2);
    EXPECT_EQ(gAuftrag.GerTypNr, 7);
    EXPECT_EQ(gAuftrag.KanNr, -2);
}

TEST(Auftrag, TokenGrenzen) {
    struct Fall { const char* text; const char* status; };
    const Fall faelle[] = {
        // a last token without its '|' is lost
        {"a|b|c", "a|b||0|0|0|||0|||0|"},
        // two '|' in a row leave a field empty
        {"a||c|", "a||c|0|0|0|||0|||0|"},
        // fields after the twelfth are ignored
        {"1|2|3|0|4|5|6|7|0|9|10|11|12|13|", "1|2|3|0|4|5|6||0||10|11|"},
        // a job that brings an error in starts without it
        {"q||||||||1|alte Meldung|||", "q|||0|0|0|||0|||0|"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Nimm(f.text), f.status) << f.text;
}

TEST(Auftrag, VariantenNrUndZahlenWieAtoi) {
    struct Fall { const char* token; int16_t wert; int variante; };
    // 70000 keeps its low 16 bits: 70000 - 65536 = 4464. The saturated values are 0x7FFFFFFF,
    // whose low half 0xFFFF reads as -1, and 0x80000000, whose low half is 0. A number below 1
    // selects variant 1.
    const Fall faelle[] = {
        {"0", 0, 1},      {"-3", -3, 1},   {"", 0, 1},          {"2x", 2, 2},
        {"x", 0, 1},      {" +5", 5, 5},   {"70000", 4464, 4464},
        // beyond the 32-bit range: saturated, then the low 16 bits
        {"99999999999", -1, 1}, {"-99999999999", 0, 1},
    };
    // Eleven '|' close the first eleven fields as empty, so the token lands in the twelfth.
    for (const Fall& f : faelle) {
        Nimm(std::string("|||||||||||") + f.token + "|");
        EXPECT_EQ(gAuftrag.VariantenNr, f.wert) << f.token;
        EXPECT_EQ(GewaehlteVariante, f.variante) << f.token;
    }
    // The status text repeats the number of the job, -3, and not the variant 1 chosen for it.
    EXPECT_EQ(Nimm("|||||||||||-3|"), "|||0|0|0|||0|||-3|");
}

TEST(Auftrag, LangeTexteWerdenGekuerzt) {
    std::string quelle(200, 'q');
    std::string status = Nimm(quelle + "||GERAET|");
    EXPECT_EQ(std::string(gAuftrag.Quelle), std::string(179, 'q'));
    // The length word follows the cut text, not the 200 characters passed in.
    EXPECT_EQ(gAuftrag.LenQuelle, 179);
    EXPECT_EQ(status, std::string(179, 'q') + "||GERA|0|0|0|||0|||0|");
}

TEST(Auftrag, UeberschriftOhneZeilenenden) {
    Nimm("||||||||||Kopf\r\nZeile|");
    EXPECT_STREQ(gAuftrag.Ueberschrift, "Kopf, Zeile");
}

TEST(Auftrag, KanalnamenEinesTextauftragsBleibenLeer) {
    // The eighth field is read past but not kept: its place in the status text stays empty.
    EXPECT_EQ(Nimm("|||||||Name1;Name2|"), "|||0|0|0|||0|||0|");
}

TEST(Auftrag, JederAuftragBeginntOhneZeitzonen) {
    // what an earlier read-out left in the zone table never reaches the next job
    for (const bool binaer : {false, true}) {
        dll::ZustandZuruecksetzen();
        dll::Zeitzonentabelle& zonen = dll::gTelegramm.Zeitzonen;
        // Filled after the reset, so that the zones can only be emptied by the start of the job
        // itself. Both routes are run, since a binary job does not pass through the text parser.
        zonen.GeraeteZone = 1;
        zonen.Eintrag[0] = {"24-10-27", 1};
        zonen.Eintrag[1] = {"24-03-31", 0};
        zonen.Eintrag[2] = {"23-10-29", 1};
        Auftrag satz{};
        if (binaer) {
            dll::AuftragUebernehmen(&satz);
        } else {
            GetAuftragFromData("q.txt|z.txt|GER|0|0|0|||0|||1|");
            dll::AuftragUebernehmen(nullptr);
        }
        EXPECT_EQ(zonen.GeraeteZone, 0) << binaer;
        for (const dll::ZeitzonenEintrag& e : zonen.Eintrag) {
            EXPECT_EQ(e.WechselDatum, "") << binaer;
            EXPECT_EQ(e.ZoneBisher, 0) << binaer;
        }
    }
}

namespace {

// Builds a caller's record in which bytes not set here are 'x', so a field read too far or wrongly
// overwritten shows up. `quelle` must fit into its field with a NUL; lenQuelle may differ from its
// real length.
Auftrag SatzMit(const char* quelle, int16_t lenQuelle) {
    Auftrag satz;
    std::memset(&satz, 'x', sizeof satz);
    std::memset(satz.Quelle, 0, sizeof satz.Quelle);
    std::strcpy(satz.Quelle, quelle);
    satz.LenQuelle = lenQuelle;
    // Left at the fill, a length word would read 0x7878 = 30840 and its text would be taken up to
    // the limit of the field.
    satz.LenZiel = 0;
    satz.LenKanDatenNr = 0;
    satz.LenKanName = 0;
    satz.LenUeberschrift = 0;
    satz.VariantenNr = 1;
    return satz;
}

}  // namespace

TEST(Auftrag, BinaerSatzWirdNachLaengenwortGekuerzt) {
    dll::ZustandZuruecksetzen();
    Auftrag satz = SatzMit("telegramm-mit-langem-namen.txt", 10);
    satz.LenKanDatenNr = 95;
    std::memset(satz.KanDatenNr, 'P', sizeof satz.KanDatenNr);
    satz.LenUeberschrift = -5;
    dll::AuftragUebernehmen(&satz);
    // The length word 10 ends the name after "telegramm-", although the field holds more
    // characters before its NUL.
    EXPECT_STREQ(gAuftrag.Quelle, "telegramm-");
    EXPECT_EQ(std::string(gAuftrag.KanDatenNr), std::string(89, 'P'));
    EXPECT_STREQ(gAuftrag.Ueberschrift, "");  // a negative length word gives an empty text
    // The record came in with 'x' in these fields; the take-over does not carry such values into
    // the new job.
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(gAuftrag.Eos1, 0);
}

TEST(Auftrag, BinaerSatzKuerztAmFeldende) {
    struct Fall { int16_t laenge; std::size_t zeichen; };
    // The lengths lie on both sides of the limit of 89, with the largest 16-bit value as the
    // extreme. With 0 the text is empty though the field is full of 'P': the length word decides,
    // not the content.
    const Fall faelle[] = {{88, 88}, {89, 89}, {90, 89}, {91, 89}, {32767, 89}, {0, 0}};
    for (const Fall& f : faelle) {
        dll::ZustandZuruecksetzen();
        Auftrag satz = SatzMit("q.txt", 5);
        std::memset(satz.KanDatenNr, 'P', sizeof satz.KanDatenNr);
        satz.LenKanDatenNr = f.laenge;
        dll::AuftragUebernehmen(&satz);
        EXPECT_EQ(std::string(gAuftrag.KanDatenNr), std::string(f.zeichen, 'P')) << f.laenge;
    }
}

TEST(Auftrag, RueckgabeSchreibtNurFehlerUndMeldung) {
    dll::ZustandZuruecksetzen();
    Auftrag satz = SatzMit("q.txt", 5);
    // Copied before the take-over, so the later comparisons see a change made by either call.
    Auftrag vorher = satz;
    dll::AuftragUebernehmen(&satz);
    AuftragZurueckgeben(&satz);
    // Without a message the write-back still replaces the 'x' bytes of Fehler and LenFehlerText by
    // 0, but leaves the message characters alone.
    EXPECT_EQ(satz.Fehler, 0);
    EXPECT_EQ(satz.LenFehlerText, 0);
    EXPECT_EQ(std::memcmp(satz.FehlerText, vorher.FehlerText, sizeof satz.FehlerText), 0);

    FehlerSetzen("Keine Meßwerte vorhanden");
    AuftragZurueckgeben(&satz);
    EXPECT_EQ(satz.Fehler, 1);
    // The sharp s is one byte, 0xDF, so the message counts 24 bytes; the comparison below covers
    // exactly these.
    EXPECT_EQ(satz.LenFehlerText, 24);
    EXPECT_EQ(std::memcmp(satz.FehlerText, "Keine Me\xDF" "werte vorhanden", 24), 0);
    EXPECT_EQ(satz.FehlerText[24], 'x');  // no NUL behind the message
    // everything else in the caller's record stays as the caller put it
    EXPECT_EQ(std::memcmp(&satz, &vorher, offsetof(Auftrag, Fehler)), 0);
    EXPECT_EQ(std::memcmp(satz.Ueberschrift, vorher.Ueberschrift, sizeof satz.Ueberschrift), 0);
}

TEST(Auftrag, ExportZusatzWirdGekuerzt) {
    ExportZusatz z;
    std::memset(&z, 'e', sizeof z);
    // None of the texts has a NUL, so their ends come from the length words or the field limits: 3
    // and 2 are taken as they are, 20 is cut to 8 and 30 to 25.
    z.LenExportDatei = 3;
    z.LenExportText1 = 20;
    z.LenExportText2 = 30;
    z.LenExportText3 = 2;
    ZusatzUebernehmen(&z);
    EXPECT_STREQ(gExportZusatz.ExportDatei, "eee");
    EXPECT_EQ(std::strlen(gExportZusatz.ExportText1), 8u);
    EXPECT_EQ(std::strlen(gExportZusatz.ExportText2), 25u);
    EXPECT_STREQ(gExportZusatz.ExportText3, "ee");
}

TEST(Auftrag, TexteSindWindows1252) {
    // Checks how the compiler encodes string literals. Expected lengths in this file, such as the
    // 24 bytes of the message with a sharp s, depend on one byte per character.
    EXPECT_EQ(static_cast<unsigned char>(std::string("ß")[0]), 0xDF);
    EXPECT_EQ(std::string("ß").size(), 1u);
}

TEST(Auftrag, StatustextHoechstens1023Zeichen) {
    // Larger than the 1024 bytes a caller provides, so that the byte behind the cut text can be
    // examined.
    char puffer[1100];
    std::memset(puffer, 'r', sizeof puffer);
    StatustextSchreiben(puffer, std::string(1500, 's'));
    // 1023 characters fill the indexes 0 to 1022. Index 1023 keeps its 'r', which shows that no
    // NUL is added either.
    EXPECT_EQ(puffer[1022], 's');
    EXPECT_EQ(puffer[1023], 'r');
}
