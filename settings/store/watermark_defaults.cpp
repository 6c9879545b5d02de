// watermark_defaults.cpp - the sixteen watermarks a user starts with, as data.
#include "settings/store/watermark_list.h"
#include "settings/strings/string_ids.h"

#include <iterator>

// Columns: text, face, size, angle, style, select colour, colour (thickness), centre x, centre y.
// The first has no text (kIdsEmptyText is the empty string).
constexpr WATERMARK_DEFAULT_ROW kWatermarkDefaults[] = {
    {kIdsEmptyText,                u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkConfidential,    u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkDraft,           u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkCopy,            u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkUrgent,          u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkOriginal,        u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkFinal,           u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkSample,          u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkPrivate,         u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkInternalUseOnly, u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkDoNotCopy,       u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkApproved,        u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkProof,           u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkForReview,       u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkPreliminary,     u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
    {kIdsWatermarkTopSecret,       u"ＭＳ Ｐゴシック", 72, 0, 1, 0, 126, 0, 0},
};
static_assert(std::size(kWatermarkDefaults) == 16);

const WATERMARK_DEFAULT_ROW* GetDefaultWatermarkTable(UINT* count)
{
    if (count != nullptr)
        *count = static_cast<UINT>(std::size(kWatermarkDefaults));
    return kWatermarkDefaults;
}
