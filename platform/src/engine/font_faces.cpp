// font_faces.cpp - the table of faces and the font families drawn for them.
#include "host/engine/font_faces.h"
#include "common/text_util.h"

#include <iterator>

namespace platform::engine {
namespace {

#define QN_LIBERATION "/usr/share/fonts/truetype/liberation2/"
#define QN_IPA_GOTHIC "/usr/share/fonts/opentype/ipafont-gothic/"
#define QN_IPA_MINCHO "/usr/share/fonts/opentype/ipafont-mincho/"

// Liberation is metric-compatible with the three Latin faces Windows carries, so text measures as it would
// there; the IPA fonts stand in for the Japanese ones, fixed-pitch and proportional, with no bold or italic.
constexpr FontFamily kSans = {QN_LIBERATION "LiberationSans-Regular.ttf", QN_LIBERATION "LiberationSans-Bold.ttf",
                              QN_LIBERATION "LiberationSans-Italic.ttf", QN_LIBERATION "LiberationSans-BoldItalic.ttf"};
constexpr FontFamily kSerif = {QN_LIBERATION "LiberationSerif-Regular.ttf", QN_LIBERATION "LiberationSerif-Bold.ttf",
                               QN_LIBERATION "LiberationSerif-Italic.ttf",
                               QN_LIBERATION "LiberationSerif-BoldItalic.ttf"};
constexpr FontFamily kMono = {QN_LIBERATION "LiberationMono-Regular.ttf", QN_LIBERATION "LiberationMono-Bold.ttf",
                              QN_LIBERATION "LiberationMono-Italic.ttf", QN_LIBERATION "LiberationMono-BoldItalic.ttf"};
constexpr FontFamily kGothic = {QN_IPA_GOTHIC "ipag.ttf", nullptr, nullptr, nullptr};
constexpr FontFamily kGothicP = {QN_IPA_GOTHIC "ipagp.ttf", nullptr, nullptr, nullptr};
constexpr FontFamily kMincho = {QN_IPA_MINCHO "ipam.ttf", nullptr, nullptr, nullptr};
constexpr FontFamily kMinchoP = {QN_IPA_MINCHO "ipamp.ttf", nullptr, nullptr, nullptr};

#undef QN_LIBERATION
#undef QN_IPA_GOTHIC
#undef QN_IPA_MINCHO

constexpr BYTE kSwiss = VARIABLE_PITCH | FF_SWISS;
constexpr BYTE kRoman = VARIABLE_PITCH | FF_ROMAN;
constexpr BYTE kModern = FIXED_PITCH | FF_MODERN;
constexpr BYTE kRomanFixed = FIXED_PITCH | FF_ROMAN;
constexpr BYTE kModernFixed = FIXED_PITCH | FF_MODERN;
constexpr BYTE kModernVariable = VARIABLE_PITCH | FF_MODERN;
constexpr BYTE kDecorative = VARIABLE_PITCH | FF_DECORATIVE;

// The first three rows are the faces GDI's font mapper falls back on for a Latin font by its family; the
// printer-resident faces the driver's own tables name follow, each drawn in the nearest design; the Japanese
// faces come as the fonts applications name and as the resident ones, each also as its vertical-writing face;
// the symbol faces last, so the numbers of the faces before them stay. A Latin face takes the characters it
// lacks (kana, kanji, full-width forms) from the proportional gothic, as a Japanese system links its fonts.
constexpr FontFace kFontFaces[] = {
    {u"Arial",                  ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"Times New Roman",        ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Courier New",            ANSI_CHARSET,     kModern,         &kMono,    &kGothicP},
    {u"Albertus Extra Bold",    ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"Albertus Medium",        ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"Antique Olive",          ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"CG Omega",               ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"CG Times",               ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Clarendon Condensed",    ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Coronet",                ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Courier",                ANSI_CHARSET,     kModern,         &kMono,    &kGothicP},
    {u"CourierPS",              ANSI_CHARSET,     kModern,         &kMono,    &kGothicP},
    {u"Garamond",               ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Helvetica",              ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"Helvetica Narrow",       ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"ITC Avant Garde Gothic", ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"ITC Bookman",            ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"ITC Zapf Chancery",      ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Letter Gothic",          ANSI_CHARSET,     kModern,         &kMono,    &kGothicP},
    {u"Marigold",               ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"New Century Schoolbook", ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Palatino",               ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Times",                  ANSI_CHARSET,     kRoman,          &kSerif,   &kGothicP},
    {u"Univers",                ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"Univers Condensed",      ANSI_CHARSET,     kSwiss,          &kSans,    &kGothicP},
    {u"ＭＳ 明朝",              SHIFTJIS_CHARSET, kRomanFixed,     &kMincho,  nullptr},
    {u"ＭＳ Ｐ明朝",            SHIFTJIS_CHARSET, kRoman,          &kMinchoP, nullptr},
    {u"ＭＳ ゴシック",          SHIFTJIS_CHARSET, kModernFixed,    &kGothic,  nullptr},
    {u"ＭＳ Ｐゴシック",        SHIFTJIS_CHARSET, kModernVariable, &kGothicP, nullptr},
    {u"HG明朝L",                SHIFTJIS_CHARSET, kRomanFixed,     &kMincho,  nullptr},
    {u"HGP明朝L",               SHIFTJIS_CHARSET, kRoman,          &kMinchoP, nullptr},
    {u"HGゴシックB",            SHIFTJIS_CHARSET, kModernFixed,    &kGothic,  nullptr},
    {u"HGPゴシックB",           SHIFTJIS_CHARSET, kModernVariable, &kGothicP, nullptr},
    {u"@ＭＳ 明朝",             SHIFTJIS_CHARSET, kRomanFixed,     &kMincho,  nullptr},
    {u"@ＭＳ Ｐ明朝",           SHIFTJIS_CHARSET, kRoman,          &kMinchoP, nullptr},
    {u"@ＭＳ ゴシック",         SHIFTJIS_CHARSET, kModernFixed,    &kGothic,  nullptr},
    {u"@ＭＳ Ｐゴシック",       SHIFTJIS_CHARSET, kModernVariable, &kGothicP, nullptr},
    {u"@HG明朝L",               SHIFTJIS_CHARSET, kRomanFixed,     &kMincho,  nullptr},
    {u"@HGP明朝L",              SHIFTJIS_CHARSET, kRoman,          &kMinchoP, nullptr},
    {u"@HGゴシックB",           SHIFTJIS_CHARSET, kModernFixed,    &kGothic,  nullptr},
    {u"@HGPゴシックB",          SHIFTJIS_CHARSET, kModernVariable, &kGothicP, nullptr},
    {u"ITC Zapf Dingbats",      SYMBOL_CHARSET,   kDecorative,     &kSans,    &kGothicP},
    {u"Symbol",                 SYMBOL_CHARSET,   kDecorative,     &kSerif,   &kGothicP},
    {u"SymbolPS",               SYMBOL_CHARSET,   kDecorative,     &kSerif,   &kGothicP},
    {u"Wingdings",              SYMBOL_CHARSET,   kDecorative,     &kSans,    &kGothicP},
    {nullptr, 0, 0, nullptr, nullptr},   // terminator
};
static_assert(kFontFaces[std::size(kFontFaces) - 1].faceName == nullptr, "terminator must be last");

} // namespace

const FontFace* FindFontFace(std::u16string_view faceName)
{
    for (const FontFace* face = kFontFaces; face->faceName != nullptr; ++face)
        if (EqualsNoCase(face->faceName, faceName))
            return face;
    return nullptr;
}

const FontFace* FontFaceAt(size_t index)
{
    return index < std::size(kFontFaces) - 1 ? &kFontFaces[index] : nullptr;
}

ULONG FaceNumberOf(const FontFace& face)
{
    return static_cast<ULONG>(&face - kFontFaces) + 1;
}

} // namespace platform::engine
