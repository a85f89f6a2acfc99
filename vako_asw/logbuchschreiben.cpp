// The logbook printout of Vako_Asw: one row per logbook entry, 49 rows a page, headed
// as calibration-relevant or not, handed to the file in pieces. Called by AswMonat and AswLast
// for a logbook job.
#include "logbuchschreiben.h"

#include <string>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "kanaltag.h"
#include "seitenteile.h"
#include "telegrammdaten.h"

namespace vako::asw {

static constexpr const char* KeineEintraege = "Keine Einträge vorhanden";
// The header and the column header count as 8 lines; rows go while the counter is at most 56.
static constexpr int Kopfzeilen = 8;
static constexpr int LetzteZeile = 56;

namespace {

struct Logbuchlauf {
    std::string aus;  // the text not yet handed to the file
    Zielstuecke ziel;
    int seite = 1;
    int zeilen = Kopfzeilen;
    std::string seitendatum;
    bool eichpflichtig = false;

    // A later page's header, the same on every later page (it holds no page number): made once.
    std::string folgekopf;

    void Kopf() {
        if (seite == 1) {
            KopfSchreiben(aus);
        } else {
            if (folgekopf.empty()) KopfSchreiben(folgekopf);
            aus += folgekopf;
        }
        zeilen = Kopfzeilen;
    }
    void KopfSchreiben(std::string& text) const {
        LogbuchKopfSchreiben(text, gTelegramm.bis, seite, eichpflichtig);
        LogbuchSpaltenKopfSchreiben(text);
    }
    void Fuss() {
        AswSeitenFussEinfachSchreiben(aus, seite);
        FwKorrekturHinweisSchreiben(aus, seite, seitendatum);
    }
    void Eintrag(const KanalTag& tag, const LogbuchEintrag& e) {
        if (zeilen > LetzteZeile) {
            Fuss();
            ++seite;
            Kopf();
            seitendatum = tag.Datum;
        }
        e.Ausgeben(aus);
        ++zeilen;
        ziel.Weitergeben(aus);
    }
};

}  // namespace

void LogbuchSchreiben() {
    if (gTelegramm.AnzahlTage == 0) {
        FehlerSetzen(KeineEintraege);
        return;
    }
    Logbuchlauf lauf;
    lauf.aus.reserve(Zielstuecke::Stueckvorrat);  // the text never grows past a piece and a page
    lauf.eichpflichtig = gAuftrag.KanName[0] == 'E';
    lauf.seitendatum = gTelegramm.bis;
    lauf.Kopf();
    // In the order read: newest day first, inside a day the entries as they came.
    for (KanalTag* tag = KanalTagListe ? KanalTagListe->Erster() : nullptr; tag; tag = tag->Naechster()) {
        for (LogbuchEintrag* e = tag->Logbuch ? tag->Logbuch->Erster() : nullptr; e; e = e->Naechster())
            lauf.Eintrag(*tag, *e);
    }
    lauf.Fuss();
    lauf.ziel.Abschliessen(lauf.aus);
}

}  // namespace vako::asw
