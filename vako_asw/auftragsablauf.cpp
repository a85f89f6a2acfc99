// The road of every job of Vako_Asw through take-over, reading, evaluation, freeing and
// answer. The exports call one road each; the steps themselves live in their own units.
#include "auftragsablauf.h"

#include <cstdio>

#include "dateizugang.h"
#include "datum_asw.h"
#include "excelschreiben.h"
#include "kanaltag.h"
#include "lastschreiben.h"
#include "logbuchschreiben.h"
#include "meldungen.h"
#include "monatschreiben.h"
#include "plattform.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "telegrammindex.h"
#include "zeitstempel.h"

namespace vako::asw {

namespace {

constexpr int Geraetetyp3 = 3;
constexpr const char* OhneTage = "--.--.--";
constexpr std::size_t DatumLaenge = 8;

// Device type 3 counts four channels of one set-up: volume at norm and operating
// conditions, each with its disturbed twin.
void KanaeleTyp3Einrichten() {
    Telegrammdaten& t = gTelegramm;
    std::array<KanalInfo, KanalAnzahl>& k = t.Kanal;
    k[0].Einheit = "m3n";
    k[1].Einheit = "m3n";
    k[2].Einheit = "m3b";
    k[3].Einheit = "m3b";
    if (t.KanalInfoAnzahl == 0) {
        k[0].MpLastprofil = t.MpProTag != 0 ? 1440 / t.MpProTag : 60;
        k[0].Art = 1;
    }
    for (int i = 0; i < KanalAnzahl; ++i) {
        k[i].Funktion = 10 + i;
        k[i].MpLastprofil = k[0].MpLastprofil;
        k[i].Art = k[0].Art;
    }
    k[2].MpMaximum = k[0].MpMaximum;
}

// Without a code 30. line the stamp is built from date, time and zone digit.
void GeraeteStempelBilden() {
    Telegrammdaten& t = gTelegramm;
    if (!t.datumzeit.empty() || t.datum.empty() || t.zeit.empty() || t.Zonenziffer == -1) return;
    t.datumzeit = ZeitstempelBilden(t.datum, t.zeit, t.Zonenziffer + 1);
}

void ErsterUndLetzterTag() {
    Telegrammdaten& t = gTelegramm;
    // The list holds the oldest day; its Erster is the newest.
    if (t.AnzahlTage > 0 && KanalTagListe) {
        t.von = KanalTagListe->Datum;
        t.bis = KanalTagListe->Erster()->Datum;
        return;
    }
    if (t.IndexModus == 1) return;
    if (t.von.size() == DatumLaenge && t.bis.size() == DatumLaenge) return;
    t.von = OhneTage;
    t.bis = OhneTage;
}

bool LogbuchAuftrag() { return gAuftrag.KanDatenNr[0] == '9'; }

// Parse is done by the export; take over and read, as every reading road begins.
void Lesen() {
    AuftragUebernehmen(nullptr);
    QuelleLesen();
}

void DruckAblauf(void (*lastprofilDruck)()) {
    Lesen();
    if (gAuftrag.Fehler == 0) {
        if (LogbuchAuftrag()) LogbuchSchreiben();
        else lastprofilDruck();
    }
    EinlesungEntfernen();
}

}  // namespace

void AuftragUebernehmen(const Auftrag* satz) {
    AuftragNormalisieren(satz);
    MessdatenLoeschen();
    gTelegramm.IndexModus = 0;
}

void QuelleLesen(bool nurTage) {
    const std::string_view quelle = TextFeld(gAuftrag.Quelle, sizeof gAuftrag.Quelle);
    std::FILE* datei = plattform::DateiOeffnen(quelle, "rb");
    if (!datei) {
        EinlesungEntfernen();
        FehlerSetzen(meldung::QuelleNichtOffen);
        return;
    }
    Telegrammdaten& t = gTelegramm;
    t.PcZeit = DateiZeit(datei);
    t.datumzeit.clear();
    t.datum.clear();
    t.zeit.clear();
    t.von.clear();
    t.bis.clear();
    t.Zonenziffer = -1;
    QuelleLesenIEC(datei, nurTage);
    if (gAuftrag.Fehler == 0) EinlesungAbschliessen();
}

void EinlesungAbschliessen() {
    if (gAuftrag.GerTypNr == Geraetetyp3) KanaeleTyp3Einrichten();
    GeraeteStempelBilden();
    ErsterUndLetzterTag();
}

void EinlesungEntfernen() {
    delete KanalTagListe;
    KanalTagListe = nullptr;
}

// The status text and the index entry show the telegram data and the days, none of their lines.
void InfoAblauf() {
    AuftragUebernehmen(nullptr);
    QuelleLesen(true);
    EinlesungEntfernen();
}

void ExcelAblauf() {
    Lesen();
    if (gAuftrag.Fehler == 0) {
        if (gTelegramm.AnzahlTage == 0) FehlerSetzen(KeineMesswerteAsw);
        else if (LogbuchAuftrag()) ExcelLogbuchSchreiben();
        else ExcelLastprofilSchreiben();
    }
    EinlesungEntfernen();
}

void MonatAblauf() { DruckAblauf(AswMonatSchreiben); }
void LastAblauf() { DruckAblauf(AswLastSchreiben); }

void IndexAddAblauf() {
    AuftragUebernehmen(nullptr);
    gTelegramm.IndexModus = 1;
    QuelleLesen(true);
    IndexEintragSchreiben();
    EinlesungEntfernen();
}

void IndexNewAblauf() {
    AuftragUebernehmen(nullptr);
    IndexNeuSchreiben();
}

}  // namespace vako::asw
