// fax_cover_styles.cpp - the style table of the fax cover sheet.
#include "ui/docevent/fax_cover_styles.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"

#include <iterator>

namespace {

constexpr COVER_FONT_TEMPLATE Bold(const WCHAR* face, BYTE charSet = SHIFTJIS_CHARSET)
{
    return {face, FW_BOLD, charSet};
}

constexpr COVER_FONT_TEMPLATE Plain(const WCHAR* face)
{
    return {face, FW_NORMAL, SHIFTJIS_CHARSET};
}

constexpr const WCHAR* kGothicP = u"ＭＳ Ｐゴシック";
constexpr const WCHAR* kGothic = u"ＭＳ ゴシック";
constexpr const WCHAR* kMinchoP = u"ＭＳ Ｐ明朝";
constexpr const WCHAR* kMincho = u"ＭＳ 明朝";

// Labels, in CoverLabel order: title, to, pages, subject, from, telephone, fax, e-mail.
constexpr COVER_STYLE_ROW kCoverStyles[] = {
    {1, {Bold(kGothicP), Plain(kMincho), Plain(kMinchoP), Plain(kMincho)},
        {kIdsCover1Title, kIdsCover1To, kIdsCover1Pages, kIdsCover1Subject,
         kIdsCover1From, kIdsCover1Tel, kIdsCover1Fax, kIdsCover1Email}},
    {2, {Bold(kGothicP), Plain(kMincho), Plain(kMinchoP), Plain(kMincho)},
        {kIdsCover2Title, kIdsCover1To, kIdsCover1Pages, kIdsCover2Subject,
         kIdsCover1From, kIdsCover1Tel, kIdsCover1Fax, kIdsCover1Email}},
    {3, {Bold(kMinchoP), Plain(kGothic), Plain(kMinchoP), Plain(kGothic)},
        {kIdsCover3Title, kIdsCover1To, kIdsCover3Pages, kIdsCover1Subject,
         kIdsCover3From, kIdsCover1Tel, kIdsCover1Fax, kIdsCover1Email}},
    {4, {Bold(u"Arial", ANSI_CHARSET), Plain(kGothic), Plain(kGothicP), Plain(kGothic)},
        {kIdsCover4Title, kIdsCover4To, kIdsCover4Pages, kIdsCover4Subject,
         kIdsCover4From, kIdsCover4Tel, kIdsCover4Fax, kIdsCover4Email}},
    {5, {Bold(u"Arial", ANSI_CHARSET), Plain(kGothic), Plain(kGothicP), Plain(kGothic)},
        {kIdsCover5Title, kIdsCover4To, kIdsCover4Pages, kIdsCover4Subject,
         kIdsCover4From, kIdsCover4Tel, kIdsCover4Fax, kIdsCover4Email}},
    {0, {}, {}},   // terminator
};
static_assert(kCoverStyles[std::size(kCoverStyles) - 1].wStyle == 0, "terminator must be last");
static_assert(std::size(kCoverStyles) == kCoverStyleCount + 1);

} // namespace

const COVER_STYLE_ROW* FindCoverStyle(UINT index)
{
    for (const COVER_STYLE_ROW* row = kCoverStyles; row->wStyle != 0; ++row)
        if (row->wStyle == index + 1)
            return row;
    return nullptr;
}

LOGFONTW CoverFontOf(const COVER_STYLE_ROW& row, UINT font, LONG height)
{
    LOGFONTW lf = {};
    const COVER_FONT_TEMPLATE& face = row.fonts[font < kCoverFonts ? font : 0];
    lf.lfHeight = height;
    lf.lfWeight = face.lWeight;
    lf.lfCharSet = face.bCharSet;
    CopyText(&lf.lfFaceName, face.pszFace);
    return lf;
}
