// vako: the command-line front end of the evaluation library. Loads the library at run
// time, calls one export with a job built from the options and prints the answer.
// Used by people trying the library and by the end-to-end runner (native and under Wine).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plattform.h"
#include "terminal.h"
#include "vako_abi.h"

namespace {

using TextExport = void(VAKO_CALL*)(char*);
using SatzExport = void(VAKO_CALL*)(void*, void*);
using ZeilenExport = int(VAKO_CALL*)(const char*);
using SeitenExport = int(VAKO_CALL*)(const char*, void*);

// The kind decides which caller Ausfuehren takes, and with it the function type the export's
// address is cast to. A wrong kind would call the export with the wrong parameters.
enum class Art { Text, Version, Satz, Zeile, Seiten };

struct ExportInfo {
    const char* name;
    Art art;
    // Size of the parameters, counted at 4 bytes per pointer: 4 for one pointer, 8 for the two of
    // the Satz and Seiten exports. It goes to FunktionSuchen together with the name.
    int argumentBytes;
    bool nurAsw = false;  // an export of Vako_Asw alone
};

// An entry must match its export in kind and parameter size, since nothing checks the signature at
// run time. Entries that leave out the last value get nurAsw false.
constexpr ExportInfo Exporte[] = {
    {"AddXmlIndex", Art::Text, 4},           {"AuswertungExcel", Art::Text, 4},
    {"AuswertungInfo", Art::Text, 4},        {"AuswertungInfoExcel", Art::Text, 4},
    {"AuswertungInfoExcelLpEx", Art::Satz, 8}, {"AuswertungLast", Art::Text, 4},
    {"AuswertungMonat", Art::Text, 4},       {"AuswertungVersion", Art::Version, 4},
    {"IndexAdd", Art::Text, 4},              {"IndexNew", Art::Text, 4},
    {"K23Test", Art::Zeile, 4},              {"TextFileSeiten", Art::Seiten, 8},
    {"AswExcel", Art::Text, 4, true},        {"AswInfo", Art::Text, 4, true},
    {"AswLast", Art::Text, 4, true},         {"AswMonat", Art::Text, 4, true},
    {"AswVersion", Art::Version, 4, true},
};

// The twelve fields of the job in record order: option name and printed name.
struct FeldName {
    const char* option;
    const char* anzeige;
};
// The order is part of the format. Auftragstext writes the fields in this order, FelderAusgeben
// pairs the answer's fields with it by position, and FehlerGesetzt counts on Fehler being the
// ninth.
constexpr FeldName Felder[12] = {
    {"quelle", "Quelle"},         {"ziel", "Ziel"},           {"gername", "GerName"},
    {"eos1", "Eos1"},             {"gertypnr", "GerTypNr"},   {"kannr", "KanNr"},
    {"kandatennr", "KanDatenNr"}, {"kanname", "KanName"},     {"fehler", "Fehler"},
    {"fehlertext", "FehlerText"}, {"ueberschrift", "Ueberschrift"}, {"variante", "VariantenNr"},
};
// These options are accepted like the fields but never enter the job text. The Satz, Zeile and
// Seiten callers fetch them by name.
constexpr const char* Zusatzoptionen[] = {"exportdatei", "exporttext1", "exporttext2",
                                         "exporttext3", "zeile", "pfad"};

// The three values rise with severity. main keeps the largest one and stops at Aufrufproblem or
// above, so renumbering them changes both the exit status and the flow.
constexpr int Fehlerhaft = 1;    // the job answered Fehler 1
constexpr int Aufrufproblem = 2;  // bad options, library or export not found
constexpr int Vertragsbruch = 3;  // the library wrote where it must not

// Smallest buffer handed to a text export. A job text that needs more room with its closing zero
// gets a larger one.
constexpr std::size_t Puffergroesse = 1024;
// One less than the buffer, so the twelfth '|' has to be among bytes 0 to 1022 and a byte remains
// behind it.
constexpr std::size_t HoechstStatus = 1023;
// The last field, VariantenNr, starts at 692 and takes 2 bytes, which gives 694.
constexpr std::size_t AuftragGroesse = 694;
constexpr std::size_t ZusatzGroesse = 244;
// 8 leading bytes and 1000 entries of 8 bytes: 8 + 8000 = 8008.
constexpr std::size_t SeitenGroesse = 8008;
// Marks the bytes of the page table that the library has not written; SeitenexportRufen looks for
// it outside the entries.
constexpr unsigned char Fuellbyte = 0x5A;

constexpr const char* Hilfetext =
    "usage: vako [--bibliothek PATH] [--roh] [--maskiert] [--asw] [--export NAME] JOB [--dann [--asw] [--export NAME] JOB]...\n"
    "Calls one export of the library (default: AuswertungInfo of the library next to vako)\n"
    "and prints its answer field by field; exit status 1 when Fehler is 1. Jobs joined by\n"
    "--dann run one after the other in the same loaded library, as a front end calls them.\n"
    "The Asw... exports go to Vako_Asw next to vako; --asw sends the job's IndexAdd, IndexNew\n"
    "or AddXmlIndex there too (default export AswInfo); --bibliothek takes every job.\n"
    "JOB is either --auftrag 'TEXT' (the whole job text, fields closed by '|') or the fields:\n"
    "  --quelle --ziel --gername --eos1 --gertypnr --kannr --kandatennr --kanname\n"
    "  --fehler --fehlertext --ueberschrift --variante\n"
    "AuswertungInfoExcelLpEx also takes --exportdatei --exporttext1 --exporttext2 --exporttext3,\n"
    "K23Test takes --zeile LINE, TextFileSeiten takes --pfad FILE.\n"
    "Values are read in the terminal's character set and handed to the library in Windows-1252;\n"
    "answers are shown in the terminal's character set.\n"
    "--roh prints the raw answer only, one line per job, as the library's bytes; --maskiert reads\n"
    "\\r \\n \\t \\\\ \\xHH in values as the bytes they name and writes raw answers with the same escapes.\n"
    "--x87 BITS sets the precision of the x87 unit (24, 53 or 64 bits) before the first job,\n"
    "as front ends differ in it.\n";

// One job: its export and values, with the output flags of the whole call.
struct Optionen {
    std::string exportName = "AuswertungInfo";
    bool asw = false;  // the job goes to Vako_Asw
    bool roh = false;
    bool maskiert = false;
    // Being optional, it tells an empty job text that was given from no --auftrag at all; only in
    // the second case is the text built from the fields.
    std::optional<std::string> auftrag;
    // Values by option name without the leading "--". A repeated option overwrites the earlier
    // value, and a missing one reads as empty through Wert.
    std::map<std::string, std::string> werte;
};

struct Aufruf {
    std::string bibliothek;
    int x87Bits = 0;  // 0: as the program started
    bool hilfe = false;
    std::vector<Optionen> auftraege;
};

// Takes the digits from the right and puts each in front: -120 gives rest 120, then "0", "20",
// "120" and at last "-120". The negation is done unsigned because the smallest long long has no
// positive counterpart. The do loop makes 0 print as "0".
std::string GanzzahlText(long long wert) {
    bool negativ = wert < 0;
    unsigned long long rest = negativ ? 0ULL - static_cast<unsigned long long>(wert)
                                      : static_cast<unsigned long long>(wert);
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    return negativ ? "-" + text : text;
}

// The constant false lets a checking function report and fail in one return statement.
bool Fehlermeldung(const std::string& text) {
    std::cerr << "vako: " << text << "\n";
    return false;
}

bool IstBekannteOption(const std::string& name) {
    for (const FeldName& f : Felder)
        if (name == f.option) return true;
    for (const char* z : Zusatzoptionen)
        if (name == z) return true;
    return false;
}

// Returns -1 for a character that is no hex digit; Entmaskieren relies on this before it combines
// two digits.
int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns the escapes \r \n \t \\ \xHH into their bytes.
bool Entmaskieren(const std::string& ein, std::string* aus) {
    // WerteEntmaskieren passes the same string for one value after another, so the former result
    // has to go first.
    aus->clear();
    for (std::size_t i = 0; i < ein.size(); ++i) {
        if (ein[i] != '\\') {
            aus->push_back(ein[i]);
            continue;
        }
        // A backslash at the very end yields '\0', which matches no escape and so ends in the
        // error branch.
        char art = i + 1 < ein.size() ? ein[i + 1] : '\0';
        if (art == 'r') aus->push_back('\r');
        else if (art == 'n') aus->push_back('\n');
        else if (art == 't') aus->push_back('\t');
        else if (art == '\\') aus->push_back('\\');
        else if (art == 'x' && i + 3 < ein.size() && HexWert(ein[i + 2]) >= 0 && HexWert(ein[i + 3]) >= 0) {
            // For "\x7C" this is 7 * 16 + 12 = 124, the code of '|'.
            aus->push_back(static_cast<char>(HexWert(ein[i + 2]) * 16 + HexWert(ein[i + 3])));
            // Of the four characters of \xHH, two are skipped here, one by the ++i below and one
            // by the loop. The short escapes need only the last two steps.
            i += 2;
        } else {
            return Fehlermeldung("bad escape in value: " + ein);
        }
        ++i;
    }
    return true;
}

// Only the twelve record fields exclude --auftrag, because they would describe the same text
// twice. The extra options, such as --pfad, may stand beside it.
bool AuftragPruefen(const Optionen& o) {
    if (!o.auftrag) return true;
    for (const FeldName& f : Felder)
        if (o.werte.count(f.option)) return Fehlermeldung("give either --auftrag or the field options, not both");
    return true;
}

// Needs the maskiert flag already set in the job. Each text is replaced only after its escapes
// proved valid; the first bad one ends the call with false.
bool WerteEntmaskieren(Optionen* o) {
    if (!o->maskiert) return true;
    std::string klar;
    if (o->auftrag) {
        if (!Entmaskieren(*o->auftrag, &klar)) return false;
        *o->auftrag = klar;
    }
    // Bound by reference, so the assignment below changes the map's own value.
    for (auto& [name, wert] : o->werte) {
        if (!Entmaskieren(wert, &klar)) return false;
        wert = klar;
    }
    return true;
}

// The value of an option as the library takes it: in Windows-1252.
bool WertNehmen(const std::string& name, const vako::plattform::Argument& arg, std::string::size_type gleich,
                std::string* wert) {
    // The flag is tested before the value is cut out, so for the form --name=value it covers the
    // whole argument.
    if (!arg.gueltig)
        return Fehlermeldung("the value of --" + name + " holds a character that Windows-1252 cannot hold, " +
                             "or bytes that are no text in the terminal's character set (" +
                             vako::plattform::TerminalZeichensatz() + ")");
    *wert = gleich == std::string::npos ? arg.text : arg.text.substr(gleich + 1);
    return true;
}

// The flags hold for every job, wherever they stand; --dann begins the next job.
bool OptionenLesen(const std::vector<vako::plattform::Argument>& argumente, Aufruf* aufruf) {
    // A separate pass collects the flags first, since --roh may stand behind a job it applies to.
    // They are copied into the jobs after the main loop.
    bool roh = false, maskiert = false;
    for (const vako::plattform::Argument& a : argumente) {
        roh = roh || a.text == "--roh";
        maskiert = maskiert || a.text == "--maskiert";
    }
    // The first job exists without any --dann, so back() below has an element to return.
    aufruf->auftraege.assign(1, Optionen{});
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        // Fetched anew for each argument: push_back at --dann can move the jobs in memory, and a
        // pointer kept from before would dangle.
        Optionen* o = &aufruf->auftraege.back();
        const std::string& arg = argumente[i].text;
        if (arg == "--help" || arg == "-h") { aufruf->hilfe = true; continue; }
        if (arg == "--roh" || arg == "--maskiert") continue;
        // The next job starts from the defaults. Export, values and --asw of the job before are
        // not carried over.
        if (arg == "--dann") { aufruf->auftraege.push_back(Optionen{}); continue; }
        if (arg == "--asw") {
            // Replaces the export only while it is still the default, so "--export IndexAdd --asw"
            // keeps IndexAdd. A later --export overwrites AswInfo.
            if (!o->asw && o->exportName == Optionen{}.exportName) o->exportName = "AswInfo";
            o->asw = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) return Fehlermeldung("unexpected argument: " + argumente[i].roh);
        std::string name = arg.substr(2);
        const std::string& option = argumente[i].roh;
        const vako::plattform::Argument* wertArgument = &argumente[i];
        std::string::size_type gleich = name.find('=');
        if (gleich != std::string::npos) {
            name.resize(gleich);
            // For "--kannr=3" the '=' is at 5 in the name and at 7 in the whole argument;
            // WertNehmen then takes the text from 8, which is "3".
            gleich += 2;  // in the whole argument, behind "--"
        } else if (i + 1 < argumente.size()) {
            // The next argument is consumed as the value whatever it looks like, so a value may
            // itself begin with "--".
            wertArgument = &argumente[++i];
        } else {
            return Fehlermeldung("option without value: " + option);
        }
        if (name != "bibliothek" && name != "export" && name != "auftrag" && name != "x87" &&
            !IstBekannteOption(name))
            return Fehlermeldung("unknown option: " + option);
        if (name == "bibliothek") {
            // A path of this system, not of a job: taken as the bytes given.
            const std::string& roh = wertArgument->roh;
            // The '=' is searched again because gleich is a position in the converted text, not in
            // the raw bytes.
            aufruf->bibliothek = gleich == std::string::npos ? roh : roh.substr(roh.find('=') + 1);
            continue;
        }
        std::string wert;
        if (!WertNehmen(name, *wertArgument, gleich, &wert)) return false;
        // Any other text gives -1. That is not 0, so BibliothekFuer does not mistake it for an
        // option left out and passes it on.
        if (name == "x87") aufruf->x87Bits = wert == "24" ? 24 : wert == "53" ? 53 : wert == "64" ? 64 : -1;
        else if (name == "export") o->exportName = wert;
        else if (name == "auftrag") o->auftrag = wert;
        else o->werte[name] = wert;
    }
    // Runs after the last argument, when flags, --auftrag and fields are known in whatever order
    // they came. One bad job rejects the whole call before a library is loaded.
    for (Optionen& o : aufruf->auftraege) {
        o.roh = roh;
        o.maskiert = maskiert;
        if (!WerteEntmaskieren(&o) || !AuftragPruefen(o)) return false;
    }
    return true;
}

// An absent option is the same as an empty one: an empty text field, or 0 where Zahl16 reads it.
std::string Wert(const Optionen& o, const char* name) {
    auto it = o.werte.find(name);
    return it == o.werte.end() ? std::string() : it->second;
}

// The job text: the whole text given, or the twelve field values each closed by '|'.
std::string Auftragstext(const Optionen& o) {
    // A given text goes out as it is; missing '|' are not added. Built from the fields, --quelle a
    // and --ziel b give "a|b|" followed by ten more '|'.
    if (o.auftrag) return *o.auftrag;
    std::string text;
    for (const FeldName& f : Felder) text += Wert(o, f.option) + "|";
    return text;
}

// A number option read as the library reads numbers: atoi with saturation, low 16 bits.
int16_t Zahl16(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long long wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        // Capped after each digit, so a long row of digits cannot overflow wert. The cap is one
        // above the largest int so that -2147483648 can still be reached; a positive value is cut
        // by one further down.
        if (wert > 2147483648LL) wert = 2147483648LL;
    }
    if (negativ) wert = -wert;
    if (wert > 2147483647LL) wert = 2147483647LL;
    // Only the low 16 bits remain: 70000 becomes 70000 - 65536 = 4464. The text 99999999999
    // saturates to 2147483647, whose low bits are FFFF, and becomes -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(wert) & 0xFFFFu));
}

// Writes the low byte first whatever the machine's own order: 300, hex 012C, is stored as 2C 01.
// The caller must leave room for two bytes at stelle.
void Int16Schreiben(std::vector<unsigned char>& satz, std::size_t stelle, int16_t wert) {
    uint16_t w = static_cast<uint16_t>(wert);
    satz[stelle] = static_cast<unsigned char>(w & 0xFF);
    satz[stelle + 1] = static_cast<unsigned char>(w >> 8);
}

int16_t Int16Lesen(const std::vector<unsigned char>& satz, std::size_t stelle) {
    return static_cast<int16_t>(static_cast<uint16_t>(satz[stelle] | (satz[stelle + 1] << 8)));
}

// Starts at the highest byte, the last of the four, and shifts the others in below it: the bytes
// 10 27 00 00 give hex 2710, which is 10000.
int32_t Int32Lesen(const std::vector<unsigned char>& satz, std::size_t stelle) {
    uint32_t w = 0;
    for (int k = 3; k >= 0; --k) w = (w << 8) | satz[stelle + static_cast<std::size_t>(k)];
    return static_cast<int32_t>(w);
}

// A text with its length word before the area, cut to the area size minus one.
void TextSchreiben(std::vector<unsigned char>& satz, std::size_t laengeStelle, std::size_t groesse,
                   const std::string& text) {
    // A text as long as the area or longer is cut so that the closing zero fits: in an area of 9
    // bytes, 9 characters become 8. The length word holds the shortened length.
    std::size_t n = text.size() < groesse ? text.size() : groesse - 1;
    Int16Schreiben(satz, laengeStelle, static_cast<int16_t>(n));
    std::memcpy(&satz[laengeStelle + 2], text.data(), n);
    satz[laengeStelle + 2 + n] = 0;
}

// Ends at the first zero or at the end of the area, so an area filled without a closing zero is
// not read past.
std::string TextLesen(const std::vector<unsigned char>& satz, std::size_t stelle, std::size_t groesse) {
    std::string text;
    for (std::size_t i = 0; i < groesse && satz[stelle + i] != 0; ++i)
        text.push_back(static_cast<char>(satz[stelle + i]));
    return text;
}

// Each text field takes its length word plus its area, so the offsets follow from each other: 374
// + 2 + 90 = 466 for KanName, and 466 + 2 + 90 = 558 for Fehler. The same offsets are repeated in
// SatzStatus and SatzNurErgebnisGeaendert and must change together with these.
std::vector<unsigned char> AuftragssatzBauen(const Optionen& o) {
    std::vector<unsigned char> satz(AuftragGroesse, 0);
    TextSchreiben(satz, 0, 180, Wert(o, "quelle"));
    TextSchreiben(satz, 182, 180, Wert(o, "ziel"));
    std::string name = Wert(o, "gername");
    // GerName is a bare area of 4 bytes without a length word. A shorter name is padded by the
    // zeros of the record; "ABCDE" is cut to "ABCD" with no zero behind it.
    std::memcpy(&satz[364], name.data(), name.size() < 4 ? name.size() : 4);
    Int16Schreiben(satz, 368, Zahl16(Wert(o, "eos1")));
    Int16Schreiben(satz, 370, Zahl16(Wert(o, "gertypnr")));
    Int16Schreiben(satz, 372, Zahl16(Wert(o, "kannr")));
    TextSchreiben(satz, 374, 90, Wert(o, "kandatennr"));
    TextSchreiben(satz, 466, 90, Wert(o, "kanname"));
    Int16Schreiben(satz, 558, Zahl16(Wert(o, "fehler")));
    TextSchreiben(satz, 560, 80, Wert(o, "fehlertext"));
    TextSchreiben(satz, 642, 48, Wert(o, "ueberschrift"));
    Int16Schreiben(satz, 692, Zahl16(Wert(o, "variante")));
    return satz;
}

// Laid out like the job record, length word before each area: 182 + 2 + 9 = 193, 193 + 2 + 26 =
// 221, and 221 + 2 + 21 = 244, the size of the record.
std::vector<unsigned char> ZusatzsatzBauen(const Optionen& o) {
    std::vector<unsigned char> satz(ZusatzGroesse, 0);
    TextSchreiben(satz, 0, 180, Wert(o, "exportdatei"));
    TextSchreiben(satz, 182, 9, Wert(o, "exporttext1"));
    TextSchreiben(satz, 193, 26, Wert(o, "exporttext2"));
    TextSchreiben(satz, 221, 21, Wert(o, "exporttext3"));
    return satz;
}

// The status text of a returned record, read as a caller reads it (FehlerText by its length).
std::string SatzStatus(const std::vector<unsigned char>& satz) {
    // The length comes back from the library, so it is held within 0 to 80 before it serves as a
    // byte count.
    int laenge = Int16Lesen(satz, 560);
    if (laenge < 0) laenge = 0;
    if (laenge > 80) laenge = 80;
    std::string name;
    // A name of four characters has no closing zero, so the area's end has to stop the loop as
    // well.
    for (std::size_t i = 364; i < 368 && satz[i] != 0; ++i) name.push_back(static_cast<char>(satz[i]));
    std::string s;
    s += TextLesen(satz, 2, 180) + "|" + TextLesen(satz, 184, 180) + "|" + name + "|";
    s += GanzzahlText(Int16Lesen(satz, 368)) + "|" + GanzzahlText(Int16Lesen(satz, 370)) + "|";
    s += GanzzahlText(Int16Lesen(satz, 372)) + "|";
    s += TextLesen(satz, 376, 90) + "|" + TextLesen(satz, 468, 90) + "|";
    s += GanzzahlText(Int16Lesen(satz, 558)) + "|";
    s += std::string(reinterpret_cast<const char*>(&satz[562]), static_cast<std::size_t>(laenge)) + "|";
    s += TextLesen(satz, 644, 48) + "|" + GanzzahlText(Int16Lesen(satz, 692)) + "|";
    return s;
}

// The answer field by field: shown in the terminal's character set.
void Ausgeben(std::string_view text) { vako::plattform::TerminalAusgeben(text); }

// The bytes of an answer as pure ASCII: the escapes that --maskiert reads.
std::string Maskieren(std::string_view text) {
    static const char Ziffern[] = "0123456789ABCDEF";
    std::string aus;
    for (char z : text) {
        // As unsigned, a byte from 0x80 on does not turn negative and b >> 4 stays a valid index
        // into Ziffern: byte E4 becomes \xE4.
        unsigned char b = static_cast<unsigned char>(z);
        // The backslash is doubled so that Entmaskieren gives back the same bytes. Control
        // characters take the hex form, a carriage return being written as \x0D.
        if (b == '\\') aus += "\\\\";
        else if (b >= 0x20 && b < 0x7F) aus.push_back(z);
        else aus += std::string("\\x") + Ziffern[b >> 4] + Ziffern[b & 0x0F];
    }
    return aus;
}

// A raw answer: one line of the library's bytes, written with escapes under --maskiert.
void RohAusgeben(const Optionen& o, std::string_view text) {
    vako::plattform::BytesAusgeben(o.maskiert ? Maskieren(text) : std::string(text));
    // Added outside Maskieren, so the line end stays a real one under --maskiert too.
    vako::plattform::BytesAusgeben("\n");
}

// Prints a status text field by field; false when it lacks one of its twelve '|'.
bool FelderAusgeben(std::string_view status) {
    std::size_t anfang = 0;
    for (const FeldName& f : Felder) {
        std::size_t ende = status.find('|', anfang);
        if (ende == std::string_view::npos) return false;
        Ausgeben(std::string(f.anzeige) + "=" + std::string(status.substr(anfang, ende - anfang)) + "\n");
        anfang = ende + 1;
    }
    return true;
}

// Fehler is the ninth field of a status text.
bool FehlerGesetzt(std::string_view status) {
    // Steps behind the eighth '|', where the ninth field begins; with fewer bars the answer counts
    // as without error.
    std::size_t anfang = 0;
    for (int k = 0; k < 8; ++k) {
        std::size_t ende = status.find('|', anfang);
        if (ende == std::string_view::npos) return false;
        anfang = ende + 1;
    }
    // The '|' is compared as well, so that a field such as "10" is not taken for 1.
    return status.substr(anfang, 2) == "1|";
}

// Answers a status text: raw or field by field; the exit status follows Fehler.
int StatusBeantworten(const Optionen& o, const std::string& status) {
    // In the raw form the fields are not counted here; the text exports have already been checked
    // for twelve '|' by their caller.
    if (o.roh) {
        RohAusgeben(o, status);
    } else if (!FelderAusgeben(status)) {
        Fehlermeldung("status text has fewer than twelve fields: " + status);
        return Vertragsbruch;
    }
    return FehlerGesetzt(status) ? Fehlerhaft : 0;
}

// Compares from von to the end. Both buffers must have the same size and von must not exceed it,
// which holds for the callers' copies of at least 1024 bytes.
bool BytesGleich(const std::vector<char>& a, const std::vector<char>& b, std::size_t von) {
    return std::memcmp(a.data() + von, b.data() + von, a.size() - von) == 0;
}

int TextexportRufen(const Optionen& o, void* funktion) {
    std::string text = Auftragstext(o);
    // The zeros behind the copied text also terminate it, so at least one byte more than the text
    // is needed.
    std::vector<char> puffer(text.size() + 1 > Puffergroesse ? text.size() + 1 : Puffergroesse, '\0');
    std::memcpy(puffer.data(), text.data(), text.size());
    // Copied before the call, because the library writes its answer over the job text in the same
    // buffer.
    const std::vector<char> vorher = puffer;
    reinterpret_cast<TextExport>(funktion)(puffer.data());

    std::size_t ende = 0;
    int striche = 0;
    // Stops right after the twelfth '|', so ende is then the length of the status text and the
    // first byte that must be unchanged.
    while (ende < HoechstStatus && ende < puffer.size() && striche < 12)
        if (puffer[ende++] == '|') ++striche;
    if (striche < 12) {
        Fehlermeldung("no twelfth '|' within the first 1023 bytes of the buffer");
        return Vertragsbruch;
    }
    // Behind the status the old contents have to stand, including the rest of a longer job text.
    // Even a closing zero written over that rest counts as a change.
    if (!BytesGleich(puffer, vorher, ende)) {
        Fehlermeldung("the buffer was changed behind the status text");
        return Vertragsbruch;
    }
    return StatusBeantworten(o, std::string(puffer.data(), ende));
}

int VersionRufen(const Optionen& o, void* funktion) {
    // The version text has a fixed length and needs no closing zero; from byte 15 on the buffer
    // must be as before.
    constexpr std::size_t VersionLaenge = 15;
    std::string text = Auftragstext(o);
    std::vector<char> puffer(text.size() + 1 > Puffergroesse ? text.size() + 1 : Puffergroesse, '\0');
    std::memcpy(puffer.data(), text.data(), text.size());
    const std::vector<char> vorher = puffer;
    reinterpret_cast<TextExport>(funktion)(puffer.data());
    if (!BytesGleich(puffer, vorher, VersionLaenge)) {
        Fehlermeldung("the buffer was changed behind the version text");
        return Vertragsbruch;
    }
    std::string version(puffer.data(), VersionLaenge);
    if (o.roh) RohAusgeben(o, version);
    else Ausgeben("Version=" + version + "\n");
    return 0;
}

// Only Fehler, LenFehlerText and the first LenFehlerText bytes of FehlerText may change.
bool SatzNurErgebnisGeaendert(const std::vector<unsigned char>& vorher, const std::vector<unsigned char>& nachher) {
    // The returned length decides how many bytes were allowed to change, so one outside 0 to 80
    // already fails the check.
    int laenge = Int16Lesen(nachher, 560);
    if (laenge < 0 || laenge > 80) return false;
    for (std::size_t i = 0; i < AuftragGroesse; ++i) {
        // Bytes 558 to 561 hold Fehler and the length word, and the text starts at 562. With a
        // length of 3, bytes 558 to 564 may differ and 565 may not.
        bool ergebnis = (i >= 558 && i < 562) || (i >= 562 && i < 562 + static_cast<std::size_t>(laenge));
        if (!ergebnis && vorher[i] != nachher[i]) return false;
    }
    return true;
}

int SatzexportRufen(const Optionen& o, void* funktion) {
    // This export takes two records, and they are built from the single fields; a whole job text
    // is not taken apart here.
    if (o.auftrag) {
        Fehlermeldung("AuswertungInfoExcelLpEx takes the fields as options, not --auftrag");
        return Aufrufproblem;
    }
    std::vector<unsigned char> satz = AuftragssatzBauen(o);
    std::vector<unsigned char> zusatz = ZusatzsatzBauen(o);
    const std::vector<unsigned char> vorher = satz;
    const std::vector<unsigned char> zusatzVorher = zusatz;
    reinterpret_cast<SatzExport>(funktion)(satz.data(), zusatz.data());
    // The second record is pure input, so it is compared as a whole. The check comes before the
    // status is read from the record.
    if (!SatzNurErgebnisGeaendert(vorher, satz) || zusatz != zusatzVorher) {
        Fehlermeldung("the library changed the caller's records outside Fehler and FehlerText");
        return Vertragsbruch;
    }
    return StatusBeantworten(o, SatzStatus(satz));
}

// The number returned is printed as the answer and does not touch the exit status, which is 0 for
// every result.
int ZeilenexportRufen(const Optionen& o, void* funktion) {
    std::string zeile = Wert(o, "zeile");
    int ergebnis = reinterpret_cast<ZeilenExport>(funktion)(zeile.c_str());
    if (o.roh) RohAusgeben(o, GanzzahlText(ergebnis));
    else Ausgeben("Ergebnis=" + GanzzahlText(ergebnis) + "\n");
    return 0;
}

int SeitenexportRufen(const Optionen& o, void* funktion) {
    constexpr int HoechstSeiten = 1000;
    std::string pfad = Wert(o, "pfad");
    // Filled with a known byte before the call, so that a write outside the entries shows
    // afterwards.
    std::vector<unsigned char> tabelle(SeitenGroesse, Fuellbyte);
    int anzahl = reinterpret_cast<SeitenExport>(funktion)(pfad.c_str(), tabelle.data());
    // Tested before the count is used: a negative one would turn into a huge size, and one above
    // 1000 would lead past the end of the table.
    if (anzahl < 0 || anzahl > HoechstSeiten) {
        Fehlermeldung("page count out of range: " + GanzzahlText(anzahl));
        return Vertragsbruch;
    }
    // With 3 pages the entries take bytes 8 to 31 and belegt is 32. The 8 bytes before the entries
    // must also keep the fill byte.
    std::size_t belegt = 8 + 8 * static_cast<std::size_t>(anzahl);
    for (std::size_t i = 0; i < SeitenGroesse; ++i) {
        if ((i < 8 || i >= belegt) && tabelle[i] != Fuellbyte) {
            Fehlermeldung("the page table was written outside its entries");
            return Vertragsbruch;
        }
    }
    std::string zeile = o.roh ? GanzzahlText(anzahl) : "Seiten=" + GanzzahlText(anzahl) + "\n";
    for (int k = 0; k < anzahl; ++k) {
        // Each entry is two 32-bit numbers: for the second page, k = 1, the start is at 16 and the
        // length at 20. Raw, two pages read like "2 0,100 100,50" on one line.
        std::size_t stelle = 8 + 8 * static_cast<std::size_t>(k);
        std::string start = GanzzahlText(Int32Lesen(tabelle, stelle));
        std::string laenge = GanzzahlText(Int32Lesen(tabelle, stelle + 4));
        if (o.roh) zeile += " " + start + "," + laenge;
        else zeile += "Seite " + GanzzahlText(k + 1) + ": Start=" + start + " Laenge=" + laenge + "\n";
    }
    if (o.roh) RohAusgeben(o, zeile);
    else Ausgeben(zeile);
    return 0;
}

// The name must match exactly, case included. The pointer leads into the constant table and stays
// valid for the whole run; null means an unknown name.
const ExportInfo* ExportFinden(const std::string& name) {
    for (const ExportInfo& e : Exporte)
        if (name == e.name) return &e;
    return nullptr;
}

// Declared ahead because BibliothekFuer calls it before its definition.
void* BibliothekOeffnen(const Aufruf& aufruf, const std::string& bibliotheksname);

// The job's library: the one named by --bibliothek, else Vako_Asw or Vako_Dll next to
// vako; each is loaded once, so later jobs meet the state that earlier ones left.
void* BibliothekFuer(const Aufruf& aufruf, const Optionen& o, const ExportInfo& info) {
    // Lives as long as the program, and nothing here unloads a library. With --bibliothek the key
    // is that path, so every job shares one entry.
    static std::map<std::string, void*> geladen;
    const std::string name = o.asw || info.nurAsw ? "Vako_Asw" : "Vako_Dll";
    // A reference into the map: a new key starts as null, and the assignment below stores the
    // handle for the next job.
    void*& bibliothek = geladen[aufruf.bibliothek.empty() ? name : aufruf.bibliothek];
    if (!bibliothek) {
        bibliothek = BibliothekOeffnen(aufruf, name);
        // After loading, as a front end has it when it calls.
        if (bibliothek && aufruf.x87Bits != 0 && !vako::plattform::X87GenauigkeitSetzen(aufruf.x87Bits)) {
            Fehlermeldung("--x87 takes 24, 53 or 64 on a system with an x87 unit");
            return nullptr;
        }
    }
    return bibliothek;
}

// The export name is looked up before the library, so an unknown name loads nothing. Each failure
// on the way to the call gives Aufrufproblem; after it the caller for the kind decides the result.
int Ausfuehren(const Aufruf& aufruf, const Optionen& o) {
    const ExportInfo* info = ExportFinden(o.exportName);
    if (!info) {
        Fehlermeldung("unknown export: " + o.exportName);
        return Aufrufproblem;
    }
    void* bibliothek = BibliothekFuer(aufruf, o, *info);
    if (!bibliothek) return Aufrufproblem;
    void* funktion = vako::plattform::FunktionSuchen(bibliothek, info->name, info->argumentBytes);
    if (!funktion) {
        Fehlermeldung(std::string("export not found: ") + info->name);
        return Aufrufproblem;
    }
    switch (info->art) {
        case Art::Text: return TextexportRufen(o, funktion);
        case Art::Version: return VersionRufen(o, funktion);
        case Art::Satz: return SatzexportRufen(o, funktion);
        case Art::Zeile: return ZeilenexportRufen(o, funktion);
        case Art::Seiten: return SeitenexportRufen(o, funktion);
    }
    // Each case returns by itself; this line gives the function a result for a value outside the
    // enum.
    return Aufrufproblem;
}

// The library named by --bibliothek; else the one beside vako, as in the build tree, or the
// one in the library folder of an installation (VAKO_BIBLIOTHEKSORDNER, relative to vako's).
void* BibliothekOeffnen(const Aufruf& aufruf, const std::string& bibliotheksname) {
    // Tried in order, and the first that loads wins. A path given with --bibliothek is the only
    // candidate, with no fall back to the folders.
    std::vector<std::string> pfade;
    if (!aufruf.bibliothek.empty()) {
        pfade.push_back(aufruf.bibliothek);
    } else {
        std::string ordner = vako::plattform::ProgrammOrdner();
        // Without this, an empty folder would make the path begin with "/" and point at the root.
        if (ordner.empty()) ordner = ".";
        const std::string name = vako::plattform::BibliotheksDateiname(bibliotheksname);
        pfade.push_back(ordner + "/" + name);
#if defined(VAKO_BIBLIOTHEKSORDNER)
        pfade.push_back(ordner + "/" VAKO_BIBLIOTHEKSORDNER "/" + name);
#endif
    }
    std::string gruende;
    for (const std::string& pfad : pfade) {
        std::string grund;
        if (void* bibliothek = vako::plattform::BibliothekLaden(pfad, &grund)) return bibliothek;
        // The reasons are gathered and shown only when no candidate loads, so a miss beside vako
        // stays silent if the library folder has it.
        gruende += (gruende.empty() ? "" : "; ") + pfad + ": " + grund;
    }
    Fehlermeldung("cannot load " + gruende);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the first output, since the help text and the raw answers are written as bytes.
    vako::plattform::AusgabeBinaer();
    Aufruf aufruf;
    // Bad options print the usage on the error stream with status 2; a requested help goes to the
    // normal output with status 0.
    if (!OptionenLesen(vako::plattform::Argumente(argc, argv), &aufruf)) {
        std::cerr << Hilfetext;
        return Aufrufproblem;
    }
    if (aufruf.hilfe) {
        vako::plattform::BytesAusgeben(Hilfetext);
        return 0;
    }
    // The worst outcome of all jobs: a broken contract over a bad call over Fehler 1.
    int status = 0;
    for (std::size_t k = 0; k < aufruf.auftraege.size(); ++k) {
        const Optionen& o = aufruf.auftraege[k];
        // A blank line parts the jobs in the readable form. Raw output leaves it out to keep one
        // line per job.
        if (k > 0 && !o.roh) Ausgeben("\n");
        int ergebnis = Ausfuehren(aufruf, o);
        if (ergebnis > status) status = ergebnis;
        // After a bad call or a broken contract the remaining jobs are not run. A job that only
        // answered Fehler 1 lets the next ones go on, with the status kept at 1 or above.
        if (ergebnis >= Aufrufproblem) break;
    }
    std::fflush(stdout);
    return status;
}
