// fax_cover_page_test.cpp - the fax cover page: its papers, margins and page zoom, the sheet's geometry, fonts,
// dates and comment lines, the logo files it reads, and the job's page state as it was after the page.
#include "docevent_fixture.h"
#include "host/faults.h"
#include "host/world.h"
#include "platform/gdi/canvas.h"
#include "settings/registry/registry_paths.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/fax_cover_logo.h"
#include "ui/docevent/fax_cover_page.h"
#include "ui/docevent/fax_cover_sheet.h"
#include "ui/docevent/fax_job_state.h"
#include "ui/docevent/fax_destinations.h"

#include <string>
#include <vector>

namespace {

TEST(FaxCoverPage, MarginsBecomePixelsAtTheFaxResolutionsOnly)
{
    // Only 200, 400 and 600 dpi convert; 300, 1200 and 0 are refused and leave the output
    // rectangle as it was.
    struct Case { LONG resolution; BOOL converted; LONG pixels; };
    const Case cases[] = {
        {200, TRUE, 32}, {400, TRUE, 64}, {600, TRUE, 96},
        {300, FALSE, 0}, {1200, FALSE, 0}, {0, FALSE, 0},
    };
    RECTL margins = {};
    ASSERT_TRUE(GetFaxPaperMargins(DMPAPER_A4, &margins));
    // The pixel values below agree with this 406 read as hundredths of a millimetre, rounded: 406
    // * 600 / 2540 ≈ 95.9 gives 96, and 406 * 200 / 2540 ≈ 31.97 gives 32.
    EXPECT_EQ(margins.left, 406);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resolution << " dpi");
        // Every side is preset to -1 so that a refused call can be told apart from one that wrote
        // zeros.
        RECTL pixels = {-1, -1, -1, -1};
        EXPECT_EQ(FaxRectToDevice(margins, c.resolution, &pixels), c.converted);
        if (c.converted)
            EXPECT_EQ(pixels.left, c.pixels);
        else
            EXPECT_EQ(pixels.left, -1) << "a refused resolution writes nothing";
    }
    // The raw ids 70 and 88 are accepted as well as the named papers; only the result of each
    // lookup is checked here, not the margins it writes.
    const SHORT withMargins[] = {DMPAPER_LETTER, DMPAPER_A3, DMPAPER_A4, DMPAPER_A5, DMPAPER_B4, DMPAPER_B5, 70, 88};
    for (SHORT paper : withMargins)
        EXPECT_TRUE(GetFaxPaperMargins(paper, &margins)) << paper;
    // Legal has no margin row, so the lookup fails; the refusals in the zoom test build on this
    // with a Legal cover row.
    EXPECT_FALSE(GetFaxPaperMargins(DMPAPER_LEGAL, &margins));
}

// Stores the cover-paper choice for the test printer under the current user's hive, in the key
// that GetFaxCoverPaper reads.
class FaxCoverPaper : public PrinterWorldTest {
protected:
    void StorePaper(DWORD type, const void* data, DWORD cb)
    {
        WCHAR path[kRegPathChars];
        // The path is the printer's "Fax Cover Sheet" subkey; if it does not fit in kRegPathChars,
        // the test fails before anything is written.
        ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"Fax Cover Sheet", nullptr));
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The type and size come from the caller as they are, so a case can store a two-byte DWORD
        // or a REG_BINARY; each call overwrites the one "FCSPaper" value.
        RegSetValueExW(key, u"FCSPaper", 0, type, static_cast<const BYTE*>(data), cb);
        RegCloseKey(key);
    }
};

TEST_F(FaxCoverPaper, TheStoredChoiceSelectsOneOfFivePapersAndAnythingElseTheJobsOwn)
{
    // With no value stored yet, the reader returns kNoCoverPaper, which leaves the job on its own
    // paper.
    EXPECT_EQ(GetFaxCoverPaper(kPrinterName), kNoCoverPaper) << "nothing stored";
    // read is what GetFaxCoverPaper returns; paper is the DMPAPER id of the row FindFaxCoverPaper
    // finds for it, or 0 when there is no row.
    struct Case { DWORD type; DWORD value; DWORD cb; DWORD read; SHORT paper; };
    // Indices 0 to 4 select A4, A5, B4, B5 and Letter. An index of 5 or 77, a DWORD stored in 2
    // bytes, or a valid index stored as REG_BINARY all read as kNoCoverPaper.
    const Case cases[] = {
        {REG_DWORD, 0, 4, 0, DMPAPER_A4},   {REG_DWORD, 1, 4, 1, DMPAPER_A5},
        {REG_DWORD, 2, 4, 2, DMPAPER_B4},   {REG_DWORD, 3, 4, 3, DMPAPER_B5},
        {REG_DWORD, 4, 4, 4, DMPAPER_LETTER},
        {REG_DWORD, 5, 4, kNoCoverPaper, 0}, {REG_DWORD, 77, 4, kNoCoverPaper, 0},
        {REG_DWORD, 1, 2, kNoCoverPaper, 0}, {REG_BINARY, 1, 4, kNoCoverPaper, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " type " << c.type << " size " << c.cb);
        StorePaper(c.type, &c.value, c.cb);
        EXPECT_EQ(GetFaxCoverPaper(kPrinterName), c.read);
        // A null row counts as paper 0, so the refused cases also check that kNoCoverPaper has no
        // row.
        const FAX_COVER_PAPER_ROW* row = FindFaxCoverPaper(c.read);
        EXPECT_EQ(row != nullptr ? row->sPaperId : 0, c.paper);
    }
}

// A job's snapshot of an A3 page at the resolution, portrait or landscape.
FAX_JOB_STATE A3Snapshot(LONG resolution, LONG orientation)
{
    // Zero-initialised, so every field the loop leaves alone, flags and rectangles included,
    // starts at zero.
    FAX_JOB_STATE state = {};
    // The public and private copies are filled alike, so either one can serve as the job's paper.
    for (FAX_PAPER_VALUES* values : {&state.publicValues, &state.privateValues}) {
        values->dmOrientation = orientation;
        values->dmPaperSize = DMPAPER_A3;
        // A3 in tenths of a millimetre, the unit DEVMODE uses for paper sizes: 297 mm by 420 mm.
        values->dmPaperWidth = 2970;
        values->dmPaperLength = 4200;
        values->dmYResolution = resolution;
    }
    // A zoom of 100 is the unscaled job; the cover page replaces it with its own ratio.
    state.Zoom = 100;
    return state;
}

TEST(FaxCoverPage, TheCoverPaperSetsPaperSizesMarginsAndTheWidthRatioAsZoom)
{
    // Dereferenced without a check; index 0 is the A4 row, as the stored-choice cases show.
    const FAX_COVER_PAPER_ROW& a4 = *FindFaxCoverPaper(0);
    // pixels is ImageAreaRect at the resolution, and printableWidth is its right minus its left:
    // 4864 - 96 = 4768 at 600 dpi, and 1621 - 32 = 1589 at 200 dpi.
    struct Case { LONG resolution; LONG orientation; SHORT zoom; RECTL pixels; LONG printableWidth; };
    // In portrait, the zoom is A4's width of 2100 over A3's 2970, which is 70.7, rounded to 71.
    const Case cases[] = {
        {600, DMORIENT_PORTRAIT,  71,  {96, 96, 4864, 6920}, 4768},
        {200, DMORIENT_PORTRAIT,  71,  {32, 32, 1621, 2306}, 1589},
        {400, DMORIENT_LANDSCAPE, 141, {64, 64, 3242, 4613}, 3178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resolution << " dpi, orientation " << c.orientation);
        const FAX_JOB_STATE snapshot = A3Snapshot(c.resolution, c.orientation);
        FAX_JOB_STATE cover = {};
        // The snapshot is const and the result goes into a separate state, so the job's own
        // snapshot is never changed.
        ASSERT_TRUE(PrepareCoverPageState(snapshot, a4, &cover));
        EXPECT_EQ(cover.publicValues.dmPaperSize, DMPAPER_A4);
        // The landscape case expects portrait here too, so the cover page is portrait whatever the
        // job's orientation.
        EXPECT_EQ(cover.privateValues.dmOrientation, DMORIENT_PORTRAIT);
        EXPECT_EQ(cover.bOrientation, DMORIENT_PORTRAIT);
        EXPECT_EQ(cover.lpOutputPaper, DMPAPER_A4);
        // Paper sizes are in tenths of a millimetre and the rectangles in hundredths: 21000 less
        // the 406 margin is 20594, and 29700 less 406 is 29294.
        EXPECT_EQ(cover.outputPaperWidth, 2100);
        EXPECT_EQ(cover.outputPaperLength, 2970);
        EXPECT_EQ(cover.PaperAreaRect.right, 20594);
        EXPECT_EQ(cover.outputPrintableRect.bottom, 29294);
        EXPECT_EQ(cover.ImageAreaRect.left, c.pixels.left);
        EXPECT_EQ(cover.ImageAreaRect.right, c.pixels.right);
        EXPECT_EQ(cover.ImageAreaRect.bottom, c.pixels.bottom);
        EXPECT_EQ(cover.outputWidthPixels, c.printableWidth);
        EXPECT_EQ(cover.Zoom, c.zoom);
        EXPECT_EQ(cover.publicValues.dmYResolution, c.resolution) << "the job's resolution stays";
    }
    // A resolution the fax path has no margins for, a paper without margins, a job paper of no size: refused,
    // the copy untouched.
    FAX_COVER_PAPER_ROW legal = a4;
    // A copy of the A4 row with only its id changed to Legal, which has no margins, so the margin
    // lookup is the only reason for the refusal.
    legal.sPaperId = DMPAPER_LEGAL;
    FAX_JOB_STATE noSize = A3Snapshot(600, DMORIENT_PORTRAIT);
    // Only the private width is zeroed; the public copy keeps 2970, and the call is still refused.
    noSize.privateValues.dmPaperWidth = 0;
    struct Refusal { FAX_JOB_STATE snapshot; const FAX_COVER_PAPER_ROW* paper; };
    const Refusal refusals[] = {
        {A3Snapshot(1200, DMORIENT_PORTRAIT), &a4},
        {A3Snapshot(300, DMORIENT_PORTRAIT), &a4},
        {A3Snapshot(600, DMORIENT_PORTRAIT), &legal},
        {noSize, &a4},
    };
    for (const Refusal& r : refusals) {
        FAX_JOB_STATE cover;
        // The 0xAB fill shows whether a refused call wrote anything; a Zoom still reading 0xABAB
        // means it was never set.
        std::memset(&cover, 0xAB, sizeof cover);
        EXPECT_FALSE(PrepareCoverPageState(r.snapshot, *r.paper, &cover));
        EXPECT_EQ(cover.Zoom, static_cast<SHORT>(0xABAB));
    }
}

TEST(FaxCoverPage, FontHeightsFollowThePointsAtTheResolution)
{
    // Height is points * resolution / 72, truncated: 12 pt at 600 dpi gives 100; 16 pt at 200 dpi
    // gives 3200 / 72 = 44.4, so 44; a resolution of 0 gives 0.
    struct Case { LONG resolution, points, height; };
    const Case cases[] = {
        {600, 12, 100}, {600, 48, 400}, {200, 16, 44}, {400, 18, 100}, {300, 18, 75}, {0, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverFontHeight(c.resolution, c.points), c.height) << c.resolution << " dpi, " << c.points << " pt";
}

TEST(FaxCoverPage, CommentLinesEndAtLineFeedsAndDropOnlyTheCrBeforeThem)
{
    // Each case lists the lines returned in turn until the reader reports the last one.
    struct Case { std::u16string comment; std::vector<std::u16string> lines; };
    // Only a CR directly before a LF is dropped, and a lone CR stays in its line. Tabs become
    // spaces. An empty line, an empty comment, or the empty rest after a final LF comes back as
    // one space, so "\r\n" gives two lines of one space each.
    const Case cases[] = {
        {u"one\r\ntwo", {u"one", u"two"}},
        {u"one\ntwo\n", {u"one", u"two", u" "}},      // the rest after the last line feed is a line
        {u"a\r\r\nb", {u"a\r", u"b"}},                  // a CR not before the line feed stays
        {u"x\ry", {u"x\ry"}},
        {u"\t1\t2", {u" 1 2"}},
        {u"a\n\nb", {u"a", u" ", u"b"}},                // an empty line is one space
        {u"", {u" "}},
        {u"\r\n", {u" ", u" "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        std::vector<std::u16string> lines;
        // start carries the offset that NextCoverCommentLine returns, just past the line it read,
        // into the next call.
        std::size_t start = 0;
        bool last = false;
        // The limit of 20 calls stops the loop if last is never set, so a faulty reader fails the
        // comparison instead of hanging.
        for (int guard = 0; !last && guard < 20; ++guard) {
            // One more than kCoverCommentChars, for the terminator.
            WCHAR line[kCoverCommentChars + 1];
            start = NextCoverCommentLine(c.comment.c_str(), start, line, &last);
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines);
    }
    // A comment that fills its field without a terminator is read within it.
    std::u16string full(kCoverCommentChars, u'w');
    // The text after the first kCoverCommentChars characters is never read: the line stops at the
    // field's length and counts as the last.
    full += u"overrun";
    WCHAR line[kCoverCommentChars + 1];
    bool last = false;
    NextCoverCommentLine(full.c_str(), 0, line, &last);
    EXPECT_TRUE(last);
    EXPECT_EQ(std::u16string(line).size(), kCoverCommentChars);
}

// A bitmap file: the file header, the info (or core) header, the colour table and the rows.
std::vector<BYTE> BitmapFile(LONG width, LONG height, WORD bits, bool core = false, DWORD usedColors = 0,
                             DWORD bitsOffset = 0xFFFFFFFF)
{
    // The core header is 12 bytes and the info header 40; both follow the 14-byte file header.
    const DWORD headerSize = core ? 12 : 40;
    // Depths up to 8 bits have a table of usedColors entries, or 1 << bits when none is given;
    // deeper bitmaps have no table.
    const DWORD colors = bits <= 8 ? (usedColors != 0 ? usedColors : 1u << bits) : 0;
    // A core table holds 3-byte RGBTRIPLEs; an info table holds 4-byte RGBQUADs.
    const DWORD entry = core ? 3 : 4;
    // Rows are padded to 4 bytes: 9 pixels at 1 bit take (9 + 31) / 32 * 4 = 4 bytes, and 3 pixels
    // at 24 bits take (72 + 31) / 32 * 4 = 12.
    const DWORD stride = (static_cast<DWORD>(width) * bits + 31) / 32 * 4;
    // A negative height marks a top-down bitmap; it still has as many rows as its magnitude.
    const DWORD rows = static_cast<DWORD>(height < 0 ? -height : height);
    const DWORD tableEnd = 14 + headerSize + colors * entry;
    // The buffer is zero-filled, so 24-bit pixels are black and each table entry is black until
    // its red byte is set.
    std::vector<BYTE> file(tableEnd + stride * rows, 0);
    file[0] = 'B';
    file[1] = 'M';
    const DWORD size = static_cast<DWORD>(file.size());
    std::memcpy(&file[2], &size, 4);
    // The 0xFFFFFFFF default puts the bits right after the colour table; any other offset is
    // written as given, including ones a case expects to be refused.
    const DWORD offset = bitsOffset == 0xFFFFFFFF ? tableEnd : bitsOffset;
    std::memcpy(&file[10], &offset, 4);
    // The header size is written here for both kinds; the info branch then overwrites it with the
    // same 40.
    std::memcpy(&file[14], &headerSize, 4);
    if (core) {
        // A core header keeps width and height as 16-bit words at offsets 18 and 20, followed by
        // the plane and bit counts.
        const WORD w = static_cast<WORD>(width), h = static_cast<WORD>(height), planes = 1;
        std::memcpy(&file[18], &w, 2);
        std::memcpy(&file[20], &h, 2);
        std::memcpy(&file[22], &planes, 2);
        std::memcpy(&file[24], &bits, 2);
    } else {
        BITMAPINFOHEADER h = {};
        h.biSize = 40;
        h.biWidth = width;
        h.biHeight = height;
        h.biPlanes = 1;
        h.biBitCount = bits;
        h.biClrUsed = usedColors;
        std::memcpy(&file[14], &h, sizeof h);
    }
    for (DWORD i = 0; i < colors; ++i)
        file[14 + headerSize + i * entry + 2] = static_cast<BYTE>(i);   // red
    return file;
}

TEST(FaxCoverLogo, BitmapsOfEveryDepthAndBothHeadersAreReadAndMalformedOnesRefused)
{
    struct Case { const char* what; std::vector<BYTE> file; BOOL read; DWORD colors; LONG height; };
    std::vector<BYTE> wrongMagic = BitmapFile(4, 4, 8);
    wrongMagic[0] = 'X';
    std::vector<BYTE> rle = BitmapFile(4, 4, 8);
    const DWORD compression = 1;
    // Offset 30 is biCompression, 16 bytes into the info header that starts at 14; the value 1 is
    // BI_RLE8.
    std::memcpy(&rle[30], &compression, 4);
    std::vector<BYTE> cut = BitmapFile(4, 4, 24);
    // With one byte gone, the last row runs past the end of the file.
    cut.pop_back();
    std::vector<BYTE> hugeHeader = BitmapFile(4, 4, 24);
    const DWORD huge = 0x7FFFFFF0;
    // A header size of 0x7FFFFFF0 claims a header far longer than this file's 14 + 40 + 48 = 102
    // bytes.
    std::memcpy(&hugeHeader[14], &huge, 4);
    // An offset of 0 is read as "right after the table". An offset of 60 falls inside the
    // 1024-byte table of an 8-bit file, which runs from 54 to 1078, so it is refused.
    const Case cases[] = {
        {"1 bit", BitmapFile(9, 3, 1), TRUE, 2, 3},
        {"4 bits", BitmapFile(5, 2, 4), TRUE, 16, 2},
        {"8 bits", BitmapFile(3, 3, 8), TRUE, 256, 3},
        {"8 bits, 5 colours used", BitmapFile(3, 3, 8, false, 5), TRUE, 5, 3},
        {"24 bits", BitmapFile(3, 2, 24), TRUE, 0, 2},
        {"24 bits top-down", BitmapFile(3, -2, 24), TRUE, 0, 2},
        {"core header", BitmapFile(3, 3, 8, true), TRUE, 256, 3},
        {"bits right after the table", BitmapFile(3, 3, 4, false, 0, 0), TRUE, 16, 3},
        {"not BM", wrongMagic, FALSE, 0, 0},
        {"compressed", rle, FALSE, 0, 0},
        {"16 bits", BitmapFile(3, 3, 16), FALSE, 0, 0},
        {"more colours than the depth has", BitmapFile(3, 3, 4, false, 17), FALSE, 0, 0},
        {"bits beyond the file", cut, FALSE, 0, 0},
        {"bits inside the table", BitmapFile(3, 3, 8, false, 0, 60), FALSE, 0, 0},
        {"header beyond the file", hugeHeader, FALSE, 0, 0},
        {"no width", BitmapFile(0, 3, 24), FALSE, 0, 0},
        {"no height", BitmapFile(3, 0, 24), FALSE, 0, 0},
        {"only a file header", std::vector<BYTE>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LOGO_BITMAP logo;
        // The 0xAB fill makes any field the reader leaves unset show up in the checks.
        std::memset(&logo, 0xAB, sizeof logo);
        EXPECT_EQ(ReadLogoBitmap(c.file.data(), static_cast<DWORD>(c.file.size()), &logo), c.read);
        if (!c.read)
            continue;
        // A core header is widened, so the logo always carries a 40-byte BITMAPINFOHEADER.
        EXPECT_EQ(logo.header.biSize, sizeof(BITMAPINFOHEADER));
        // biClrUsed is the number of table entries read: 2 for 1 bit, 16 for 4 bits, 5 when the
        // file says 5, and 0 for 24 bits.
        EXPECT_EQ(logo.header.biClrUsed, c.colors);
        // height is the row count, positive for top-down files too.
        EXPECT_EQ(logo.height, c.height);
        // Only a table of two or more entries has an entry 1. Its red, which BitmapFile wrote as
        // 1, shows that the reader stepped by the right entry size.
        if (c.colors > 1) {
            EXPECT_EQ(logo.colors[1].rgbRed, 1) << "the table is read, 3 or 4 bytes an entry";
        }
    }
}

class FaxCoverSheet : public PrinterWorldTest {
protected:
    // The resource strings are loaded after the printer world is set up and released before it is
    // torn down, in reverse order.
    void SetUp() override
    {
        PrinterWorldTest::SetUp();
        InitResStrings();
    }
    void TearDown() override
    {
        TermResStrings();
        PrinterWorldTest::TearDown();
    }

    // A context for a page laid out at 100 dots per inch, full size, on the canvas.
    COVER_CONTEXT Context(HDC hdc)
    {
        COVER_CONTEXT context = {};
        context.hdc = hdc;
        context.resolution = 100;
        context.zoom = 100;
        context.pageWidth = kCoverPageWidth;
        context.pageHeight = kCoverPageHeight;
        // pCover points at m_record, so whatever a test copies into m_record before drawing is
        // what the sheet shows.
        context.pCover = &m_record;
        return context;
    }

    // Zero-initialised for each test: no sender text, no logo file and a page number of 0 until a
    // test sets them.
    FAX_COVER_RECORD m_record = {};
};

TEST_F(FaxCoverSheet, TheInnerAreaTheClosingBarAndTheEffectiveResolutionFollowTheZoom)
{
    // inner is the area inside the sheet's frame, in canvas pixels; halving the zoom roughly
    // halves every edge, for example 736 to 367.
    struct Case { LONG zoom; RECT inner; };
    const Case cases[] = {
        {100, {59, 79, 736, 1058}},
        {50,  {30, 39, 367, 530}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
        Canvas canvas(820, 1160);
        COVER_CONTEXT context = Context(canvas.dc());
        context.zoom = c.zoom;
        ASSERT_TRUE(DrawFaxCoverSheet(&context));
        EXPECT_EQ(context.resolution, c.zoom) << "100 dpi at the zoom";
        EXPECT_EQ(context.inner.left, c.inner.left);
        EXPECT_EQ(context.inner.top, c.inner.top);
        EXPECT_EQ(context.inner.right, c.inner.right);
        EXPECT_EQ(context.inner.bottom, c.inner.bottom);
        // The grey bar closes the inner area at its bottom, from edge to edge.
        const LONG barRow = c.inner.bottom - 2;
        // The bar is grey 0x64 two rows above the inner bottom, at both the first and the last
        // inside column, and white one column past the right edge, so it spans exactly the inner
        // width.
        EXPECT_EQ(GetPixel(canvas.dc(), c.inner.left, barRow), RGB(0x64, 0x64, 0x64));
        EXPECT_EQ(GetPixel(canvas.dc(), c.inner.right - 1, barRow), RGB(0x64, 0x64, 0x64));
        EXPECT_EQ(GetPixel(canvas.dc(), c.inner.right + 1, barRow), RGB(0xFF, 0xFF, 0xFF));
        // The title bar stands first below the top of the inner area.
        EXPECT_EQ(GetPixel(canvas.dc(), c.inner.left + 5, c.inner.top), RGB(0x64, 0x64, 0x64));
    }
}

TEST_F(FaxCoverSheet, TheDrawingIsClippedToTheBoxUnlessTheCoverPaperIsFixedAndTheClipIsKept)
{
    // A 24-bit black logo of 20 x 10 pixels placed at the box's right edge.
    std::vector<BYTE> file = BitmapFile(20, 10, 24);
    const std::u16string logo = u"C:\\logo.bmp";
    // The logo is written to C:\logo.bmp, and that path is copied into m_record.Filename for the
    // sheet to read.
    const HANDLE out = CreateFileW(logo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(out, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(out);
    CopyText(&m_record.Filename, logo.c_str());
    // fixedPaper sets kCoverA4PFix: 0 clips drawing to the sheet's box, and 1 lets the logo run
    // past it.
    for (BYTE fixedPaper : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "A4PFix " << int{fixedPaper});
        Canvas canvas(900, 1160);
        // This clip is narrower than the canvas and set before drawing; GetClipBox must report it
        // again afterwards.
        IntersectClipRect(canvas.dc(), 0, 0, 880, 1150);
        COVER_CONTEXT context = Context(canvas.dc());
        context.flags[kCoverImage] = 1;
        context.flags[kCoverA4PFix] = fixedPaper;
        context.xLogo = 19986;   // 99% of the page width: the logo runs past the box
        ASSERT_TRUE(DrawFaxCoverSheet(&context));
        // At 100 dpi a logo made for 200 dpi is drawn at half its size: 10 x 5.
        const LONG boxRight = 795;
        // The 10-pixel logo starts at 787 and ends at 797, past the box's right edge at 795, so
        // pixel 796 is white when clipped and black when not.
        const LONG xLogo = 787;
        EXPECT_EQ(GetPixel(canvas.dc(), xLogo + 1, 2), RGB(0, 0, 0)) << "inside the box";
        EXPECT_EQ(GetPixel(canvas.dc(), boxRight + 1, 2), fixedPaper ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF));
        RECT clip = {};
        GetClipBox(canvas.dc(), &clip);
        EXPECT_EQ(clip.right, 880) << "the clip is back as it was";
        EXPECT_EQ(clip.bottom, 1150);
    }
    // A malformed logo is left out; the sheet is still drawn.
    file.resize(30);
    const HANDLE bad = CreateFileW(logo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    WriteFile(bad, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(bad);
    Canvas canvas(900, 1160);
    COVER_CONTEXT context = Context(canvas.dc());
    context.flags[kCoverImage] = 1;
    context.xLogo = 19986;
    EXPECT_TRUE(DrawFaxCoverSheet(&context));
    // Pixel 788 was black in the loop above; here it stays white because no logo is drawn.
    EXPECT_EQ(GetPixel(canvas.dc(), 788, 2), RGB(0xFF, 0xFF, 0xFF));
}

TEST_F(FaxCoverSheet, TheDateIsTheSendTimeWhenOneIsSetElseTodayWrittenAsTheStyleWritesIt)
{
    // The clock is fixed at 2024-03-07, so the untimed cases have a known today.
    SYSTEMTIME now = {};
    now.wYear = 2024;
    now.wMonth = 3;
    now.wDay = 7;
    host::SetClock(now);
    // Styles 0, 1 and 2 write year-month-day with dashes, style 4 uses slashes, and style 3 writes
    // month/day/year.
    struct Case { UINT style; BOOL timed; std::u16string text; };
    const Case cases[] = {
        {0, TRUE, u"2025-01-09"}, {1, TRUE, u"2025-01-09"}, {2, TRUE, u"2025-01-09"},
        {3, TRUE, u"01/09/2025"}, {4, TRUE, u"2025/01/09"},
        {0, FALSE, u"2024-03-07"}, {3, FALSE, u"03/07/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << (c.timed ? " timed" : ""));
        COVER_CONTEXT context = Context(nullptr);
        context.style = c.style;
        context.timed = c.timed;
        // The stamp is 2025-01-09 08:00; it is used only when timed is TRUE, otherwise the fixed
        // clock's date appears.
        context.stamp = {2025, 1, 9, 8, 0};
        WCHAR text[64];
        FormatCoverDate(&context, text);
        EXPECT_EQ(std::u16string(text), c.text);
    }
}

TEST_F(FaxCoverSheet, FieldsAreWrittenThroughTheirLabelsAndEmptyOnesTakeNoRoom)
{
    Canvas canvas(100, 100);
    COVER_CONTEXT context = Context(canvas.dc());
    const std::u16string telephone = u"03-1111-2222";
    // Only the sender's telephone number and the page number are stored; every other field of
    // m_record stays empty.
    CopyText(&m_record.SenderTelnum, telephone.c_str());
    m_record.Pagenum = 3;
    LOGFONTW font = {};
    font.lfHeight = 20;
    // At most 31 characters go into the 32-character face name, leaving its zero terminator.
    std::u16string(u"Arial").copy(font.lfFaceName, 31);
    // emptySize starts at {1, 1}, so a result of zero shows that the size was written rather than
    // left alone.
    SIZE telephoneSize = {}, emptySize = {1, 1}, pagesSize = {};
    // A null destination measures a sender field; the e-mail and name fields have no text and
    // measure 0.
    ASSERT_TRUE(MeasureCoverField(&context, &font, nullptr, kFieldSenderTelnum, &telephoneSize));
    ASSERT_TRUE(MeasureCoverField(&context, &font, nullptr, kFieldSenderEmail, &emptySize));
    ASSERT_TRUE(MeasureCoverField(&context, &font, nullptr, kFieldPagenum, &pagesSize));
    SIZE plain = {};
    ASSERT_TRUE(MeasureCoverField(&context, &font, nullptr, kFieldSenderName, &plain));
    EXPECT_EQ(emptySize.cx, 0);
    EXPECT_EQ(emptySize.cy, 0);
    EXPECT_EQ(plain.cx, 0) << "no sender name stored";
    // "TEL: 03-1111-2222" is wider than the number alone.
    HFONT hFont = CreateFontIndirectW(&font);
    const HGDIOBJ old = SelectObject(canvas.dc(), hFont);
    SIZE numberOnly = {};
    GetTextExtentPoint32W(canvas.dc(), telephone.c_str(), static_cast<int>(telephone.size()), &numberOnly);
    SelectObject(canvas.dc(), old);
    DeleteObject(hFont);
    EXPECT_GT(telephoneSize.cx, numberOnly.cx);
    EXPECT_GT(pagesSize.cx, 0) << "the page count always shows";

    // A destination's fax number, for styles 1 to 3 and 4 and 5.
    FAX_DESTINATION destination = {};
    CopyText(&destination.szText[kDestinationFaxNumber], u"0312345678");
    SIZE upper = {}, lower = {};
    // Style 0 and style 4 use labels that differ in case, so the same number measures to different
    // widths.
    context.style = 0;
    ASSERT_TRUE(MeasureCoverField(&context, &font, &destination, kFieldReceiptFaxnum, &upper));
    context.style = 4;
    ASSERT_TRUE(MeasureCoverField(&context, &font, &destination, kFieldReceiptFaxnum, &lower));
    EXPECT_GT(upper.cx, 0);
    EXPECT_NE(upper.cx, lower.cx) << "\"FAX:\" and \"Fax:\" differ";
}

TEST_F(FaxCoverSheet, AnEmptyRecordStillDrawsEveryStyle)
{
    for (UINT style = 0; style < 5; ++style) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        Canvas canvas(820, 1160);
        COVER_CONTEXT context = Context(canvas.dc());
        context.style = style;
        // Every flag is set so that each style draws all its optional parts over an empty record;
        // only the receive-setup flag alternates, 0 for even styles and 1 for odd.
        for (UINT flag = 0; flag < kCoverFlagCount; ++flag)
            context.flags[flag] = 1;
        context.flags[kCoverReceiveSetup] = static_cast<BYTE>(style % 2);
        EXPECT_TRUE(DrawFaxCoverSheet(&context));
    }
    Canvas canvas(10, 10);
    COVER_CONTEXT context = Context(canvas.dc());
    context.style = 5;
    EXPECT_FALSE(DrawFaxCoverSheet(&context)) << "no sixth style";
}

// The job's page state, as the graphics module reports it, before and after a cover page.
class FaxCoverState : public DocumentEventTest {
protected:
    FAX_JOB_STATE PageState()
    {
        // Asks the graphics module for its job settings record and parses it; a failed escape or
        // capture counts as a test failure, but the resulting state is still returned.
        std::vector<BYTE> record(kJobSettingsRecordSize);
        EXPECT_GT(ExtEscape(m_hdc, static_cast<int>(ESC_GET_JOB_SETTINGS), 0, nullptr,
                            static_cast<int>(record.size()), reinterpret_cast<LPSTR>(record.data())),
                  0);
        FAX_JOB_STATE state = {};
        EXPECT_TRUE(CaptureFaxJobState(record.data(), &state));
        return state;
    }

    // Equal but for the flags the device record keeps of its own (the stream opened by the first page).
    static bool SameState(FAX_JOB_STATE a, FAX_JOB_STATE b)
    {
        // Flags 0x02 and 0x40 are cleared in both copies, which are taken by value, before the
        // whole state is compared byte for byte.
        constexpr DWORD kOwnFlags = 0x02 | 0x40;
        a.dwFlags &= ~kOwnFlags;
        b.dwFlags &= ~kOwnFlags;
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

TEST_F(FaxCoverState, ThePageStateIsBackAfterACoverPageAndAfterEveryFailure)
{
    // A job whose devmode asks for the cover paper A4.
    DRIVER_DEVMODE dm = {};
    // With DM_OUT_BUFFER, DocumentPropertiesW fills in the printer's current devmode and returns
    // IDOK, which is 1.
    ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), &dm.dmPublic, nullptr,
                                  DM_OUT_BUFFER),
              1);
    dm.dmPublic.dmPaperSize = DMPAPER_A3;
    dm.dmPublic.dmFields |= DM_PAPERSIZE;
    // An A3 job with the fixed-cover-paper flag set; the stored choice of 0 below selects A4, so
    // the cover page must switch paper and then restore the job's.
    dm.dmPrivate.env.FaxCover_A4PFix = 1;
    ASSERT_NE(OpenOwnDc(&dm.dmPublic), nullptr) << GetLastError();
    WCHAR path[kRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"Fax Cover Sheet", nullptr));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD a4 = 0;
    RegSetValueExW(key, u"FCSPaper", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&a4), sizeof a4);
    RegCloseKey(key);
    DOCINFOW di = {sizeof di, u"Report", nullptr, nullptr, 0};
    // The page state is read only after the document has started.
    ASSERT_GT(StartDocW(m_hdc, &di), 0);
    const FAX_JOB_STATE before = PageState();
    // The raw settings record is fetched again because PrintFaxCoverPage takes the bytes, not the
    // parsed state.
    std::vector<BYTE> record(kJobSettingsRecordSize);
    ExtEscape(m_hdc, static_cast<int>(ESC_GET_JOB_SETTINGS), 0, nullptr, static_cast<int>(record.size()),
              reinterpret_cast<LPSTR>(record.data()));

    InitResStrings();
    EXPECT_TRUE(PrintFaxCoverPage(record.data(), m_hdc, nullptr, 0, 0, nullptr, 2));
    FAX_JOB_STATE after = PageState();
    EXPECT_TRUE(SameState(after, before)) << "the page state is as it was";
    // The nth global allocation fails, for n from one to four; each failure must free every block
    // it took and still leave the page state as it was.
    for (unsigned nth = 1; nth <= 4; ++nth) {
        SCOPED_TRACE(testing::Message() << "block " << nth);
        const unsigned live = host::LiveGlobalBlocks();
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        EXPECT_FALSE(PrintFaxCoverPage(record.data(), m_hdc, nullptr, 0, 0, nullptr, 2));
        host::ClearFaults();
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        after = PageState();
        EXPECT_TRUE(SameState(after, before));
    }
    // A job settings record whose env offset leads outside it prints nothing.
    std::vector<BYTE> broken = record;
    const WORD outside = 0xFFFF;
    std::memcpy(broken.data() + kJobEnvOffsetWord, &outside, sizeof outside);
    EXPECT_FALSE(PrintFaxCoverPage(broken.data(), m_hdc, nullptr, 0, 0, nullptr, 2));
    TermResStrings();
    // EndDoc succeeding shows the job is still usable after the failed cover pages.
    ASSERT_GT(EndDoc(m_hdc), 0);
}

} // namespace
