// The whole-or-nothing writers: a new file that fails is removed, an appended record that
// fails is cut back, a change at a file's end that fails at any byte leaves the file as it
// was, and a lock held by another writer is waited for only a few seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "dateischreiben.h"
#include "testdateien.h"

using namespace vako;
using testdateien::Dateigrenze;
using testdateien::Lesen;
using testdateien::Schreiben;

// The limits of 0, 1, 4096 and 99999 bytes are all too small for the 100000 bytes of content, the
// last by a single byte. The limit of exactly 100000 further down is the first that lets the write
// succeed.
TEST(Zieldatei, GanzGeschriebenOderEntfernt) {
    const auto ordner = testdateien::OrdnerDesTests("zieldatei");
    const auto pfad = ordner / "druck.txt";
    const std::string inhalt(100000, 'x');
    for (std::uint64_t grenze : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4096}, std::uint64_t{99999}}) {
        // Each round puts an old file in place first, because the failed write of the round before
        // has removed it. Without it, the check for a missing file would pass even if nothing had
        // been removed.
        Schreiben(pfad, "alter Ausdruck");
        {
            const Dateigrenze voll(grenze);
            EXPECT_FALSE(DateiGanzSchreiben(pfad.string(), inhalt)) << grenze;
        }
        EXPECT_FALSE(std::filesystem::exists(pfad)) << grenze;
    }
    {
        const Dateigrenze voll(100000);
        EXPECT_TRUE(DateiGanzSchreiben(pfad.string(), inhalt));
    }
    EXPECT_EQ(Lesen(pfad), inhalt);

    // in pieces: the first failing piece fails the file
    Zieldatei datei;
    ASSERT_TRUE(datei.Oeffnen(pfad.string()));
    {
        const Dateigrenze voll(10);
        // Three pieces of 8000 bytes run against a limit of 10. The results of the single calls
        // are not looked at, so the failure has to surface in Abschliessen.
        for (int i = 0; i < 3; ++i) datei.Schreiben(std::string(8000, static_cast<char>('a' + i)));
        EXPECT_FALSE(datei.Abschliessen());
    }
    EXPECT_FALSE(std::filesystem::exists(pfad));
    // A missing parent folder is not created; the write fails.
    EXPECT_FALSE(DateiGanzSchreiben((ordner / "fehlt" / "x.txt").string(), "x"));
}

TEST(Zieldatei, EinGeraetWirdBeschriebenAberNieEntfernt) {
    // /dev/full can be opened, but every write to it fails for lack of space. This takes the same
    // failure path that removes a regular file, and the device node has to survive it.
    EXPECT_FALSE(DateiGanzSchreiben("/dev/full", std::string(10000, 'x')));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    EXPECT_TRUE(DateiGanzSchreiben("/dev/null", "x"));
}

TEST(DateiGanzAnhaengen, BeiJedemFehlendenByteBleibtDieAlteLaenge) {
    const auto pfad = testdateien::OrdnerDesTests("anhaengen") / "export.txt";
    const std::string alt = "01.03.2024;alt;";
    const std::string satz = "02.03.2024;07:00:00;T1;;;Messstelle 7;";
    Schreiben(pfad, alt);
    // The old text has 15 bytes and the record 38, so the limits run from 15 to 52: from no room
    // for the record at all to room for all but its last byte.
    for (std::size_t grenze = alt.size(); grenze < alt.size() + satz.size(); ++grenze) {
        {
            const Dateigrenze voll(grenze);
            EXPECT_FALSE(DateiGanzAnhaengen(pfad.string(), satz)) << grenze;
        }
        // The file is not written anew between rounds. A leftover byte would falsify every later
        // round, so the test stops here at the first difference.
        ASSERT_EQ(Lesen(pfad), alt) << grenze;
    }
    {
        const Dateigrenze voll(alt.size() + satz.size());
        EXPECT_TRUE(DateiGanzAnhaengen(pfad.string(), satz));
    }
    EXPECT_EQ(Lesen(pfad), alt + satz);
    EXPECT_FALSE(DateiGanzAnhaengen("/dev/full", satz));
}

TEST(GesperrteDatei, EndeErsetzenGanzOderGarNicht) {
    // new bytes behind the old end, over it, and shorter than what they replace
    struct Fall { const char* name; std::string alt; std::int64_t stelle; std::string neu; };
    const Fall faelle[] = {
        {"laenger", "0123456789", 7, "abcdefghij"},
        {"gleich", "0123456789", 4, "abcdef"},
        {"kuerzer", "0123456789", 2, "ab"},
        {"ab dem anfang", "0123456789", 0, "abcdefghijklmnop"},
        {"leer", "", 0, "abcdef"},
        {"am ende", "0123", 4, "abcdef"},
    };
    const auto ordner = testdateien::OrdnerDesTests("ersetzen");
    for (const Fall& f : faelle) {
        const auto pfad = ordner / (std::string(f.name) + ".txt");
        const std::string soll = f.alt.substr(0, static_cast<std::size_t>(f.stelle)) + f.neu;
        // The limits start at the old length, so the old content always fits. "laenger" becomes 7
        // + 10 = 17 bytes and is tried with limits 10 to 17. "kuerzer" shrinks to 4 bytes and is
        // tried with 10 alone.
        const std::size_t groesser = soll.size() > f.alt.size() ? soll.size() : f.alt.size();
        // Also with the old end handed over as the caller has read it.
        const std::string altesEnde = f.alt.substr(static_cast<std::size_t>(f.stelle));
        for (const bool bekannt : {false, true}) {
            for (std::size_t grenze = f.alt.size(); grenze <= groesser; ++grenze) {
                Schreiben(pfad, f.alt);
                bool ersetzt = false;
                {
                    const Dateigrenze voll(grenze);
                    GesperrteDatei datei;
                    ASSERT_TRUE(datei.Oeffnen(pfad.string())) << f.name;
                    ersetzt = bekannt ? datei.EndeErsetzen(f.stelle, f.neu, altesEnde) : datei.EndeErsetzen(f.stelle, f.neu);
                    // Closing has to succeed even after a refused replacement.
                    EXPECT_TRUE(datei.Schliessen()) << f.name;
                }
                // Only a limit that holds the whole new content lets the replacement succeed: for
                // "laenger" 17 does, while 10 to 16 leave the old ten digits.
                EXPECT_EQ(ersetzt, grenze >= soll.size()) << f.name << " " << grenze << " " << bekannt;
                EXPECT_EQ(Lesen(pfad), ersetzt ? soll : f.alt) << f.name << " " << grenze << " " << bekannt;
            }
        }
    }
}

TEST(GesperrteDatei, EntstehtWennSieFehltUndNurAlsRegulaereDatei) {
    const auto ordner = testdateien::OrdnerDesTests("gesperrt-neu");
    GesperrteDatei datei;
    ASSERT_TRUE(datei.Oeffnen((ordner / "neu.xml").string()));
    EXPECT_EQ(datei.Groesse(), 0);
    EXPECT_TRUE(datei.EndeErsetzen(0, "abc"));
    EXPECT_FALSE(datei.EndeErsetzen(1, "x"));  // created: only behind the end
    EXPECT_TRUE(datei.Schliessen());
    // The refused replacement at position 1 has left the three bytes untouched.
    EXPECT_EQ(Lesen(ordner / "neu.xml"), "abc");
    EXPECT_FALSE(datei.Oeffnen(ordner.string()));
    EXPECT_FALSE(datei.Oeffnen((ordner / "fehlt" / "neu.xml").string()));
    EXPECT_FALSE(datei.Oeffnen("/dev/null"));
}

TEST(GesperrteDatei, EineFremdeSperreWirdNurEinigeSekundenAbgewartet) {
    const auto ordner = testdateien::OrdnerDesTests("gesperrt");
    const auto pfad = ordner / "index.xml";
    Schreiben(pfad, "alt");
    // The holder and both waiters live in one process, so the lock has to work between separate
    // opens. A classic POSIX record lock belongs to the process and would not keep them apart.
    GesperrteDatei halter;
    ASSERT_TRUE(halter.Oeffnen(pfad.string()));
    const auto anfang = std::chrono::steady_clock::now();
    // both writers wait at the same time
    auto index = std::async(std::launch::async, [&] {
        GesperrteDatei datei;
        return datei.Oeffnen(pfad.string());
    });
    // std::launch::async gives each waiter its own thread. Deferred calls would run one after the
    // other inside get() and add up their waits.
    auto anhang = std::async(std::launch::async, [&] { return DateiGanzAnhaengen(pfad.string(), "neu"); });
    EXPECT_FALSE(index.get());
    EXPECT_FALSE(anhang.get());
    const auto gewartet = std::chrono::steady_clock::now() - anfang;
    // The time runs until the later of the two has given up. The lower bound allows 100 ms of
    // timer inaccuracy, the upper one 10 s for a slow machine.
    EXPECT_GE(gewartet, std::chrono::milliseconds(SperreWartezeitMs - 100));
    EXPECT_LT(gewartet, std::chrono::milliseconds(SperreWartezeitMs + 10000));
    EXPECT_EQ(Lesen(pfad), "alt");

    // given up: the next writer gets it at once
    EXPECT_TRUE(halter.Schliessen());
    EXPECT_TRUE(DateiGanzAnhaengen(pfad.string(), "neu"));
    EXPECT_EQ(Lesen(pfad), "altneu");
}
