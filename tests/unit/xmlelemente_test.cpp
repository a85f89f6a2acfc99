// The XML element printers and the two file steps on the index: escaping, the exact
// lines, an existing index that is never destroyed nor changed by a failing write, and
// appends of several processes at once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "dateischreiben.h"
#include "testdateien.h"
#include "xmlelemente.h"

using namespace vako;
using testdateien::Lesen;
using testdateien::Schreiben;

namespace {

// Head and foot are compared byte for byte below, CR LF included: 38 and 15 bytes, so an index
// without entries has 53.
const std::string Kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
const std::string Fuss = "</telegramme>\r\n";
// A complete entry of 63 bytes, in the form the entry and element printers give. Head, this entry
// and foot make 116 bytes, the length from which the tests with a file size limit count.
const std::string Eintrag = "<telegramm datei=\"a.txt\">\r\n\t<von>24-03-01</von>\r\n</telegramm>\r\n";

}  // namespace

// Both maskers get the same values because they part at the double quote: element text keeps it,
// an attribute value turns it into an entity. An ampersand is masked whatever follows it, so a
// value that already holds an entity is masked once more.
TEST(XmlElemente, Maskierung) {
    struct Fall { const char* wert; const char* text; const char* attribut; };
    const Fall faelle[] = {
        {"", "", ""},
        {"abc 123", "abc 123", "abc 123"},
        {"A&B", "A&amp;B", "A&amp;B"},
        {"<x>", "&lt;x&gt;", "&lt;x&gt;"},
        {"\"q\"", "\"q\"", "&quot;q&quot;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        // no other character is touched: apostrophe, TAB, LF, CR, DEL, Windows-1252 letters
        {"O'H\tÄß\r\n\x7F", "O'H\tÄß\r\n\x7F", "O'H\tÄß\r\n\x7F"},
        // but the control characters that XML does not allow become blanks
        {"a\x01" "b\x08\x0B\x0C\x1F" "c&", "a b    c&amp;", "a b    c&amp;"},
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
    // The printers append to t, as the two empty elements further down show, so t is emptied
    // before each exact comparison.
    t.clear();
    XmlEndeSchreiben(t);
    EXPECT_EQ(t, Fuss);

    // A null attribut means an element without attributes. Otherwise it is ready-made text, name
    // and quotes included, that is put into the tag behind one blank; its quotes come out
    // unmasked, unlike the special characters of the value.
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
    // The file name is masked as an attribute value, quotes included, while backslashes stay
    // single.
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

    // The old index is longer than the new one, 116 bytes against 53, so any rest of it left
    // behind the new foot would show in the comparison.
    Schreiben(pfad, Kopf + Eintrag + Fuss);
    ASSERT_TRUE(XmlIndexNeu(pfad.string()));
    EXPECT_EQ(Lesen(pfad), Kopf + Fuss);

    // A missing folder makes the call fail; it is not created on the way.
    EXPECT_FALSE(XmlIndexNeu((ordner / "fehlt" / "index.xml").string()));
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

TEST(XmlElemente, AnhaengenJeNachVorhandenerDatei) {
    struct Fall {
        const char* name;
        bool vorhanden;
        // An absent and an empty file both have an empty vorher; vorhanden tells them apart, since
        // only the second is written before the append.
        std::string vorher;
        bool angehaengt;
        std::string nachher;
    };
    // The same elements as in an index without entries, but with LF alone at the line ends: XML in
    // good order, and still refused, because the foot has to match in its bytes.
    const std::string fremd = "<?xml version=\"1.0\" ?>\n<telegramme>\n</telegramme>\n";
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
        if (f.vorhanden) Schreiben(pfad, f.vorher);
        EXPECT_EQ(XmlIndexAnhaengen(pfad.string(), Eintrag), f.angehaengt) << f.name;
        // Compared after a refusal too: a false result must leave the old bytes as they were.
        EXPECT_EQ(Lesen(pfad), f.nachher) << f.name;
    }
}

TEST(XmlElemente, AnhaengenOhneOrdnerSchlaegtFehl) {
    auto ordner = testdateien::FrischerOrdner("xml-ohne-ordner");
    EXPECT_FALSE(XmlIndexAnhaengen((ordner / "fehlt" / "index.xml").string(), Eintrag));
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

TEST(XmlElemente, GeschriebenerIndexIstWohlgeformt) {
    auto ordner = testdateien::FrischerOrdner("xml-parser");
    auto pfad = ordner / "index.xml";
    ASSERT_TRUE(XmlIndexNeu(pfad.string()));
    // An empty result also shows that the parser ran and accepted the file, since XmlGelesen
    // starts its text with FEHLER otherwise.
    EXPECT_EQ(testdateien::XmlGelesen(pfad), "");

    std::string eintrag;
    XmlEintragAnfangSchreiben(eintrag, "T&T <\"1\">.txt");
    XmlElementSchreiben(eintrag, "geraetename", "A<B>&C \"D\"");
    XmlElementSchreiben(eintrag, "kanal", "");
    // BEL and ESC are not allowed in XML 1.0 and would make the whole index unreadable; the
    // printer makes each a blank, so the parser gives back two blanks before the bracket. The tab
    // is allowed and stays.
    XmlElementSchreiben(eintrag, "fcode", "0\x07\x1B[1m\t1");
    XmlLeerElementSchreiben(eintrag, "leer", "a=\"b\"");
    XmlEintragEndeSchreiben(eintrag);
    ASSERT_TRUE(XmlIndexAnhaengen(pfad.string(), eintrag));
    ASSERT_TRUE(XmlIndexAnhaengen(pfad.string(), Eintrag));
    EXPECT_EQ(testdateien::XmlGelesen(pfad),
              "[telegramm] datei=T&T <\"1\">.txt\n"
              "geraetename=A<B>&C \"D\"\n"
              "kanal=\n"
              "fcode=0  [1m\t1\n"
              "leer=\n"
              "[telegramm] datei=a.txt\n"
              "von=24-03-01\n");
}

TEST(XmlElemente, AnhaengenDasBeiEinemByteScheitertLaesstDenIndexWieErWar) {
    // The disk fills up at every byte of the entry in turn.
    const auto ordner = testdateien::FrischerOrdner("xml-voll");
    const auto pfad = ordner / "index.xml";
    const std::string vorher = Kopf + Eintrag + Fuss;
    Schreiben(pfad, vorher);
    // The limits run from 116, where not one byte can be added, to 178, one byte short of the 179
    // that the longer index needs.
    for (std::size_t grenze = vorher.size(); grenze < vorher.size() + Eintrag.size(); ++grenze) {
        {
            const testdateien::Dateigrenze voll(grenze);
            EXPECT_FALSE(XmlIndexAnhaengen(pfad.string(), Eintrag)) << grenze;
        }
        // An assertion that stops the test, because each turn appends to the file the turn before
        // has left: one damaged index would make the later results meaningless.
        ASSERT_EQ(Lesen(pfad), vorher) << grenze;
    }
    // and the next append is not refused
    EXPECT_TRUE(XmlIndexAnhaengen(pfad.string(), Eintrag));
    EXPECT_EQ(Lesen(pfad), Kopf + Eintrag + Eintrag + Fuss);
    // Searching backwards from position 0 can match only at the very start, so the output must
    // begin with an entry and not with FEHLER.
    EXPECT_NE(testdateien::XmlGelesen(pfad).rfind("[telegramm]", 0), std::string::npos);
}

TEST(XmlElemente, NeuerIndexDerScheitertHinterlaesstKeinenHalben) {
    const auto ordner = testdateien::FrischerOrdner("xml-neu-voll");
    const auto pfad = ordner / "index.xml";
    const std::string neu = Kopf + Eintrag + Fuss;
    const std::string leer = Kopf + Fuss;
    // The limits 0 to 115 are all too small for the 116 bytes of a first append, while a new index
    // needs only 53: XmlIndexNeu fails up to 52 and succeeds from 53 on.
    for (std::size_t grenze = 0; grenze < neu.size(); ++grenze) {
        const testdateien::Dateigrenze voll(grenze);
        std::filesystem::remove(pfad);
        // An empty file is left, which is no index yet: the next append makes one.
        EXPECT_FALSE(XmlIndexAnhaengen(pfad.string(), Eintrag)) << grenze;
        EXPECT_EQ(Lesen(pfad), "") << grenze;
        // The append has left its file behind; it is removed so that XmlIndexNeu also starts
        // without one.
        std::filesystem::remove(pfad);
        EXPECT_EQ(XmlIndexNeu(pfad.string()), grenze >= leer.size()) << grenze;
        EXPECT_EQ(Lesen(pfad), grenze >= leer.size() ? leer : "") << grenze;
    }
    // a new index over a longer one needs no new byte on the disk
    Schreiben(pfad, neu);
    {
        const testdateien::Dateigrenze voll(neu.size());
        EXPECT_TRUE(XmlIndexNeu(pfad.string()));
    }
    EXPECT_EQ(Lesen(pfad), Kopf + Fuss);
}

TEST(XmlElemente, GleichzeitigeAnhaengeVerlierenKeinenEintrag) {
    const auto ordner = testdateien::FrischerOrdner("xml-gleichzeitig");
    const auto pfad = ordner / "index.xml";
    constexpr int Prozesse = 4, JeProzess = 50;
    std::vector<pid_t> kinder;
    for (int p = 0; p < Prozesse; ++p) {
        // Real processes, not threads: whatever keeps the appends apart has to work across process
        // borders.
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            int fehler = 0;
            for (int i = 0; i < JeProzess; ++i) {
                std::string eintrag;
                XmlEintragAnfangSchreiben(eintrag, std::to_string(p) + "-" + std::to_string(i) + ".txt");
                XmlElementSchreiben(eintrag, "von", "24-03-01");
                XmlEintragEndeSchreiben(eintrag);
                if (!XmlIndexAnhaengen(pfad.string(), eintrag)) ++fehler;
            }
            // Leaves the child at once, without static destructors: the one in FrischerOrdner
            // would delete the folder that the parent and the other children still use. The count
            // of failures is at most 50 and fits into an exit status.
            _exit(fehler);
        }
        kinder.push_back(kind);
    }
    // The index is read only after each child has ended, when no append can still be under way.
    for (pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string gelesen = testdateien::XmlGelesen(pfad);
    // A multiset keeps a name that occurs twice, so a doubled entry shows as well as a lost one.
    std::multiset<std::string> dateien;
    // The marker is 18 characters long; the file name runs from there to the end of the line.
    for (std::size_t z = gelesen.find("[telegramm] datei="); z != std::string::npos;
         z = gelesen.find("[telegramm] datei=", z + 1))
        dateien.insert(gelesen.substr(z + 18, gelesen.find('\n', z) - z - 18));
    // With 200 entries in total and each of the 200 expected names found once, nothing is lost,
    // doubled or foreign.
    ASSERT_EQ(dateien.size(), static_cast<std::size_t>(Prozesse * JeProzess)) << gelesen.substr(0, 300);
    for (int p = 0; p < Prozesse; ++p)
        for (int i = 0; i < JeProzess; ++i)
            EXPECT_EQ(dateien.count(std::to_string(p) + "-" + std::to_string(i) + ".txt"), 1u) << p << "-" << i;
}
