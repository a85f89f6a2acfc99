// The job record, the export record, the job-text parser, the take-over, the status
// text and the write-back into a binary caller's record. Compiled into both libraries.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace vako {

#pragma pack(push, 1)
// Binary layout shared with the front end: offsets and widths are fixed.
struct Auftrag {
    int16_t LenQuelle;
    char Quelle[180];
    int16_t LenZiel;
    char Ziel[180];
    char GerName[4];
    int16_t Eos1;
    int16_t GerTypNr;
    int16_t KanNr;
    int16_t LenKanDatenNr;
    char KanDatenNr[90];
    int16_t LenKanName;
    char KanName[90];
    int16_t Fehler;
    int16_t LenFehlerText;
    char FehlerText[80];
    int16_t LenUeberschrift;
    char Ueberschrift[48];
    int16_t VariantenNr;
};

struct ExportZusatz {
    int16_t LenExportDatei;
    char ExportDatei[180];
    int16_t LenExportText1;
    char ExportText1[9];
    int16_t LenExportText2;
    char ExportText2[26];
    int16_t LenExportText3;
    char ExportText3[21];
};
#pragma pack(pop)

static_assert(sizeof(Auftrag) == 694, "job record layout");
static_assert(sizeof(ExportZusatz) == 244, "export record layout");
static_assert(std::endian::native == std::endian::little, "records are little-endian");

// The job in work and the export record: one instance per loaded library.
extern Auftrag gAuftrag;
extern ExportZusatz gExportZusatz;
// Working copy of VariantenNr, never below 1.
extern int32_t GewaehlteVariante;

int32_t Min(int32_t a, int32_t b);

// Clears gAuftrag and fills it from a NUL-terminated job text.
void GetAuftragFromData(const char* auftragstext);
// Steps of the take-over that both libraries share: copies the caller's record
// (when given), cuts the texts, resets the results and sets GewaehlteVariante.
void AuftragNormalisieren(const Auftrag* satz);
// The status text of gAuftrag.
std::string GetAuftragsData();
// Writes Fehler and FehlerText of gAuftrag into a binary caller's record.
void AuftragZurueckgeben(Auftrag* satz);
// Copies the caller's export record into gExportZusatz and cuts its texts.
void ZusatzUebernehmen(const ExportZusatz* satz);

// Sets Fehler to 1 and FehlerText to the message (cut to its area).
void FehlerSetzen(std::string_view meldung);
// A text area of the job record as a view up to its NUL.
std::string_view TextFeld(const char* area, std::size_t groesse);
// Stores a text into an area with its length word (may be null), cut to the area size
// minus one. The length word of a packed record may be unaligned, hence no int16_t*.
void TextSetzen(char* area, std::size_t groesse, void* laenge, std::string_view text);

// Copies at most 1023 characters of the status text over the caller's buffer, no NUL.
void StatustextSchreiben(char* puffer, std::string_view status);
// A text export of either library: parses the buffer's job text, runs the export's road
// and writes the status text over the buffer; a null buffer is not touched. The job is computed
// within a GleitkommaRahmen, so the caller's floating-point settings change no digit.
void TextauftragAusfuehren(char* puffer, void (*ablauf)());

}  // namespace vako
