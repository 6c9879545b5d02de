// glyph_images_test.cpp - Japanese text printed in a face the printer has no font for comes out as its glyphs:
// the job's one-bit glyph images are FreeType's own rendering of the face's font file, placed by its advances,
// across the page and down it in the face's vertical-writing form.
#include "host/engine/font_faces.h"
#include "host/printers.h"
#include "settings/devmode/driver_devmode.h"
#include "support/printer_fixture.h"
#include "support/reference_glyphs.h"
#include "support/written_images.h"

#include <string>
#include <vector>

namespace {

constexpr int kEm = 100;   // pixels at the printer's 600 dpi: 12 points

// Kanji, kana, an ideographic comma and full-width Latin, then half-width Latin.
constexpr char16_t kLine[] = u"日本語のテキスト、ＡＢＣabc";
constexpr size_t kFullWidth = 12;   // the characters before "abc"

struct Line {
    const char16_t* face;
    LONG escapement;
};

class GlyphImages : public PrinterWorldTest {
protected:
    // The job of one page with the line written in the face from (600, 600), every TrueType font drawn by the
    // driver as glyph images (the user's choice not to use the printer's fonts).
    std::string PrintLine(const Line& line)
    {
        std::vector<BYTE> devmode(sizeof(DRIVER_DEVMODE), 0);
        auto* dm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
        EXPECT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), &dm->dmPublic, nullptr,
                                      DM_OUT_BUFFER),
                  IDOK);
        dm->dmPrivate.FontUseFlg = 0;
        const HDC hdc = CreateDCW(nullptr, kPrinterName, nullptr, &dm->dmPublic);
        EXPECT_NE(hdc, nullptr);
        if (hdc == nullptr)
            return {};
        DOCINFOW doc = {sizeof doc, u"glyphs", nullptr, nullptr, 0};
        EXPECT_GT(StartDocW(hdc, &doc), 0);
        EXPECT_GT(StartPage(hdc), 0);
        const HFONT font = CreateFontW(-kEm, 0, line.escapement, line.escapement, FW_NORMAL, 0, 0, 0,
                                       SHIFTJIS_CHARSET, 0, 0, 0, 0, line.face);
        const HGDIOBJ old = SelectObject(hdc, font);
        SetBkMode(hdc, TRANSPARENT);
        SetTextAlign(hdc, TA_BASELINE);
        EXPECT_TRUE(TextOutW(hdc, 600, 600, kLine, static_cast<int>(std::size(kLine) - 1)));
        SelectObject(hdc, old);
        DeleteObject(font);
        EXPECT_GT(EndPage(hdc), 0);
        EXPECT_GT(EndDoc(hdc), 0);
        DeleteDC(hdc);
        const auto files = host::JobFiles(kPrinterName);
        return files.empty() ? std::string() : host::ReadJobFile(files.back());
    }

    static std::vector<std::string> RowsOf(const WrittenImage& image)
    {
        return InkRows(image.rows.data(), image.width, image.height, (image.width + 7) / 8);
    }

    static const char* MinchoFile() { return platform::engine::FindFontFace(u"ＭＳ 明朝")->family->regular; }
};

} // namespace

TEST_F(GlyphImages, AcrossThePageEachGlyphIsTheFontsOwnAtItsAdvance)
{
    const std::vector<WrittenImage> images = ImagesIn(PrintLine({u"ＭＳ 明朝", 0}));
    ASSERT_EQ(images.size(), std::size(kLine) - 1) << "one image a glyph";
    LONG pen = 600;
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "glyph " << i);
        const ReferenceGlyph expected = RenderReferenceGlyph(MinchoFile(), kEm, kLine[i]);
        EXPECT_EQ(RowsOf(images[i]), expected.rows);
        EXPECT_EQ(images[i].x, pen + expected.origin.x);
        EXPECT_EQ(images[i].y, 600 + expected.origin.y) << "on the baseline";
        EXPECT_EQ(expected.advance, i < kFullWidth ? kEm : kEm / 2) << "the fixed-pitch mincho's cells";
        pen += expected.advance;
    }
}

TEST_F(GlyphImages, DownThePageFullWidthGlyphsStandUprightAndHalfWidthOnesLieOnTheirSide)
{
    // The vertical-writing face with its baseline running down the page: its full-width glyphs, turned a quarter
    // counter-clockwise, stand as they do across it, the comma in the form the font gives it for vertical writing
    // (the one it names aj7887, set in the upper right of the cell); the Latin letters are turned with the
    // baseline.
    const auto upright = [](size_t i) {
        if (kLine[i] == u'、')
            return RenderReferenceGlyphIndex(MinchoFile(), kEm, ReferenceGlyphNamed(MinchoFile(), "aj7887"));
        return RenderReferenceGlyph(MinchoFile(), kEm, kLine[i]);
    };
    const std::vector<WrittenImage> images = ImagesIn(PrintLine({u"@ＭＳ 明朝", 2700}));
    ASSERT_EQ(images.size(), std::size(kLine) - 1) << "one image a glyph";
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "glyph " << i);
        const bool fullWidth = i < kFullWidth;
        const ReferenceGlyph expected = fullWidth ? upright(i) : RenderReferenceGlyph(MinchoFile(), kEm, kLine[i], 3);
        EXPECT_EQ(RowsOf(images[i]), expected.rows);
        if (i == 0 || i >= kFullWidth)
            continue;
        // Each full-width glyph a whole em below the one before, in the same column as it stands upright.
        const ReferenceGlyph before = upright(i - 1);
        const ReferenceGlyph here = upright(i);
        EXPECT_EQ(images[i].y - here.origin.y, images[i - 1].y - before.origin.y + kEm);
        EXPECT_EQ(images[i].x - here.origin.x, images[i - 1].x - before.origin.x);
    }
    // Every glyph lies below the reference point, within an em either side of the baseline's line ...
    for (const WrittenImage& image : images) {
        EXPECT_GE(image.y, 600);
        EXPECT_LE(image.x + image.width, 600 + kEm);
        EXPECT_GE(image.x, 600 - kEm);
    }
    // ... and the line runs down the page, every glyph below the one before.
    for (size_t i = 1; i < images.size(); ++i)
        EXPECT_GT(images[i].y + images[i].height, images[i - 1].y);
}
