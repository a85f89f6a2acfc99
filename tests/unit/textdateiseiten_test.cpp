// The page table of a text file: pages between form feeds, the length cap, the
// limit of 1000 entries, and a record left untouched where nothing is entered.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testdateien.h"
#include "textdateiseiten.h"

using vako::dll::TextDateiSeiten;

namespace {

constexpr std::size_t Tabellengroesse = 8 + 8 * 1000;
constexpr unsigned char Fuellbyte = 0xA5;
const std::string FF = "\x0C";

using Seite = std::pair<std::int32_t, std::int32_t>;

std::int32_t Int32Lesen(const std::vector<unsigned char>& tabelle, std::size_t stelle) {
    const std::uint32_t w = static_cast<std::uint32_t>(tabelle[stelle]) |
                            static_cast<std::uint32_t>(tabelle[stelle + 1]) << 8 |
                            static_cast<std::uint32_t>(tabelle[stelle + 2]) << 16 |
                            static_cast<std::uint32_t>(tabelle[stelle + 3]) << 24;
    return static_cast<std::int32_t>(w);
}

class TextDateiSeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = testdateien::OrdnerDesTests("seiten");
        // a guard area behind the record shows any write past its end
        tabelle_.assign(Tabellengroesse + 64, Fuellbyte);
    }

    int Teilen(const std::string& inhalt) {
        const auto pfad = ordner_ / "druck.txt";
        testdateien::Schreiben(pfad, inhalt);
        return TextDateiSeiten(pfad.string().c_str(), tabelle_.data());
    }

    std::vector<Seite> Seiten(int anzahl) const {
        std::vector<Seite> seiten;
        for (int k = 0; k < anzahl; ++k) {
            const std::size_t stelle = 8 + 8 * static_cast<std::size_t>(k);
            seiten.emplace_back(Int32Lesen(tabelle_, stelle), Int32Lesen(tabelle_, stelle + 4));
        }
        return seiten;
    }

    // Every byte from `ab` on still holds the fill byte.
    bool UnberuehrtAb(std::size_t ab) const {
        for (std::size_t i = ab; i < tabelle_.size(); ++i)
            if (tabelle_[i] != Fuellbyte) return false;
        return true;
    }

    std::filesystem::path ordner_;
    std::vector<unsigned char> tabelle_;
};

}  // namespace

TEST_F(TextDateiSeitenTest, SeitenZwischenSeitenvorschueben) {
    struct Fall { std::string inhalt; std::vector<Seite> seiten; };
    const Fall faelle[] = {
        {"", {{1, 0}}},
        {"AB" + FF + "CD", {{1, 2}, {4, 2}}},
        // a closing form feed leaves an empty last page one past the end
        {"AB" + FF, {{1, 2}, {4, 0}}},
        {FF + FF, {{1, 0}, {2, 0}, {3, 0}}},
        {"A" + FF + FF + "B", {{1, 1}, {3, 0}, {4, 1}}},
        // CR LF counts as two bytes
        {"Zeile\r\n" + FF + "Seite 2\r\n", {{1, 7}, {9, 9}}},
        {"ohne Vorschub\r\n", {{1, 15}}},
    };
    for (const Fall& f : faelle) {
        tabelle_.assign(Tabellengroesse + 64, Fuellbyte);
        const int anzahl = Teilen(f.inhalt);
        EXPECT_EQ(anzahl, static_cast<int>(f.seiten.size()));
        EXPECT_EQ(Seiten(anzahl), f.seiten);
        EXPECT_TRUE(UnberuehrtAb(8 + 8 * f.seiten.size()));
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(tabelle_[i], Fuellbyte) << "the caller's first 8 bytes";
    }
}

TEST_F(TextDateiSeitenTest, LangeSeitenWerdenBegrenztDerNaechsteAnfangBleibtGenau) {
    // 70000 bytes, then a page that crosses the 64 KiB and 128 KiB marks of the file
    const std::string inhalt = std::string(70000, 'x') + FF + std::string(65500, 'y') + FF +
                               std::string(65501, 'z') + FF + "ende";
    EXPECT_EQ(Teilen(inhalt), 4);
    const std::vector<Seite> erwartet = {{1, 65500}, {70002, 65500}, {135503, 65500}, {201005, 4}};
    EXPECT_EQ(Seiten(4), erwartet);
}

TEST_F(TextDateiSeitenTest, SeitenvorschubAnDenGrenzenDerLesebloecke) {
    // form feeds at bytes 65536, 65537 and 131072, where the reading blocks meet
    const std::string inhalt = std::string(65535, 'a') + FF + FF + std::string(65534, 'b') + FF;
    EXPECT_EQ(Teilen(inhalt), 4);
    const std::vector<Seite> erwartet = {{1, 65500}, {65537, 0}, {65538, 65500}, {131073, 0}};
    EXPECT_EQ(Seiten(4), erwartet);
}

TEST_F(TextDateiSeitenTest, HoechstensTausendEintraege) {
    struct Fall { std::string inhalt; std::int32_t letzterAnfang, letzteLaenge; };
    std::string tausend;
    for (int i = 0; i < 1000; ++i) tausend += "S" + FF;
    const Fall faelle[] = {
        // 999 form feeds: the rest after the last one is the 1000th page
        {tausend.substr(0, 1998) + "S", 1999, 1},
        // the 1000th form feed ends the table; what follows has no entry
        {tausend, 1999, 1},
        {tausend + "danach" + FF + FF + "mehr", 1999, 1},
    };
    for (const Fall& f : faelle) {
        tabelle_.assign(Tabellengroesse + 64, Fuellbyte);
        EXPECT_EQ(Teilen(f.inhalt), 1000);
        const std::vector<Seite> seiten = Seiten(1000);
        EXPECT_EQ(seiten.front(), Seite(1, 1));
        EXPECT_EQ(seiten[500], Seite(1001, 1));
        EXPECT_EQ(seiten.back(), Seite(f.letzterAnfang, f.letzteLaenge));
        EXPECT_TRUE(UnberuehrtAb(Tabellengroesse));
    }
}

TEST_F(TextDateiSeitenTest, UnlesbareDateiGibtNullUndLaesstDieTabelle) {
    // A FIFO would hold the open, /dev/zero be read for ever.
    const testdateien::Zeitlimit limit(20);
    ASSERT_EQ(mkfifo((ordner_ / "fifo").string().c_str(), 0600), 0);
    const std::filesystem::path faelle[] = {ordner_ / "fehlt.txt", ordner_, ordner_ / "fifo", "/dev/zero"};
    for (const auto& pfad : faelle) {
        EXPECT_EQ(TextDateiSeiten(pfad.string().c_str(), tabelle_.data()), 0) << pfad;
        EXPECT_TRUE(UnberuehrtAb(0)) << pfad;
    }
}
