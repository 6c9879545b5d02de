// watermark_drawing_test.cpp - the watermark drawn at the end of a page: where its text goes on the page, the
// escapes around it in vector and raster mode, over the page or transparent, on the first page only or with
// nothing to draw, and the application's device context as it was before the step.
#include "docevent_fixture.h"
#include "host/faults.h"
#include "stored_watermarks.h"
#include "settings/store/list_schema.h"
#include "settings/store/watermark_list.h"
#include "ui/docevent/watermark_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- placement ----

WATERMARK_PAGE A4At600(LONG orientation = 1)
{
    WATERMARK_PAGE page = {};
    page.rcImageArea = {0, 0, 4800, 6800};
    page.rcPaperArea = {0, 0, 4800, 6800};
    page.lOrientation = orientation;
    page.sResolutionX = 600;
    page.sResolutionY = 600;
    return page;
}

TEST(WatermarkPlacement, TheTextsMiddleGoesToTheCentrePlusItsOffsetAndStaysOnThePaper)
{
    struct Case { const char* what; WATERMARK_PAGE page; LONG angle; LONG x; LONG y; POINT expected; };
    WATERMARK_PAGE zoomed = A4At600();
    zoomed.bZoomCheck = 1;
    zoomed.sZoom = 50;   // the page drawn at twice the paper's size
    WATERMARK_PAGE zoomWithoutValue = A4At600();
    zoomWithoutValue.bZoomCheck = 1;
    zoomWithoutValue.sZoom = 0;
    const Case cases[] = {
        // The bottom centre lies half the text's height (100) below the middle, along the turned text.
        {"centred",                     A4At600(),  0,     0,     0, {2400, 3450}},
        {"turned a quarter",            A4At600(),  900,   0,     0, {2450, 3400}},
        {"turned back a quarter",       A4At600(), -900,   0,     0, {2350, 3400}},
        {"10 mm right, 10 mm up",       A4At600(),  0,   100,  -100, {2400 + 236, 3450 - 236}},
        {"far right and below",         A4At600(),  0, 1000000, 1000000, {4800, 6800}},
        {"far left and above",          A4At600(),  0, -1000000, -1000000, {0, 0}},
        // Landscape: the page is turned, and the paper's limits with it.
        {"landscape centred",           A4At600(2), 0,     0,     0, {3400, 2450}},
        {"landscape far away",          A4At600(2), 0, 1000000, 1000000, {6800, 4800}},
        {"zoomed page: paper in its pixels", zoomed, 0, 1000000, 1000000, {9600, 13600}},
        {"zoom of 0 scales nothing",    zoomWithoutValue, 0, 1000000, 0, {4800, 3450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINT at = PlaceWatermarkText(c.page, c.angle, c.x, c.y, 100);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST(WatermarkPlacement, PageSizeTurnsWithTheOrientationAndTheFontHeightKeepsTo16Bits)
{
    EXPECT_EQ(WatermarkPageSize(A4At600(1)).cx, 4800);
    EXPECT_EQ(WatermarkPageSize(A4At600(2)).cx, 6800);
    EXPECT_EQ(WatermarkPageSize(A4At600(2)).cy, 4800);
    EXPECT_EQ(WatermarkFontHeight(600, 72), -600);
    EXPECT_EQ(WatermarkFontHeight(600, 0), 0);
    EXPECT_EQ(WatermarkFontHeight(32767, 400), -32767) << "held to 16 bits, not wrapped";
}

// ---- the step on a device context ----

constexpr BYTE kVector = 2;
constexpr BYTE kRaster = 1;

class WatermarkDrawing : public DocumentEventTest {
protected:
    void SetUp() override
    {
        DocumentEventTest::SetUp();
        if (HasFatalFailure())
            return;
        // The job's devmode: a page of the test driver's size at 10 dots per inch, so that a 72-point text is
        // 10 pixels high and lies on the page.
        std::memset(&m_dm, 0, sizeof m_dm);
        std::u16string(kOtherPrinter).copy(m_dm.dmPrivate.dmPublicCopy.dmDeviceName, CCHDEVICENAME - 1);
        PRIVATE_DEVMODE& priv = m_dm.dmPrivate;
        priv.dmPublicCopy.dmPrintQuality = 10;
        priv.dmPublicCopy.dmYResolution = 10;
        const RECTL page = {0, 0, testdrv::kPageWidth, testdrv::kPageHeight};   // at odd offsets: as bytes
        std::memcpy(reinterpret_cast<BYTE*>(&priv) + offsetof(PRIVATE_DEVMODE, printableRectPixels), &page,
                    sizeof page);
        std::memcpy(reinterpret_cast<BYTE*>(&priv) + offsetof(PRIVATE_DEVMODE, outputPrintableRectPixels), &page,
                    sizeof page);
        priv.Watermark_Use = 1;
        priv.WatermarkIndex = 1;   // "CONFIDENTIAL" of the defaults
        priv.lpWatermarkOrder = 1;
        priv.lpGraphicsMode = kVector;
    }

    // The device context of the test driver, answering the devmode, the orientation and the pages begun, in a
    // started page; the user's default watermarks stored for its printer.
    void Open(ULONG pagesBegun = 1, ULONG devmodeAnswer = 1)
    {
        testdrv::TestDriverOptions options;
        options.escapeAnswer = 1;
        options.hooks = HOOK_BITBLT | HOOK_TEXTOUT;
        m_replies[0] = {ESC_GET_DEVMODE, &m_dm, sizeof m_dm, devmodeAnswer};
        m_replies[1] = {ESC_GET_ORIENTATION, nullptr, 0, 1};
        m_replies[2] = {ESC_GET_PAGE_COUNT, nullptr, 0, pagesBegun};
        options.replies = m_replies;
        options.replyCount = 3;
        ASSERT_NE(OpenOtherDriversDc(options), nullptr) << GetLastError();
        LIST_SCHEMA_SET schemas = {};
        ASSERT_TRUE(LoadListSchemas(&schemas));
        EXPECT_TRUE(WriteDefaultWatermarks(&schemas, kOtherPrinter));
        FreeListSchemas(&schemas);
        DOCINFOW di = {sizeof di, u"Report", nullptr, nullptr, 0};
        ASSERT_GT(StartDocW(m_hdc, &di), 0) << GetLastError();
        ASSERT_GT(StartPage(m_hdc), 0) << GetLastError();
        host::ClearDebugTrace();
    }


    // The escapes the test driver received and the texts it was asked to draw, in order: "esc <code> <in>
    // <out>" and "text <string>".
    static std::vector<std::string> Calls()
    {
        const std::string trace = host::ToUtf8(host::DebugTrace());
        std::vector<std::string> calls;
        size_t at = 0;
        while (at < trace.size()) {
            const size_t end = trace.find('\n', at);
            const std::string line = trace.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? trace.size() : end + 1;
            if (line.rfind("TESTDRV DrvEscape ", 0) == 0) {
                const std::string rest = line.substr(18);
                const size_t space = rest.find(' ');
                char hex[16];
                std::snprintf(hex, sizeof hex, "%lX", std::stoul(rest.substr(0, space)));
                calls.push_back("esc " + std::string(hex) + rest.substr(space));
            } else if (line.rfind("TESTDRV DrvTextOut ", 0) == 0) {
                calls.push_back("text " + line.substr(line.find(" text ") + 6));
            }
        }
        return calls;
    }

    DRIVER_DEVMODE m_dm;
    testdrv::TestEscapeReply m_replies[3] = {};
};

const std::string kFetch = "esc 7FFFFFFF 0 2615";
const std::string kOrientation = "esc 7FFFFFFE 0 0";
const std::string kPages = "esc 7FFFFFFD 0 0";

TEST_F(WatermarkDrawing, EscapesFrameTheTextAsTheModeAndOrderAsk)
{
    struct Case {
        const char* what;
        BYTE mode;
        BYTE order;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"vector, over the page", kVector, 1,
         {kFetch, kOrientation, kPages, "esc 7FFFFFFC 4 0", "text CONFIDENTIAL", "esc 7FFFFFFB 0 0"}},
        {"vector, transparent", kVector, 2,
         {kFetch, kOrientation, kPages, "esc 7FFFFFFC 4 0", "text CONFIDENTIAL", "esc 7FFFFFFB 0 0"}},
        // A raster page: the grey goes to the graphics module, the text is drawn black; over the page the band
        // is cleared after the text and the text drawn again.
        {"raster, over the page", kRaster, 1,
         {kFetch, kOrientation, kPages, "esc 7FFFFFF7 1 0", "text CONFIDENTIAL", "esc 7FFFFFF9 0 0",
          "text CONFIDENTIAL"}},
        {"raster, transparent", kRaster, 2,
         {kFetch, kOrientation, kPages, "esc 7FFFFFF7 1 0", "esc 7FFFFFF9 0 0", "text CONFIDENTIAL"}},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dm.dmPrivate.lpGraphicsMode = c.mode;
        m_dm.dmPrivate.lpWatermarkOrder = c.order;
        host::ClearDebugTrace();
        DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(WatermarkDrawing, NothingIsDrawnWithoutAWatermarkOrAfterTheFirstPageOrAtSizeZero)
{
    Open(/*pagesBegun=*/2);
    const std::vector<std::string> queriesOnly = {kFetch, kOrientation, kPages};
    struct Case { const char* what; BYTE use; BYTE index; BYTE firstPageOnly; std::vector<std::string> calls; };
    const Case cases[] = {
        {"not used",                      0, 1,  0, {kFetch}},
        {"entry 0",                       1, 0,  0, {kFetch}},
        {"first page only, second page",  1, 1,  1, queriesOnly},
        {"an entry beyond the list",      1, 16, 0, queriesOnly},
        {"the last entry",                1, 15, 0, {kFetch, kOrientation, kPages, "esc 7FFFFFFC 4 0",
                                                    "text TOP SECRET", "esc 7FFFFFFB 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dm.dmPrivate.Watermark_Use = c.use;
        m_dm.dmPrivate.WatermarkIndex = c.index;
        m_dm.dmPrivate.FirstPageOnly = c.firstPageOnly;
        host::ClearDebugTrace();
        DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
        EXPECT_EQ(Calls(), c.calls);
    }
    // Size 0 is tested before anything is sent for the drawing.
    StoreWatermarkNumber(kOtherPrinter, 1, u"Watermark Size", 0);
    m_dm.dmPrivate.WatermarkIndex = 1;
    m_dm.dmPrivate.FirstPageOnly = 0;
    host::ClearDebugTrace();
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    EXPECT_EQ(Calls(), queriesOnly);
}

TEST_F(WatermarkDrawing, OnTheFirstPageAFirstPageWatermarkIsDrawn)
{
    Open(/*pagesBegun=*/1);
    m_dm.dmPrivate.FirstPageOnly = 1;
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    const std::vector<std::string> calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text CONFIDENTIAL"), calls.end());
}

TEST_F(WatermarkDrawing, EveryBlockThatCannotBeHadSkipsTheWatermarkAndLeavesNothingBehind)
{
    Open();
    // How many blocks a whole drawing asks for, then each of them refused in turn.
    host::InjectFault(host::Fault::GlobalAlloc, 100000);
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    const unsigned blocks = 100000 - host::FaultCountdown(host::Fault::GlobalAlloc);
    host::ClearFaults();
    ASSERT_GT(blocks, 2u);
    for (unsigned n = 1; n <= blocks; ++n) {
        SCOPED_TRACE(testing::Message() << "block " << n << " of " << blocks);
        const unsigned live = host::LiveGlobalBlocks();
        host::ClearDebugTrace();
        host::InjectFault(host::Fault::GlobalAlloc, n);
        DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
        host::ClearFaults();
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        const std::vector<std::string> calls = Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "esc 7FFFFFFC 4 0"),
                  std::count(calls.begin(), calls.end(), "esc 7FFFFFFB 0 0")) << "a layer begun is ended";
    }
}

TEST_F(WatermarkDrawing, ADevmodeThatDoesNotComeDrawsNothing)
{
    Open(/*pagesBegun=*/1, /*devmodeAnswer=*/0);
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{kFetch});
}

// What of a device context the application relies on after the page's end.
struct DcState {
    int mapMode;
    POINT windowOrg, viewportOrg;
    SIZE windowExt, viewportExt;
    COLORREF text, back;
    int bkMode;
    UINT align;
    HGDIOBJ font;
    int hasClip;
    RECT clipBox;

    static DcState Of(HDC hdc, HRGN clip)
    {
        DcState s = {};
        s.mapMode = GetMapMode(hdc);
        GetWindowOrgEx(hdc, &s.windowOrg);
        GetViewportOrgEx(hdc, &s.viewportOrg);
        GetWindowExtEx(hdc, &s.windowExt);
        GetViewportExtEx(hdc, &s.viewportExt);
        s.text = GetTextColor(hdc);
        s.back = GetBkColor(hdc);
        s.bkMode = GetBkMode(hdc);
        s.align = GetTextAlign(hdc);
        s.font = GetCurrentObject(hdc, OBJ_FONT);
        s.hasClip = GetClipRgn(hdc, clip);
        GetClipBox(hdc, &s.clipBox);
        return s;
    }
    bool operator==(const DcState& o) const
    {
        return mapMode == o.mapMode && windowOrg.x == o.windowOrg.x && windowOrg.y == o.windowOrg.y &&
               viewportOrg.x == o.viewportOrg.x && viewportOrg.y == o.viewportOrg.y && windowExt.cx == o.windowExt.cx &&
               windowExt.cy == o.windowExt.cy && viewportExt.cx == o.viewportExt.cx &&
               viewportExt.cy == o.viewportExt.cy && text == o.text && back == o.back && bkMode == o.bkMode &&
               align == o.align && font == o.font && hasClip == o.hasClip && EqualRect(&clipBox, &o.clipBox);
    }
};

TEST_F(WatermarkDrawing, TheDeviceContextLeavesTheStepAsItCameClipRegionIncluded)
{
    Open();
    // An application's state: moved origins, its own colours, modes and font, and a clip of two rectangles.
    SetWindowOrgEx(m_hdc, 5, 7, nullptr);
    SetViewportOrgEx(m_hdc, 3, 2, nullptr);
    SetTextColor(m_hdc, RGB(200, 0, 0));
    SetBkColor(m_hdc, RGB(0, 200, 0));
    SetBkMode(m_hdc, OPAQUE);
    SetTextAlign(m_hdc, TA_RIGHT | TA_BASELINE);
    const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, u"Arial");
    SelectObject(m_hdc, font);
    const HRGN left = CreateRectRgn(0, 0, 10, 10);
    const HRGN right = CreateRectRgn(30, 20, 50, 30);
    CombineRgn(left, left, right, RGN_OR);
    SelectClipRgn(m_hdc, left);

    const HRGN before = CreateRectRgn(0, 0, 0, 0);
    const HRGN after = CreateRectRgn(0, 0, 0, 0);
    const DcState was = DcState::Of(m_hdc, before);
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    const std::vector<std::string> calls = Calls();
    ASSERT_NE(std::find(calls.begin(), calls.end(), "text CONFIDENTIAL"), calls.end()) << "the step drew";
    EXPECT_TRUE(DcState::Of(m_hdc, after) == was);
    EXPECT_EQ(CombineRgn(after, after, before, RGN_XOR), NULLREGION) << "the same region, not its box";

    // A device context without a clip region keeps none.
    SelectClipRgn(m_hdc, nullptr);
    DrawWatermarkOnPage(nullptr, m_hdc, nullptr);
    EXPECT_EQ(GetClipRgn(m_hdc, after), 0);

    for (HGDIOBJ object : {static_cast<HGDIOBJ>(left), static_cast<HGDIOBJ>(right), static_cast<HGDIOBJ>(before),
                           static_cast<HGDIOBJ>(after)})
        DeleteObject(object);
    SelectObject(m_hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

} // namespace
