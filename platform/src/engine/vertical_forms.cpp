// vertical_forms.cpp - the vertical forms of a font's glyphs: each character shaped alone, running down the page,
// with the font's vertical substitutions on and its other default substitutions off, so that one glyph stands in
// for one character and only the glyph chosen changes.
#include "engine/vertical_forms.h"

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <iterator>
#include <map>
#include <unordered_map>

namespace platform::engine {
namespace {

// The vertical forms, on; the substitutions HarfBuzz makes by default for any text, off: composition and
// decomposition, local forms, and the ligatures and contextual forms (which it makes only across the page, and
// one character has no neighbours for).
const hb_feature_t kVerticalFeatures[] = {
    {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'o', 'c', 'l'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('r', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('r', 'c', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// A face's shaper and the forms found so far, kept for the process as the faces are.
struct VerticalForms {
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<WCHAR, FT_UInt> glyphs;
};

VerticalForms& FormsOf(FT_Face face)
{
    static auto* forms = new std::map<FT_Face, VerticalForms>();
    VerticalForms& found = (*forms)[face];
    if (found.font == nullptr) {
        // HarfBuzz reads the font's tables through FreeType, but measures and maps with its own readers: the
        // face's size and glyph slot stay as the scaler left them.
        hb_face_t* shaped = hb_ft_face_create_referenced(face);
        found.font = hb_font_create(shaped);
        hb_face_destroy(shaped);
        found.buffer = hb_buffer_create();
    }
    return found;
}

FT_UInt ShapeUpright(VerticalForms& forms, WCHAR wc, FT_UInt glyph)
{
    hb_buffer_t* buffer = forms.buffer;
    hb_buffer_clear_contents(buffer);
    const uint16_t unit = wc;
    hb_buffer_add_utf16(buffer, &unit, 1, 0, 1);
    // Japanese, the script the vertical-writing faces are made for; the font's default language system.
    hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
    hb_buffer_set_script(buffer, HB_SCRIPT_KATAKANA);
    hb_shape(forms.font, buffer, kVerticalFeatures, static_cast<unsigned>(std::size(kVerticalFeatures)));
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
    return count == 1 && shaped[0].codepoint != 0 ? static_cast<FT_UInt>(shaped[0].codepoint) : glyph;
}

} // namespace

FT_UInt VerticalFormOf(FT_Face face, WCHAR wc, FT_UInt glyph)
{
    VerticalForms& forms = FormsOf(face);
    const auto found = forms.glyphs.find(wc);
    if (found != forms.glyphs.end())
        return found->second;
    return forms.glyphs.emplace(wc, ShapeUpright(forms, wc, glyph)).first->second;
}

} // namespace platform::engine
