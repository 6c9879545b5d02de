// font_scaler_test.cpp - what the font scaler keeps of the fonts it realised, and forgetting it.
#include "host/engine/font_scaler.h"
#include "font_requests.h"
#include "support/heap_count.h"

#include <gtest/gtest.h>
#include <vector>

// The fuzz programs forget the realised fonts after every input, so that the heap an input's text realised is not
// taken for heap the driver kept: forgetting gives that heap back, and the glyphs measure and look the same after.
TEST(FontScaler, ForgottenFontsGiveBackTheirHeapAndComeBackTheSame)
{
    if (!heap::Counted())
        GTEST_SKIP() << "the heap is counted in the sanitized build";
    struct Glyph {
        LONG advance;
        std::vector<BYTE> rows;
    };
    const auto measure = [](const platform::engine::FontRequest& request) {
        std::vector<Glyph> glyphs;
        for (const char16_t c : u"Ag")
            if (c != u'\0') {
                const HGLYPH hg = platform::engine::GlyphOf(request, c);
                platform::engine::GlyphBits bits;
                EXPECT_TRUE(platform::engine::GlyphBitsOf(request, hg, 1 << 20, bits));
                glyphs.push_back({platform::engine::AdvanceOf(request, hg), bits.rows});
            }
        return glyphs;
    };
    // Sizes no other test realises, so that none of them is left from before.
    const platform::engine::FontRequest sizes[] = {RequestOf(u"Arial", 41, 300), RequestOf(u"Arial", 97, 300),
                                                   RequestOf(u"ＭＳ 明朝", 63, 300)};
    for (const char16_t* face : {u"Arial", u"ＭＳ 明朝"})
        measure(RequestOf(face, 20, 300));   // what opening the font files takes is kept for good
    platform::engine::ForgetRealisedFonts();

    const heap::Totals none = heap::Now();
    for (const auto& request : sizes)
        measure(request);
    const long long realised = heap::Since(none).bytes;
    EXPECT_GT(realised, 0) << "the scaler keeps what it realised";
    platform::engine::ForgetRealisedFonts();
    EXPECT_EQ(heap::Since(none).bytes, 0) << "of the bytes the fonts held with their glyphs: " << realised;

    std::vector<std::vector<Glyph>> first;
    for (const auto& request : sizes)
        first.push_back(measure(request));
    platform::engine::ForgetRealisedFonts();
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const std::vector<Glyph> again = measure(sizes[i]);
        ASSERT_EQ(again.size(), first[i].size());
        for (std::size_t g = 0; g < again.size(); ++g) {
            EXPECT_EQ(again[g].advance, first[i][g].advance) << "font " << i << ", glyph " << g;
            EXPECT_EQ(again[g].rows, first[i][g].rows) << "font " << i << ", glyph " << g;
        }
    }
}
