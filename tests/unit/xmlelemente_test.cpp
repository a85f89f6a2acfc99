// The XML element printers and the two file steps on the index: escaping, the exact
// lines, and an existing index that is never destroyed.
#include <gtest/gtest.h>

#include <string>

#include "testdateien.h"
#include "xmlelemente.h"

using namespace vako;
using testdateien::Lesen;
using testdateien::Schreiben;

namespace {

// Lines end in CR LF, and the byte counts below include them: 24 + 14 = 38 for the head and 15
// more for the foot, which makes 53 for an empty index.
const std::string Kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
const std::string Fuss = "</telegramme>\r\n";
const std::string Eintrag = "<telegramm datei=\"a.txt\">\r\n\t<von>24-03-01</von>\r\n</telegramm>\r\n";

}  // namespace

TEST(XmlElemente, Maskierung) {
    struct Fall { const char* wert; const char* text; const char* attribut; };
    const Fall faelle[] = {
        {"", "", ""},
        {"abc 123", "abc 123", "abc 123"},
        {"A&B", "A&amp;B", "A&amp;B"},
        {"<x>", "&lt;x&gt;", "&lt;x&gt;"},
        {"\"q\"", "\"q\"", "&quot;q&quot;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        // no other character is touched: apostrophe, TAB, Windows-1252 letters
        {"O'H\tÄß", "O'H\tÄß", "O'H\tÄß"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(XmlText(f.wert), f.text) << f.wert;
        EXPECT_EQ(XmlAttributWert(f.wert), f.attribut) << f.wert;
    }
}

TEST(XmlElemente, ZeilenDerDrucker) {
    std::string t;
    XmlKopfSchreiben(t);
    EXPECT_EQ(t, Kopf);
    EXPECT_EQ(t.size(), 38u);
    // The printers append to the string they are given, so it is emptied between the checks.
    t.clear();
    XmlEndeSchreiben(t);
    EXPECT_EQ(t, Fuss);

    struct Fall { const char* name; const char* wert; const char* attribut; const char* zeile; };
    const Fall faelle[] = {
        {"von", "24-03-01", nullptr, "\t<von>24-03-01</von>\r\n"},
        {"kanal", "", nullptr, "\t<kanal></kanal>\r\n"},
        {"fcode", "a<b & \"c\"", nullptr, "\t<fcode>a&lt;b &amp; \"c\"</fcode>\r\n"},
        {"wert", "7", "nr=\"1\"", "\t<wert nr=\"1\">7</wert>\r\n"},
    };
    for (const Fall& f : faelle) {
        t.clear();
        XmlElementSchreiben(t, f.name, f.wert, f.attribut);
        EXPECT_EQ(t, f.zeile) << f.name;
    }
    t.clear();
    XmlLeerElementSchreiben(t, "leer");
    XmlLeerElementSchreiben(t, "leer", "a=\"b\"");
    EXPECT_EQ(t, "\t<leer/>\r\n\t<leer a=\"b\"/>\r\n");

    t.clear();
    // The file name is an attribute value, so its quotes are masked along with &, < and >, while
    // backslashes stay.
    XmlEintragAnfangSchreiben(t, "C:\\T&T\\<1>\"x\".txt");
    XmlEintragEndeSchreiben(t);
    EXPECT_EQ(t, "<telegramm datei=\"C:\\T&amp;T\\&lt;1&gt;&quot;x&quot;.txt\">\r\n</telegramm>\r\n");
}

TEST(XmlElemente, NeuerIndexErsetztDenAlten) {
    auto ordner = testdateien::FrischerOrdner("xml-neu");
    auto pfad = ordner / "index.xml";
    ASSERT_TRUE(XmlIndexNeu(pfad.string()));
    EXPECT_EQ(Lesen(pfad), Kopf + Fuss);
    EXPECT_EQ(Lesen(pfad).size(), 53u);

    // An index that already holds an entry is emptied as well: starting a new one discards what
    // was there.
    Schreiben(pfad, Kopf + Eintrag + Fuss);
    ASSERT_TRUE(XmlIndexNeu(pfad.string()));
    EXPECT_EQ(Lesen(pfad), Kopf + Fuss);

    // A missing folder makes the call fail and is not created on the way.
    EXPECT_FALSE(XmlIndexNeu((ordner / "fehlt" / "index.xml").string()));
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

TEST(XmlElemente, AnhaengenJeNachVorhandenerDatei) {
    struct Fall {
        const char* name;
        bool vorhanden;
        std::string vorher;
        bool angehaengt;
        std::string nachher;
    };
    // Well-formed XML, but with LF line ends, so its last bytes differ from the foot that
    // appending looks for.
    const std::string fremd = "<?xml version=\"1.0\" ?>\n<telegramme>\n</telegramme>\n";
    // A missing or empty file becomes a new index with the entry. Where the file ends with the
    // exact foot, the entry goes in before it, behind earlier ones. In the remaining cases the
    // call returns false and the bytes stay the same, even when the foot is there but followed by
    // an "x".
    const Fall faelle[] = {
        {"fehlt", false, "", true, Kopf + Eintrag + Fuss},
        {"leer", true, "", true, Kopf + Eintrag + Fuss},
        {"neu", true, Kopf + Fuss, true, Kopf + Eintrag + Fuss},
        {"mit-eintrag", true, Kopf + Eintrag + Fuss, true, Kopf + Eintrag + Eintrag + Fuss},
        // not ending with the foot these libraries write: left as it is
        {"lf-zeilen", true, fremd, false, fremd},
        {"kurz", true, "abc", false, "abc"},
        {"ohne-fuss", true, Kopf + Eintrag, false, Kopf + Eintrag},
        {"fuss-mitten", true, Kopf + Fuss + "x", false, Kopf + Fuss + "x"},
    };
    auto ordner = testdateien::FrischerOrdner("xml-anhaengen");
    for (const Fall& f : faelle) {
        auto pfad = ordner / (std::string(f.name) + ".xml");
        // The case without a file relies on the fresh folder, where none can be left from an
        // earlier run.
        if (f.vorhanden) Schreiben(pfad, f.vorher);
        EXPECT_EQ(XmlIndexAnhaengen(pfad.string(), Eintrag), f.angehaengt) << f.name;
        EXPECT_EQ(Lesen(pfad), f.nachher) << f.name;
    }
}

TEST(XmlElemente, AnhaengenOhneOrdnerSchlaegtFehl) {
    auto ordner = testdateien::FrischerOrdner("xml-ohne-ordner");
    // Appending may create the file, but not the folder it belongs in.
    EXPECT_FALSE(XmlIndexAnhaengen((ordner / "fehlt" / "index.xml").string(), Eintrag));
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

TEST(XmlElemente, GeschriebenerIndexIstWohlgeformt) {
    auto ordner = testdateien::FrischerOrdner("xml-parser");
    auto pfad = ordner / "index.xml";
    ASSERT_TRUE(XmlIndexNeu(pfad.string()));
    // An index without entries reads back as an empty text, so the later result comes from the two
    // entries alone.
    EXPECT_EQ(testdateien::XmlGelesen(pfad), "");

    std::string eintrag;
    XmlEintragAnfangSchreiben(eintrag, "T&T <\"1\">.txt");
    XmlElementSchreiben(eintrag, "geraetename", "A<B>&C \"D\"");
    XmlElementSchreiben(eintrag, "kanal", "");
    XmlLeerElementSchreiben(eintrag, "leer", "a=\"b\"");
    XmlEintragEndeSchreiben(eintrag);
    ASSERT_TRUE(XmlIndexAnhaengen(pfad.string(), eintrag));
    ASSERT_TRUE(XmlIndexAnhaengen(pfad.string(), Eintrag));
    // What the parser hands back are the original characters, so masking and reading cancel out.
    // The entries come in the order they were appended; the attribute of "leer" does not show in
    // this listing.
    EXPECT_EQ(testdateien::XmlGelesen(pfad),
              "[telegramm] datei=T&T <\"1\">.txt\n"
              "geraetename=A<B>&C \"D\"\n"
              "kanal=\n"
              "leer=\n"
              "[telegramm] datei=a.txt\n"
              "von=24-03-01\n");
}
