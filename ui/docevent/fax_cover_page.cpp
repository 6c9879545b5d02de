// fax_cover_page.cpp - one fax transmission's cover page: its paper, its record, its page and the page state
// given back.
#include "ui/docevent/fax_cover_page.h"
#include "settings/base/global_memory.h"
#include "settings/devmode/job_settings_record.h"
#include "settings/devmode/layout_table.h"
#include "settings/registry/reg_key_guard.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/fax_cover_data.h"
#include "settings/store/list_schema.h"
#include "settings/strings/string_ids.h"
#include "ui/docevent/fax_job_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// The same margin on all four sides of every paper GetFaxPaperMargins knows. At 200 dots per inch
// FaxRectToDevice turns 406 into 32 pixels, and at 600 into 96, which is each cover paper row's
// lMargin.
constexpr LONG kPaperMargin = 406;          // 4.06 mm on each side, in 0.01 mm
constexpr LONG kTablePixelsAt = 600;        // the cover papers' pixels are at this resolution
constexpr LONG kPercentScale = 10000;       // the zoom ratio is formed in hundredths of a percent
// Byte offset of the first cover flag in the env sub-record. PrintFaxCoverPage copies
// kCoverFlagCount bytes from here, so flag indices such as kCoverA4PFix are counted from
// FaxCover_Subject.
constexpr LONG kCoverFlagsAt = offsetof(DEVMODE_ENV_EXTRA, FaxCover_Subject);
constexpr DWORD kLargestStyle = 5;
constexpr LONG kMaxCoverResolution = 2400;   // dots per inch

// Stops the build when FaxCover_A4PFix moves relative to the subject flag; otherwise
// flags[kCoverA4PFix] would read another byte.
static_assert(offsetof(DEVMODE_ENV_EXTRA, FaxCover_A4PFix) - kCoverFlagsAt == kCoverA4PFix,
              "the cover flags lie together in the order the context keeps them");

// Sizes are in 0.1 mm, pixels at 600 dots per inch. Each printable size is the pixel size less
// twice lMargin (A4: 4960 − 2 × 96 = 4768). FindFaxCoverPaper walks until the kNoCoverPaper row,
// so that row must stay last.
constexpr FAX_COVER_PAPER_ROW kCoverPapers[] = {
    {0, DMPAPER_A4,     DMORIENT_PORTRAIT, 2100, 2970, 4960, 7016, 96, 4768, 6822, kIdsCoverPaperA4},
    {1, DMPAPER_A5,     DMORIENT_PORTRAIT, 1485, 2100, 3506, 4960, 96, 3314, 4768, kIdsCoverPaperA5},
    {2, DMPAPER_B4,     DMORIENT_PORTRAIT, 2570, 3640, 6070, 8598, 96, 5878, 8406, kIdsCoverPaperB4},
    {3, DMPAPER_B5,     DMORIENT_PORTRAIT, 1820, 2570, 4298, 6070, 96, 4106, 5878, kIdsCoverPaperB5},
    {4, DMPAPER_LETTER, DMORIENT_PORTRAIT, 2159, 2794, 5100, 6600, 96, 4908, 6408, kIdsCoverPaperLetter},
    {kNoCoverPaper, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // terminator
};
static_assert(kCoverPapers[std::size(kCoverPapers) - 1].dwFcsPaper == kNoCoverPaper, "terminator must be last");

// The papers whose printable margins the fax path knows.
constexpr SHORT kMarginPapers[] = {DMPAPER_LETTER, DMPAPER_A3, DMPAPER_A4, DMPAPER_A5, DMPAPER_B4, DMPAPER_B5,
                                   70, 88};

// The device context PrintFaxCoverPage prints on, while it does: one job prints on one thread, and nothing of
// it outlives the call.
HDC s_hdcCover = nullptr;

// Sets s_hdcCover for its own lifetime, so IsPrintingFaxCover answers TRUE for this device context
// from construction to destruction. Copying is deleted so that only one destructor clears the
// mark.
class CoverMark {
public:
    explicit CoverMark(HDC hdc) { s_hdcCover = hdc; }
    ~CoverMark() { s_hdcCover = nullptr; }
    CoverMark(const CoverMark&) = delete;
    CoverMark& operator=(const CoverMark&) = delete;
};

// Rounds toward zero: an A4 width of 4960 pixels at 200 dots per inch gives 4960 × 200 / 600 =
// 1653. The 64-bit product keeps large sizes at high resolutions from overflowing.
LONG Scaled(LONG pixelsAt600, LONG resolution)
{
    return static_cast<LONG>(int64_t{pixelsAt600} * resolution / kTablePixelsAt);
}

// The job's printer name as its devmode carries it.
void JobPrinterName(BYTE* pSettings, WCHAR (&name)[CCHDEVICENAME])
{
    const PRIVATE_DEVMODE* pPrivate = GetJobDevmodePrivate(pSettings);
    std::memcpy(name, pPrivate->dmPublicCopy.dmDeviceName, sizeof name);
    // A name that fills all CCHDEVICENAME characters carries no terminator, so the last one is
    // forced to be one.
    name[CCHDEVICENAME - 1] = u'\0';
}

// Prints the page itself; the snapshot goes back whatever happens.
BOOL PrintCoverSheet(COVER_CONTEXT* pContext)
{
    const HDC hdc = pContext->hdc;
    // The mark is set before StartPage, so the page's own STARTPAGE event already finds this
    // device context marked as the cover's.
    CoverMark mark(hdc);
    if (StartPage(hdc) <= 0)
        return FALSE;
    // SetMapMode gives 0 when it fails, and then there is no earlier mode to put back.
    const int oldMode = SetMapMode(hdc, MM_TEXT);
    const BOOL drawn = DrawFaxCoverSheet(pContext);
    if (oldMode != 0)
        SetMapMode(hdc, oldMode);
    // EndPage runs even when drawing failed, so every page that was started is ended.
    const BOOL ended = EndPage(hdc) > 0;
    return drawn && ended;
}

} // namespace

const FAX_COVER_PAPER_ROW* FindFaxCoverPaper(DWORD fcsPaper)
{
    for (const FAX_COVER_PAPER_ROW* row = kCoverPapers; row->dwFcsPaper != kNoCoverPaper; ++row)
        if (row->dwFcsPaper == fcsPaper)
            return row;
    return nullptr;
}

DWORD GetFaxCoverPaper(LPCWSTR printerName)
{
    WCHAR path[kRegPathChars];
    if (!BuildPrinterRegPath(path, kRegPathChars, printerName, u"Fax Cover Sheet", nullptr))
        return kNoCoverPaper;
    DWORD value = kNoCoverPaper;
    // A value above kNoCoverPaper counts as none. Values 0 to 4 pick a row, and kNoCoverPaper
    // itself is returned as read.
    if (!QueryRegValue(GetUserRegRoot(), path, REG_DWORD, u"FCSPaper", &value, sizeof value) ||
        value > kNoCoverPaper)
        return kNoCoverPaper;
    return value;
}

BOOL GetFaxPaperMargins(SHORT paperId, RECTL* pMargins)
{
    // Only papers listed in kMarginPapers have margins. Any other paper leaves *pMargins
    // untouched.
    if (std::find(std::begin(kMarginPapers), std::end(kMarginPapers), paperId) == std::end(kMarginPapers))
        return FALSE;
    *pMargins = {kPaperMargin, kPaperMargin, kPaperMargin, kPaperMargin};
    return TRUE;
}

// v = (x x 30 + 127) / 254 at 300 dots per inch, then in thirds and sixths for the fax resolutions.
BOOL FaxRectToDevice(const RECTL& rect, LONG resolution, RECTL* pPixels)
{
    // Rounds 0.01 mm to 300-dpi pixels, then scales. For 406: v = (12,180 + 127) / 254 = 48, which
    // is (48 × 4 + 3) / 6 = 32 at 200 dpi and 96 at 600 dpi. Results outside the 32-bit range are
    // clamped, not wrapped.
    const auto convert = [resolution](LONG x, LONG* pOut) {
        const int64_t v = (int64_t{x} * 30 + 127) / 254;
        int64_t pixels = 0;
        switch (resolution) {
        case 200: pixels = (v * 4 + 3) / 6; break;
        case 400: pixels = (v * 8 + 3) / 6; break;
        case 600: pixels = v * 2; break;
        default: return false;
        }
        *pOut = static_cast<LONG>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
        return true;
    };
    // Built in a local, so *pPixels is written only when all four sides convert.
    RECTL pixels = {};
    if (!convert(rect.left, &pixels.left) || !convert(rect.top, &pixels.top) || !convert(rect.right, &pixels.right) ||
        !convert(rect.bottom, &pixels.bottom))
        return FALSE;
    *pPixels = pixels;
    return TRUE;
}

BOOL PrepareCoverPageState(const FAX_JOB_STATE& snapshot, const FAX_COVER_PAPER_ROW& paper, FAX_JOB_STATE* pCover)
{
    const LONG resolution = snapshot.publicValues.dmYResolution;
    RECTL margins = {};
    RECTL marginPixels = {};
    // Margins and resolution are checked before anything is copied, so a failure leaves *pCover as
    // it was.
    if (!GetFaxPaperMargins(paper.sPaperId, &margins) || !FaxRectToDevice(margins, resolution, &marginPixels))
        return FALSE;
    // The page zoom: the cover paper's width over the job paper's, in hundredths of a percent (a landscape
    // job's paper counted twice), rounded to a percent.
    const LONG jobWidth = snapshot.privateValues.dmPaperWidth;
    if (jobWidth <= 0)
        return FALSE;
    const int64_t scale = snapshot.privateValues.dmOrientation == DMORIENT_PORTRAIT ? kPercentScale
                                                                                    : 2 * kPercentScale;
    // Rounded division. An A4 cover (2100) on a portrait Letter job (2159) gives (21,000,000 +
    // 1,079) / 2,159 = 9,727, and the Zoom below is then (9,727 + 50) / 100 = 97 percent. A
    // landscape job doubles the numerator.
    const int64_t ratio = (int64_t{paper.lWidth} * scale + jobWidth / 2) / jobWidth;

    // Built in a local and copied out only at the end, so *pCover changes only on success. Every
    // field not set here keeps the snapshot's value.
    FAX_JOB_STATE cover;
    std::memcpy(&cover, &snapshot, sizeof cover);
    // The public and private paper values both get the cover paper, so the two copies agree.
    for (FAX_PAPER_VALUES* values : {&cover.publicValues, &cover.privateValues}) {
        values->dmOrientation = paper.sOrientation;
        values->dmPaperSize = paper.sPaperId;
        values->dmPaperWidth = paper.lWidth;
        values->dmPaperLength = paper.lLength;
    }
    cover.bOrientation = static_cast<BYTE>(paper.sOrientation);
    const LONG widthPixels = Scaled(paper.lWidthPixels, resolution);
    const LONG lengthPixels = Scaled(paper.lLengthPixels, resolution);
    // lWidth and lLength are in 0.1 mm; times 10 puts them in the margins' 0.01 mm. A4's right
    // edge is 21,000 − 406 = 20,594.
    const RECTL printable = {margins.left, margins.top, paper.lWidth * 10 - margins.right,
                             paper.lLength * 10 - margins.bottom};
    // The pixel margins were converted at the same resolution as the paper's pixels, so this
    // rectangle and the one above describe the same area.
    const RECTL printablePixels = {marginPixels.left, marginPixels.top, widthPixels - marginPixels.right,
                                   lengthPixels - marginPixels.bottom};
    std::memcpy(&cover.PaperAreaRect, &printable, sizeof printable);
    std::memcpy(&cover.outputPrintableRect, &printable, sizeof printable);
    std::memcpy(&cover.ImageAreaRect, &printablePixels, sizeof printablePixels);
    std::memcpy(&cover.layoutAreaRect, &printablePixels, sizeof printablePixels);
    cover.paperWidthPixels = widthPixels;
    cover.paperLengthPixels = lengthPixels;
    cover.outputWidthPixels = Scaled(paper.lPrintableWidth, resolution);
    cover.outputLengthPixels = Scaled(paper.lPrintableLength, resolution);
    cover.lpOutputPaper = static_cast<WORD>(paper.sPaperId);
    cover.outputPaperWidth = static_cast<WORD>(paper.lWidth);
    cover.outputPaperLength = static_cast<WORD>(paper.lLength);
    // Clamped into the SHORT range before the cast, so a very large ratio cannot wrap negative.
    cover.Zoom = static_cast<SHORT>(std::clamp<int64_t>((ratio + 50) / 100, 0, SHRT_MAX));
    std::memcpy(pCover, &cover, sizeof cover);
    return TRUE;
}

void SetCoverSheetLayout(FAX_JOB_STATE* pState)
{
    // Only a state whose Layout_Check is exactly 1 is changed. Any other value leaves the
    // snapshot's layout.
    if (pState->Layout_Check != 1)
        return;
    pState->Layout_Check = 0;
    pState->lpLayout = kLayoutSinglePage;
    // The document's layout may have turned its sheets against its pages; the cover's sheet stands as its page.
    pState->privateValues.dmOrientation = pState->bOrientation;
}

void LoadFaxCoverForJob(LPCWSTR printerName, FAX_COVER_RECORD* pRecord)
{
    // Zeroed first, so every failing path below leaves an empty record.
    std::memset(pRecord, 0, sizeof *pRecord);
    FAX_COVER_RECORD* pLoaded = NewFaxCoverData();
    if (pLoaded == nullptr)
        return;
    LIST_SCHEMA_SET schemas = {};
    // The loaded record is copied only when both the schemas and the data load. The schemas and
    // the loaded block are freed on every path.
    if (LoadListSchemas(&schemas) && LoadFaxCoverData(pLoaded, &schemas, printerName))
        std::memcpy(pRecord, pLoaded, sizeof *pRecord);
    FreeListSchemas(&schemas);
    FreeFaxCoverData(&pLoaded);
}

void FillCoverContext(COVER_CONTEXT* pContext, HDC hdc, const BYTE* flags, const FAX_JOB_STATE& state,
                      const FAX_COVER_RECORD* pCover, const FAX_DESTINATION_LIST* pDestinations, DWORD first,
                      DWORD end, const DATE_STAMP* pStamp, BYTE timedSend)
{
    // Zero-initialised, so fields not set here reach DrawFaxCoverSheet as zero. These are the
    // origins, the margins, the inner rectangle, and the timed flag when no stamp applies.
    COVER_CONTEXT context = {};
    context.hdc = hdc;
    std::memcpy(context.flags, flags, sizeof context.flags);
    context.pDestinations = pDestinations;
    context.first = first;
    context.end = end;
    context.resolution = state.publicValues.dmYResolution;
    const bool landscape = state.publicValues.dmOrientation == DMORIENT_LANDSCAPE;
    context.pageWidth = landscape ? kCoverPageHeight : kCoverPageWidth;
    context.pageHeight = landscape ? kCoverPageWidth : kCoverPageHeight;
    // The fit of the laid-out page to what the job's paper can print, the tighter of the two sides.
    RECTL area;
    std::memcpy(&area, &state.PaperAreaRect, sizeof area);
    const int64_t areaWidth = int64_t{area.right} - area.left;
    const int64_t areaHeight = int64_t{area.bottom} - area.top;
    // Percent fit, rounded. An area 20,188 wide on a page 21,000 wide gives (2,018,800 + 10,500) /
    // 21,000 = 96. The smaller of the two fits wins, and the result is held between 1 and 1000.
    const int64_t fitWidth = (areaWidth * 100 + context.pageWidth / 2) / context.pageWidth;
    const int64_t fitHeight = (areaHeight * 100 + context.pageHeight / 2) / context.pageHeight;
    context.zoom = static_cast<LONG>(std::clamp<int64_t>(std::min(fitWidth, fitHeight), 1, 1000));
    const DWORD style = pCover->Style;
    // Stored styles 1 to 5 become indices 0 to 4. A stored 0, or anything above kLargestStyle,
    // takes index 0.
    context.style = style >= 1 && style <= kLargestStyle ? style - 1 : 0;   // an empty record takes the first
    // Xposition is a share of the page in 1/10,000, capped at 10,000 and rounded. For example,
    // 5,000 on a page 21,000 wide gives (105,000,000 + 5,000) / 10,000 = 10,500.
    context.xLogo = static_cast<LONG>((int64_t{std::min<DWORD>(pCover->Xposition, 10000)} * context.pageWidth +
                                       5000) / 10000);
    context.yLogo = static_cast<LONG>((int64_t{std::min<DWORD>(pCover->Yposition, 10000)} * context.pageHeight +
                                       5000) / 10000);
    context.logoZoom = std::min<DWORD>(pCover->Zoom, 1000);
    context.pCover = pCover;
    // The stamp is used only when the low byte of timedSend is 1 and the stamp is not empty.
    // Otherwise timed stays FALSE and FormatCoverDate prints today's date.
    if ((timedSend & 0xFF) == 1 && pStamp != nullptr && !IsEmptyDateStamp(*pStamp)) {
        context.timed = TRUE;
        context.stamp = *pStamp;
    }
    *pContext = context;
}

BOOL PrintFaxCoverPage(BYTE* pSettings, HDC hdc, const FAX_DESTINATION_LIST* pDestinations, DWORD first,
                       DWORD end, const DATE_STAMP* pStamp, DWORD pages)
{
    LockedBlock snapshot(sizeof(FAX_JOB_STATE));
    LockedBlock cover(sizeof(FAX_JOB_STATE));
    LockedBlock record(sizeof(FAX_COVER_RECORD));
    LockedBlock context(sizeof(COVER_CONTEXT));
    // All four blocks and the settings are checked before the page state is touched, so these
    // early returns have nothing to put back.
    if (!snapshot || !cover || !record || !context || pSettings == nullptr)
        return FALSE;
    auto* pSnapshot = snapshot.as<FAX_JOB_STATE>();
    const DEVMODE_ENV_EXTRA* pEnv = GetJobSubRecord(pSettings);
    if (pEnv == nullptr || !CaptureFaxJobState(pSettings, pSnapshot))
        return FALSE;
    BYTE flags[kCoverFlagCount];
    // A local copy of the flags, so the page-count flag can be cleared below without changing the
    // job's settings.
    std::memcpy(flags, reinterpret_cast<const BYTE*>(pEnv) + kCoverFlagsAt, sizeof flags);
    const BYTE timedSend = pEnv->FaxTimedSend;
    WCHAR printerName[CCHDEVICENAME];
    JobPrinterName(pSettings, printerName);

    // The cover's own paper, when the user fixed one; else the job's. Either way a sheet of its own.
    const FAX_JOB_STATE* pPageState = pSnapshot;
    // Only a fixed cover paper (flag exactly 1) looks up the stored choice. When nothing is
    // stored, GetFaxCoverPaper gives kNoCoverPaper and FindFaxCoverPaper gives null, so the job's
    // own paper is used.
    const FAX_COVER_PAPER_ROW* pPaper =
        flags[kCoverA4PFix] == 1 ? FindFaxCoverPaper(GetFaxCoverPaper(printerName)) : nullptr;
    auto* pCover = cover.as<FAX_JOB_STATE>();
    if (pPaper != nullptr) {
        if (!PrepareCoverPageState(*pSnapshot, *pPaper, pCover))
            return FALSE;
    } else {
        std::memcpy(pCover, pSnapshot, sizeof *pCover);
    }
    SetCoverSheetLayout(pCover);
    // The device context is reset only when the cover's state differs from the snapshot in any
    // byte. If that apply fails, the snapshot is applied back before returning.
    if (std::memcmp(pCover, pSnapshot, sizeof *pCover) != 0) {
        if (!ApplyFaxJobState(hdc, pCover)) {
            ApplyFaxJobState(hdc, pSnapshot);
            return FALSE;
        }
        pPageState = pCover;
    }

    // A resolution no printer has would make every length of the sheet nothing, or overflow it.
    const LONG resolution = pPageState->publicValues.dmYResolution;
    // Checked after the cover state may have been applied, so this failure path also sends the
    // snapshot back.
    if (resolution <= 0 || resolution > kMaxCoverResolution) {
        ApplyFaxJobState(hdc, pSnapshot);
        return FALSE;
    }
    auto* pRecord = record.as<FAX_COVER_RECORD>();
    LoadFaxCoverForJob(printerName, pRecord);
    // The line tells the recipient how many pages to expect: a number nobody counted would mislead.
    if (pages == kFaxPagesUnknown)
        flags[kCoverPagenum] = 0;
    else
        pRecord->Pagenum = pages;
    auto* pContext = context.as<COVER_CONTEXT>();
    FillCoverContext(pContext, hdc, flags, *pPageState, pRecord, pDestinations, first, end, pStamp, timedSend);
    const BOOL printed = PrintCoverSheet(pContext);
    // The snapshot goes back even when printing failed. The result is TRUE only when both printing
    // and restoring succeeded.
    const BOOL restored = ApplyFaxJobState(hdc, pSnapshot);
    return printed && restored;
}

BOOL IsPrintingFaxCover(HDC hdc)
{
    // A null hdc never matches, even while no cover is printing and s_hdcCover is itself null.
    return hdc != nullptr && hdc == s_hdcCover ? TRUE : FALSE;
}
