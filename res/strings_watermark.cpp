// strings_watermark.cpp - the texts of the watermark page and its editor: the entry without text, and the
// editor's size message.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsNoWatermark,       u"(No watermark)"},
    {kIdsWatermarkCaption,  u"Edit Watermark"},
    {kIdsWatermarkSizeName, u"font size"},
};

const StringTablePart kWatermarkStrings = {kRows, std::size(kRows)};
