/*
 * Turns bytes in a named character set into UTF-8. charsetTextToUtf8 has codePageOf look the name
 * up in a fixed table and leaves the conversion to codePageTextToUtf8. A name that is not in the
 * table, or whose code page is not installed, gives nothing, which the caller can tell apart from
 * an empty text.
 */
#include "platform/CharsetText.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <windows.h>

#include "platform/windows/WideText.h"
#include "text/AsciiCase.h"

namespace {

// Several names may share a code page, as SJIS and CP932 share 932.
struct NamedCodePage {
    const char* name;  // upper case
    UINT codePage;
};

// The system converts by code page number; these are the names that contact cards and mail give
// the character sets it has.
constexpr NamedCodePage NamedCodePages[] = {
    {"UTF-8", CP_UTF8},     {"US-ASCII", 20127},    {"ASCII", 20127},       {"SHIFT_JIS", 932},
    {"SHIFT-JIS", 932},     {"SJIS", 932},          {"X-SJIS", 932},        {"WINDOWS-31J", 932},
    {"CP932", 932},         {"EUC-JP", 20932},      {"ISO-2022-JP", 50220}, {"GB2312", 936},
    {"GBK", 936},           {"CP936", 936},         {"GB18030", 54936},     {"BIG5", 950},
    {"BIG-5", 950},         {"CP950", 950},         {"EUC-KR", 949},        {"KS_C_5601-1987", 949},
    {"CP949", 949},         {"KOI8-R", 20866},      {"KOI8-U", 21866},      {"TIS-620", 874},
    {"WINDOWS-874", 874},   {"ISO-8859-1", 28591},  {"ISO-8859-2", 28592},  {"ISO-8859-3", 28593},
    {"ISO-8859-4", 28594},  {"ISO-8859-5", 28595},  {"ISO-8859-6", 28596},  {"ISO-8859-7", 28597},
    {"ISO-8859-8", 28598},  {"ISO-8859-9", 28599},  {"ISO-8859-11", 874},   {"ISO-8859-13", 28603},
    {"ISO-8859-15", 28605}, {"LATIN1", 28591},      {"LATIN2", 28592},      {"WINDOWS-1250", 1250},
    {"WINDOWS-1251", 1251}, {"WINDOWS-1252", 1252}, {"WINDOWS-1253", 1253}, {"WINDOWS-1254", 1254},
    {"WINDOWS-1255", 1255}, {"WINDOWS-1256", 1256}, {"WINDOWS-1257", 1257}, {"WINDOWS-1258", 1258},
    {"CP1250", 1250},       {"CP1251", 1251},       {"CP1252", 1252},       {"CP1253", 1253},
    {"CP1254", 1254},       {"CP1255", 1255},       {"CP1256", 1256},       {"CP1257", 1257},
    {"CP1258", 1258},       {"IBM437", 437},        {"CP437", 437},         {"IBM850", 850},
    {"CP850", 850},         {"IBM866", 866},        {"CP866", 866},         {"MACINTOSH", 10000},
};

// The code page of the name, when the system has it installed.
UINT codePageOf(std::string_view charset) {
    // Letter case is evened out to match the table, so "utf-8" finds "UTF-8". Nothing else is:
    // "UTF8" without the hyphen is not found.
    const std::string name = asciiUppered(charset);
    const auto* found =
        std::find_if(std::begin(NamedCodePages), std::end(NamedCodePages),
                     [&name](const NamedCodePage& entry) { return name == entry.name; });
    // The end test must come first, since found points past the table when no name matched. No
    // entry has code page 0, so it is free to mean that there is none.
    if (found == std::end(NamedCodePages) || !::IsValidCodePage(found->codePage)) {
        return 0;
    }
    return found->codePage;
}

}  // namespace

std::optional<std::string> charsetTextToUtf8(std::string_view charset, std::string_view bytes) {
    const UINT codePage = codePageOf(charset);
    // 0 has to stop here: to the system it is CP_ACP, the machine's default ANSI code page, and
    // the bytes would be converted by that.
    if (codePage == 0) {
        return std::nullopt;
    }
    return codePageTextToUtf8(codePage, 0, bytes);
}
