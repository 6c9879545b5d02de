// sample_job.cpp - printing the sample document through the platform, as an application does.
#include "tools/sample/sample_job.h"
#include "host/printers.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/devmode/layout_table.h"
#include "settings/devmode/nup_cell_order.h"
#include "settings/pagelist/page_slots.h"
#include "tools/sample/sample_pages.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The layout that puts that many pages on a sheet; null for a count no choice offers.
const LAYOUT_ROW* FindPagesPerSheet(int pages)
{
    return pages > 0 ? FindLayoutChoice(static_cast<DWORD>(pages)) : nullptr;
}

// Closes the printer handle on every way out.
class PrinterGuard {
public:
    explicit PrinterGuard(HANDLE hPrinter) : m_hPrinter(hPrinter) {}
    ~PrinterGuard()
    {
        if (m_hPrinter != nullptr)
            ClosePrinter(m_hPrinter);
    }
    PrinterGuard(const PrinterGuard&) = delete;
    PrinterGuard& operator=(const PrinterGuard&) = delete;

private:
    HANDLE m_hPrinter;
};

void SetPublicFields(DEVMODEW& dm, const SampleJobOptions& options)
{
    if (options.paper != 0) {
        dm.dmPaperSize = options.paper;
        dm.dmFields |= DM_PAPERSIZE;
        dm.dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH);   // the paper's own size
    }
    if (options.orientation != 0) {
        dm.dmOrientation = options.orientation;
        dm.dmFields |= DM_ORIENTATION;
    }
    if (options.copies != 0) {
        dm.dmCopies = options.copies;
        dm.dmFields |= DM_COPIES;
    }
    if (options.duplex != 0) {
        dm.dmDuplex = options.duplex;
        dm.dmFields |= DM_DUPLEX;
    }
}

// The finishing of the options in the driver's own part. Chapters and the binding margin belong to a two-sided
// job of the finishing page, covers and inserts to the paper trays for inserts.
void SetFinishing(DRIVER_DEVMODE& dm, const SampleFinishing& finishing)
{
    DEVMODE_ENV_EXTRA& env = dm.dmPrivate.env;
    PAGE_SLOT_RECORD* pSlots = GetPageSlotRecord(&env);
    if (finishing.frontCover != 0)
        env.lpFrontCover = finishing.frontCover;
    if (finishing.backCover != 0)
        env.lpBackCover = finishing.backCover;
    if (finishing.frontCoverTray != 0) {
        env.FrontCoverSheet_Check = 1;
        env.lpFrontPITray = finishing.frontCoverTray;
    }
    if (finishing.backCoverTray != 0) {
        env.BackCoverSheet_Check = 1;
        env.lpBackPITray = finishing.backCoverTray;
    }
    if (!finishing.coverInserts.empty()) {
        std::vector<WORD> pages = finishing.coverInserts;
        env.InsertCoverSheet_Check = 1;
        env.lpInsertPITray = finishing.insertTray;
        SetPageSlot(pSlots, static_cast<SHORT>(pages.size()), kInsertPageSlot, pages.data());
    }
    if (!finishing.chapters.empty() || finishing.bindingMargin != 0 || finishing.imageShift) {
        env.POD_Check = 1;
        env.POD_Duplex_Check = dm.dmPublic.dmDuplex == DMDUP_VERTICAL || dm.dmPublic.dmDuplex == DMDUP_HORIZONTAL;
    }
    if (!finishing.chapters.empty()) {
        std::vector<WORD> pages = finishing.chapters;
        env.Chapter_Check = 1;
        SetPageSlot(pSlots, static_cast<SHORT>(pages.size()), kChapterPageSlot, pages.data());
    }
    if (finishing.bindingMargin != 0) {
        env.POD_BindMargin_Check = 1;
        env.lpBindMargin = finishing.bindingMargin;
        env.fMargin = finishing.marginFront;
        env.bMargin = finishing.marginBack;
    }
    if (finishing.imageShift)
        env.ImageShift_Check = 1;
    if (finishing.insertList != 0) {
        env.InterSheet_Check = 1;
        env.lpInterSheetList = finishing.insertList;
    }
}

// The watermark lives in the driver's own part too.
void SetWatermark(DRIVER_DEVMODE& dm, const SampleWatermark& watermark)
{
    if (watermark.index == 0)
        return;
    PRIVATE_DEVMODE& priv = dm.dmPrivate;
    priv.Watermark_Use = 1;
    priv.WatermarkIndex = watermark.index;
    priv.lpWatermarkOrder = watermark.order;
    priv.FirstPageOnly = watermark.firstPageOnly ? 1 : 0;
}

// Whether the driver cancelled the job, as the graphics module holds it.
bool IsJobCancelled(HDC hdc)
{
    std::vector<BYTE> record(sizeof(JOB_EXTRA_RECORD));
    if (ExtEscape(hdc, static_cast<int>(ESC_GET_JOB_EXTRA), 0, nullptr, static_cast<int>(record.size()),
                  reinterpret_cast<LPSTR>(record.data())) <= 0)
        return false;
    return record[offsetof(JOB_EXTRA_RECORD, bCancel)] == 1;
}

std::string Failed(const char* call)
{
    return std::string(call) + " failed (error " + std::to_string(GetLastError()) + ")";
}

} // namespace

bool IsPagesPerSheetChoice(int pagesPerSheet)
{
    return FindPagesPerSheet(pagesPerSheet) != nullptr;
}

bool HoldsWholeDevmode(const std::vector<BYTE>& bytes, size_t* pcbClaimed)
{
    if (pcbClaimed != nullptr)
        *pcbClaimed = 0;
    if (bytes.size() < offsetof(DEVMODEW, dmFields))
        return false;
    WORD cbPublic = 0;
    WORD cbExtra = 0;
    std::memcpy(&cbPublic, bytes.data() + offsetof(DEVMODEW, dmSize), sizeof cbPublic);
    std::memcpy(&cbExtra, bytes.data() + offsetof(DEVMODEW, dmDriverExtra), sizeof cbExtra);
    const size_t claimed = size_t{cbPublic} + cbExtra;
    if (pcbClaimed != nullptr)
        *pcbClaimed = claimed;
    return cbPublic >= offsetof(DEVMODEW, dmFields) && bytes.size() >= claimed;
}

std::vector<BYTE> SampleJobDevmode(const std::u16string& printerName, const SampleJobOptions& options)
{
    const LAYOUT_ROW* layout = FindPagesPerSheet(options.pagesPerSheet);
    if (layout == nullptr && options.pagesPerSheet != 0)
        return {};
    // The driver reads as much of an application's devmode as its own header says is there.
    if (!options.startDevmode.empty() && !HoldsWholeDevmode(options.startDevmode)) {
        SetLastError(ERROR_INVALID_DATA);
        return {};
    }
    std::u16string name = printerName;
    HANDLE hPrinter = nullptr;
    if (!OpenPrinterW(name.data(), &hPrinter, nullptr))
        return {};
    PrinterGuard guard(hPrinter);
    const LONG cb = DocumentPropertiesW(nullptr, hPrinter, name.data(), nullptr, nullptr, 0);
    if (cb < static_cast<LONG>(sizeof(DEVMODEW)))
        return {};
    std::vector<BYTE> wanted(static_cast<size_t>(cb));
    auto* pdm = reinterpret_cast<DEVMODEW*>(wanted.data());
    std::vector<BYTE> start = options.startDevmode;
    auto* pStart = start.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(start.data());
    if (DocumentPropertiesW(nullptr, hPrinter, name.data(), pdm, pStart,
                            DM_OUT_BUFFER | (pStart != nullptr ? DM_IN_BUFFER : 0)) < 0)
        return {};
    SetPublicFields(*pdm, options);
    // The pages per sheet live in the driver's part, which only the driver's own devmode has.
    if (pdm->dmSize == sizeof(DEVMODEW) && pdm->dmDriverExtra == sizeof(PRIVATE_DEVMODE) &&
        wanted.size() >= sizeof(DRIVER_DEVMODE)) {
        auto* pDriver = reinterpret_cast<DRIVER_DEVMODE*>(wanted.data());
        if (layout != nullptr) {
            pDriver->dmPrivate.Layout_Check = layout->lpLayout != kLayoutSinglePage ? 1 : 0;
            pDriver->dmPrivate.lpLayout = layout->lpLayout;
            // As the page couples them: the order the printer fills the sheet's cells in.
            pDriver->dmPrivate.lpOrder = static_cast<BYTE>(OrderForLayout(layout->lpLayout, pDriver->dmPrivate.lpOrder));
        }
        SetFinishing(*pDriver, options.finishing);
        SetWatermark(*pDriver, options.watermark);
        if (!options.fax.destinations.empty()) {
            const DWORD phoneBook = WriteSamplePhoneBook(options.fax.destinations);
            if (phoneBook == 0)
                return {};
            SetSampleFaxFields(*pDriver, phoneBook, static_cast<WORD>(options.fax.destinations.size()),
                               options.fax.grouping);
        }
    } else if ((layout != nullptr && layout->cPages != 1) || !options.fax.destinations.empty()) {
        return {};
    }
    std::vector<BYTE> settled(wanted.size());
    if (DocumentPropertiesW(nullptr, hPrinter, name.data(), reinterpret_cast<DEVMODEW*>(settled.data()), pdm,
                            DM_IN_BUFFER | DM_OUT_BUFFER) < 0)
        return {};
    return settled;
}

void SetSampleForm(std::vector<BYTE>& devmode, const SampleForm& form)
{
    if (form.mode == 0 || devmode.size() < sizeof(DRIVER_DEVMODE))
        return;
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
    if (pdm->dmPublic.dmSize != sizeof(DEVMODEW) || pdm->dmPublic.dmDriverExtra != sizeof(PRIVATE_DEVMODE))
        return;
    PRIVATE_DEVMODE& priv = pdm->dmPrivate;
    priv.lpOverlay = form.mode;
    priv.OverlayPrompt = form.prompt ? 1 : 0;
    priv.bOverlayIndex = 0;
    WCHAR path[std::size(PRIVATE_DEVMODE{}.FormOverlayPath)] = {};
    form.path.copy(path, std::min(form.path.size(), std::size(path) - 1));
    std::memcpy(&priv.FormOverlayPath, path, sizeof path);
}

SampleJob PrintSampleDocument(const std::u16string& printerName, const std::vector<BYTE>& devmode, int pageCount,
                              const std::u16string& documentName)
{
    SampleJob job;
    const auto* pdm = devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(devmode.data());
    HDC hdc = CreateDCW(nullptr, printerName.c_str(), nullptr, pdm);
    if (hdc == nullptr) {
        job.failure = Failed("CreateDCW");
        return job;
    }
    DOCINFOW di = {sizeof di, documentName.c_str(), nullptr, nullptr, 0};
    const int jobId = StartDocW(hdc, &di);
    bool printed = jobId > 0;
    bool drawn = true;
    if (!printed)
        job.failure = Failed("StartDocW");
    for (int page = 1; printed && page <= pageCount; ++page) {
        if (StartPage(hdc) <= 0) {
            job.failure = Failed("StartPage");
            printed = false;
            break;
        }
        drawn = DrawSamplePage(hdc, page, pageCount) && drawn;
        if (EndPage(hdc) <= 0) {
            job.failure = Failed("EndPage");
            printed = false;
        }
    }
    job.cancelled = jobId > 0 && IsJobCancelled(hdc);
    // The interface module's document events end the job (its closing UEL) at EndDoc.
    if (printed && EndDoc(hdc) <= 0) {
        job.failure = Failed("EndDoc");
        printed = false;
    } else if (!printed && jobId > 0) {
        AbortDoc(hdc);
    }
    DeleteDC(hdc);
    // A job the driver cancelled wrote nothing, and the spooler deleted it as it ended: it has no file.
    if (printed)
        job.jobFile = host::JobFile(printerName, static_cast<unsigned long>(jobId));
    job.printed = printed;
    job.drawn = printed && drawn;
    if (printed && !drawn)
        job.failure = "a drawing call failed";
    return job;
}
