// The road of every job through take-over, reading, evaluation, freeing and answer.
// The exports call one road each; the steps themselves live in their own units.
#include "auftragsablauf.h"

#include <cstdio>

#include "dateizugang.h"
#include "datum.h"
#include "einlesungabschliessen.h"
#include "excelschreiben.h"
#include "iec_leser.h"
#include "lastprofiltag.h"
#include "lastschreiben.h"
#include "lpexportschreiben.h"
#include "meldungen.h"
#include "monatschreiben.h"
#include "quellelesen_iec.h"
#include "quellelesen_k.h"
#include "runekschreiben.h"
#include "telegrammdaten.h"
#include "telegrammindex.h"
#include "wasserschreiben.h"
#include "wassertag.h"

namespace vako::dll {

void LogSchreiben(const char*) {}

void AuftragUebernehmen(const Auftrag* satz) {
    AuftragNormalisieren(satz);
    ZeitzonenTabelleLoeschen();
    gTelegramm.Zeitzonen.GeraeteZone = 0;
}

// A missing file must not leave another telegram's header in an index entry.
static void KopfTexteLeeren() {
    Telegrammdaten& t = gTelegramm;
    t.Geraetetyp.clear();
    t.Firmware.clear();
    t.Geraetename.clear();
    t.GeraeteDatum.clear();
    t.GeraeteZeit.clear();
    t.DatumZeit30.clear();
    t.Von.clear();
    t.Bis.clear();
    t.FCode.clear();
    t.BattKap.clear();
    t.BattWechsel.clear();
}

// Each reading starts as in a freshly loaded library for the fields that would
// otherwise carry one meter's class, firmware and readings into the next job.
static void LesungVorbereiten() {
    Telegrammdaten& t = gTelegramm;
    t.GeraeteDatum.clear();
    t.GeraeteZeit.clear();
    t.DatumZeit30.clear();
    t.Von.clear();
    t.Bis.clear();
    t.Geraeteklasse = 0;
    t.Firmware.clear();
    for (AbschlussEintrag& e : gAbschlusstabelle) {
        int eigeneZeit = e.EigeneZeit;
        e = AbschlussEintrag{};
        e.EigeneZeit = eigeneZeit;
    }
}

static void QuelleOeffnenUndLesen() {
    // The readers take the telegram in large blocks of their own; the first byte, which
    // tells the form, is read past the stream, so that no byte is read twice for it.
    // A folder, FIFO or device is no telegram: it is answered as a missing file.
    std::FILE* datei = plattform::DateiOeffnen(TextFeld(gAuftrag.Quelle, sizeof gAuftrag.Quelle), "rb");
    if (!datei) {
        FehlerSetzen(meldung::QuelleNichtOffen);
        KopfTexteLeeren();
        return;
    }
    LesungVorbereiten();
    DateizeitText zeit = DateiZeit(datei);
    gTelegramm.PcZeit = zeit.text;
    if (zeit.gueltig) gTelegramm.PcZeitZone = zeit.sommerzeit ? 1 : 0;
    const int erstes = plattform::ErstesZeichen(datei);
    if (erstes == 'K') QuelleLesenK(datei);
    else QuelleLesenIEC(datei);
    std::fclose(datei);
    // The readers keep the handle in their state; once closed it must not be used.
    gIecLeser.Quelldatei = nullptr;
    gKLeser.Quelldatei = nullptr;
    if (gAuftrag.Fehler == 0) EinlesungAbschliessen();
}

void QuelleLesen(bool mitWerten) {
    WerteLesen = mitWerten;
    QuelleOeffnenUndLesen();
    WerteLesen = true;
}

void EinlesungEntfernen() {
    if (LastprofilListe) {
        delete LastprofilListe;
        LastprofilListe = nullptr;
    }
    if (WasserListe) {
        delete WasserListe;
        WasserListe = nullptr;
    }
}

static void ListenLeeren() {
    gAuftrag.KanDatenNr[0] = '\0';
    gAuftrag.KanName[0] = '\0';
}

void InfoAblauf() {
    AuftragUebernehmen(nullptr);
    QuelleLesen(false);
    EinlesungEntfernen();
}

void ExcelAblauf() {
    AuftragUebernehmen(nullptr);
    QuelleLesen();
    if (gAuftrag.Fehler == 0) {
        if (gTelegramm.AnzahlTage == 0) FehlerSetzen(meldung::KeineMesswerte);
        else if (LastprofilListe) ExcelSchreiben();
        else FehlerSetzen(meldung::KeinPlvw);
    }
    EinlesungEntfernen();
}

void InfoExcelAblauf() {
    AuftragUebernehmen(nullptr);
    QuelleLesen();
    if (gAuftrag.Fehler == 0) {
        if (LastprofilListe) ExcelSchreiben();
        if (gAuftrag.Fehler == 1) gAuftrag.Fehler = 0;
    }
    EinlesungEntfernen();
}

void InfoExcelLpExAblauf(Auftrag* satz, const ExportZusatz* zusatz) {
    AuftragUebernehmen(satz);
    ZusatzUebernehmen(zusatz);
    QuelleLesen();
    if (gAuftrag.Fehler == 0) {
        if (LastprofilListe) ExcelSchreiben();
        if (gAuftrag.Fehler == 1) gAuftrag.Fehler = 0;
        if (LastprofilListe) LpExportSchreiben();
    }
    EinlesungEntfernen();
    AuftragZurueckgeben(satz);
}

static void DruckAblauf(void (*lastprofilDruck)()) {
    AuftragUebernehmen(nullptr);
    ListenLeeren();
    QuelleLesen();
    if (gAuftrag.Fehler == 0) {
        if (LastprofilListe) {
            if (gTelegramm.Geraeteklasse == 2) RunekSchreiben();
            else lastprofilDruck();
        } else {
            WasserSchreiben();
        }
    }
    EinlesungEntfernen();
}

void MonatAblauf() { DruckAblauf(MonatSchreiben); }
void LastAblauf() { DruckAblauf(LastSchreiben); }

void IndexAddAblauf() {
    AuftragUebernehmen(nullptr);
    ListenLeeren();
    QuelleLesen(false);
    IndexEintragSchreiben();
    EinlesungEntfernen();
}

void AddXmlIndexAblauf() {
    AuftragUebernehmen(nullptr);
    QuelleLesen(false);
    IndexEintragSchreiben();
    EinlesungEntfernen();
}

void IndexNewAblauf() {
    AuftragUebernehmen(nullptr);
    IndexNeuSchreiben();
}

}  // namespace vako::dll
