// device_capabilities.cpp - the answers of DrvDeviceCapabilities.
#include "ui/core/device_capabilities.h"
#include "settings/base/global_memory.h"
#include "settings/devmode/devmode_merge.h"
#include "settings/devmode/layout_table.h"
#include "settings/devmode/printer_devmode.h"
#include "settings/paper/custom_size_entry.h"
#include "settings/paper/custom_size_store.h"
#include "settings/paper/custom_size_units.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/feature_query.h"
#include "settings/paper/paper_ids.h"
#include "settings/registry/printer_info.h"
#include "settings/strings/product_names.h"
#include "ui/core/trace.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Returned when a capability is not answered, and also when the work devmode cannot be set up;
// AnswerOfferedPapers checks its inner call against this value before it trusts the count.
constexpr DWORD kAnswerError = static_cast<DWORD>(-1);   // GDI_ERROR: "not supported" to the caller


// Each name slot holds a fixed number of WCHARs, so entry i of a paper name list starts at i * 64
// * 2 = i * 128 bytes.
constexpr WORD kPaperNameChars = 64;       // DC_PAPERNAMES slot
constexpr WORD kBinNameChars = 24;         // DC_BINNAMES slot
constexpr WORD kPersonalityChars = 32;     // DC_PERSONALITY slot
// Bounds the stack arrays: the ids in AnswerOfferedPapers and the 2 * 256 width/length DWORDs in
// AnswerAllPapers and AnswerExtent; a larger option count answers 0 instead.
constexpr WORD kMaxPaperOptions = 256;     // a longer paper list is not answered
constexpr DWORD kPrintRate = kAnswerError; // the printer reports no speed
constexpr DWORD kOrientationAngle = 90;    // landscape turns the page counter-clockwise
// AnswerStaple answers 0 when the printer-wide lpOutputUnit holds this value and 1 for any other
// value.
constexpr BYTE kNoOutputUnit = 1;
// Sizes the stack buffer for DC_NUP; the copy into the caller's buffer is capped at this many
// entries even if more choices are counted.
constexpr DWORD kMaxPagesPerSheetChoices = 16;

// Which papers a paper list holds: all options (the inner query of the lists) or those offered to
// applications.
enum class PaperListing {
    // Used by DeviceCapabilitiesImpl, so the public paper lists pass through IsOfferedPaper.
    Offered,
    // Used for the inner calls of AnswerOfferedPapers; it sends AnswerCapability to the option
    // tables instead of back into AnswerOfferedPapers.
    AllOptions,
};

// Rotated twins, the wide and tab variants without their "_F" form, and the spare user size are choices of
// the driver's own pages, not papers an application picks.
bool IsOfferedPaper(WORD paperId)
{
    // Any id with the wide or rotated bit set, or exactly 512, is dropped whatever its other bits.
    if ((paperId & kPaperWideBit) != 0 || (paperId & kPaperRotatedBit) != 0 || paperId == 512)
        return false;
    // A tab id is kept only when it also carries the full-bleed bit; ids without the tab bit
    // always pass this test.
    return !((paperId & kPaperTabBit) != 0 && (paperId & kPaperFullBleedBit) == 0);
}

// Carries the caller's arguments, so the inner calls of AnswerOfferedPapers reach the same
// printer, name and incoming devmode.
struct CapabilityQuery {
    HANDLE hPrinter;
    // May be null; AnswerCapability then asks the printer for its name.
    LPWSTR pDeviceName;
    // Null means the answer rests on the printer's stored devmode alone.
    const DEVMODEW* pDevMode;
};

// Declared ahead because AnswerOfferedPapers and AnswerCapability call each other.
DWORD AnswerCapability(const CapabilityQuery& query, WORD iDevCap, PVOID pOutput, PaperListing listing);

// DC_PAPERS, DC_PAPERSIZE and DC_PAPERNAMES of the offered papers: from the full lists, which the general
// routine answers.
DWORD AnswerOfferedPapers(const CapabilityQuery& query, WORD iDevCap, PVOID pOutput)
{
    WORD ids[kMaxPaperOptions];
    const DWORD count = AnswerCapability(query, DC_PAPERS, ids, PaperListing::AllOptions);
    if (count == kAnswerError || count > kMaxPaperOptions)
        return 0;
    DWORD offered = 0;
    for (DWORD i = 0; i < count; ++i)
        if (IsOfferedPaper(ids[i]))
            ++offered;
    // With no buffer the caller gets the offered count, which is the number of entries it must
    // make room for, not the full option count.
    if (pOutput == nullptr)
        return offered;

    if (iDevCap == DC_PAPERS) {
        DWORD written = 0;
        for (DWORD i = 0; i < count; ++i)
            if (IsOfferedPaper(ids[i]))
                std::memcpy(static_cast<WORD*>(pOutput) + written++, &ids[i], sizeof(WORD));
        return written;
    }

    const bool names = iDevCap == DC_PAPERNAMES;
    // Names take 128 bytes per entry and sizes take one POINT per entry.
    const std::size_t cbEntry = names ? kPaperNameChars * sizeof(WCHAR) : sizeof(POINT);
    // The full list goes into a scratch block because the output holds only the offered entries;
    // scratch entry i matches ids[i].
    LockedBlock all(count * cbEntry);
    if (!all)
        return 0;
    // Indexing the scratch block by i relies on both lists having the same count, so any other
    // count answers 0.
    if (AnswerCapability(query, iDevCap, all.get(), PaperListing::AllOptions) != count)
        return 0;
    DWORD written = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!IsOfferedPaper(ids[i]))
            continue;
        BYTE* pEntry = static_cast<BYTE*>(pOutput) + written++ * cbEntry;
        // A nonzero number marks a user-defined paper; 0 marks a built-in paper, whose fetched
        // entry is copied unchanged.
        const UINT customNumber = CustomPaperIdToIndex(static_cast<SHORT>(ids[i]));
        if (customNumber == 0) {
            std::memcpy(pEntry, all.as<BYTE>() + i * cbEntry, cbEntry);
            continue;
        }
        // A user-defined paper is named and sized as the user stored it.
        DWORD width = 0, length = 0;
        WCHAR name[kPaperNameChars] = {};
        GetCustomSize(query.hPrinter, nullptr, customNumber, &width, &length, name, sizeof name);
        // The whole 64-character slot is written, so the zeroed buffer pads the stored name.
        if (names) {
            std::memcpy(pEntry, name, sizeof name);
        } else {
            // Stored custom sizes are in thousandths of an inch and are converted to the 0.1 mm
            // that the other entries use.
            const POINT size = {ThousandthInchToTenthMm(width), ThousandthInchToTenthMm(length)};
            std::memcpy(pEntry, &size, sizeof size);
        }
    }
    return written;
}

// The full paper lists, in option order: ids, names or sizes (0.1 mm).
DWORD AnswerAllPapers(const RES_MODULE_CELL* pCell, WORD iDevCap, PVOID pOutput)
{
    const LONG count = QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::OptionCount, nullptr, 0, 0);
    // The 256 limit keeps the AllSizes query within the stack array that the size branch reads.
    if (count <= 0 || count > kMaxPaperOptions)
        return 0;
    if (pOutput == nullptr)
        return static_cast<DWORD>(count);
    if (iDevCap == DC_PAPERS) {
        QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::AllValues, pOutput, 0, sizeof(WORD));
    } else if (iDevCap == DC_PAPERNAMES) {
        QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::AllNames, pOutput, 0, kPaperNameChars);
    } else {
        DWORD sizes[2 * kMaxPaperOptions];
        QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::AllSizes, sizes, 0, 0);
        for (LONG i = 0; i < count; ++i) {
            // The table sizes are divided by 10 to give 0.1 mm, so they are in 0.01 mm: 21000 x
            // 29700 becomes {2100, 2970}.
            const POINT size = {static_cast<LONG>(sizes[2 * i] / 10), static_cast<LONG>(sizes[2 * i + 1] / 10)};
            std::memcpy(static_cast<POINT*>(pOutput) + i, &size, sizeof size);
        }
    }
    return static_cast<DWORD>(count);
}

// DC_MINEXTENT and DC_MAXEXTENT: the smallest or largest width and length over all paper options, each on
// its own, in 0.1 mm.
DWORD AnswerExtent(const RES_MODULE_CELL* pCell, bool largest, PVOID pOutput)
{
    const LONG count = QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::OptionCount, nullptr, 0, 0);
    if (count <= 0 || count > kMaxPaperOptions)
        return 0;
    if (pOutput == nullptr)
        return static_cast<DWORD>(count);
    DWORD sizes[2 * kMaxPaperOptions];
    QueryFeature(pCell, kFeaturePaperSize, FeatureQuery::AllSizes, sizes, 0, 0);
    // Width and length are tracked separately, so the extent may match no single paper: (21000,
    // 29700) and (27940, 21590) give a minimum of {2100, 2159}.
    DWORD width = sizes[0];
    DWORD length = sizes[1];
    for (LONG i = 1; i < count; ++i) {
        const DWORD w = sizes[2 * i];
        const DWORD l = sizes[2 * i + 1];
        width = largest ? (w > width ? w : width) : (w < width ? w : width);
        length = largest ? (l > length ? l : length) : (l < length ? l : length);
    }
    const POINT extent = {static_cast<LONG>(width / 10), static_cast<LONG>(length / 10)};
    std::memcpy(pOutput, &extent, sizeof extent);
    return static_cast<DWORD>(count);
}

DWORD AnswerBins(const RES_MODULE_CELL* pCell, WORD iDevCap, PVOID pOutput)
{
    const LONG count = QueryFeature(pCell, kFeatureMediaSource, FeatureQuery::OptionCount, nullptr, 0, 0);
    // The buffer is filled only for a positive count; the count itself is returned as a DWORD
    // whatever its sign.
    if (pOutput != nullptr && count > 0) {
        if (iDevCap == DC_BINS)
            QueryFeature(pCell, kFeatureMediaSource, FeatureQuery::AllValues, pOutput, 0, sizeof(WORD));
        else
            QueryFeature(pCell, kFeatureMediaSource, FeatureQuery::AllNames, pOutput, 0, kBinNameChars);
    }
    return static_cast<DWORD>(count);
}

DWORD AnswerResolutions(const RES_MODULE_CELL* pCell, PVOID pOutput)
{
    const LONG count = QueryFeature(pCell, kFeatureResolution, FeatureQuery::OptionCount, nullptr, 0, 0);
    // With no buffer, or no options, the count is returned without querying any values.
    if (pOutput == nullptr || count <= 0)
        return static_cast<DWORD>(count);
    for (LONG i = 0; i < count; ++i) {
        // Both axes print at the option's dots per inch.
        const LONG dpi = QueryFeature(pCell, kFeatureResolution, FeatureQuery::OptionValue, nullptr,
                                      static_cast<WORD>(i), 0);
        const LONG pair[2] = {dpi, dpi};
        // Each entry is a pair of LONGs, 8 bytes: options at 300 and 600 dpi give {300, 300, 600,
        // 600}.
        std::memcpy(static_cast<BYTE*>(pOutput) + i * sizeof pair, pair, sizeof pair);
    }
    return static_cast<DWORD>(count);
}

// The answers read from the work devmode or the option tables.
DWORD AnswerFromDevmode(const RES_MODULE_CELL* pCell, const DRIVER_DEVMODE& dm, WORD iDevCap, PVOID pOutput)
{
    switch (iDevCap) {
    case DC_FIELDS:
        // Read from the merged work devmode, so it reflects the caller's devmode when one was
        // passed.
        return dm.dmPublic.dmFields;
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES:
        return AnswerAllPapers(pCell, iDevCap, pOutput);
    case DC_MINEXTENT:
    case DC_MAXEXTENT:
        return AnswerExtent(pCell, iDevCap == DC_MAXEXTENT, pOutput);
    case DC_BINS:
    case DC_BINNAMES:
        return AnswerBins(pCell, iDevCap, pOutput);
    case DC_DUPLEX:
        return static_cast<DWORD>(dm.dmPublic.dmDuplex);
    case DC_SIZE:
        return kPublicDevmodeSize;
    case DC_EXTRA:
        return kDriverExtraSize;
    case DC_VERSION:
        return kDevmodeSpecVersion;
    case DC_DRIVER:
        return kDevmodeDriverVersion;
    case DC_ENUMRESOLUTIONS:
        return AnswerResolutions(pCell, pOutput);
    case DC_FILEDEPENDENCIES:
        return 0;
    case DC_TRUETYPE:
        return static_cast<DWORD>(dm.dmPublic.dmTTOption);
    case DC_ORIENTATION:
        return kOrientationAngle;
    case DC_COPIES:
        // Taken from the driver's private part of the merged devmode.
        return dm.dmPrivate.maxCopies;
    case DC_EMF_COMPLIANT:
        return 1;
    default:   // DC_BINADJUST, DC_DATATYPE_PRODUCED, DC_COLLATE, DC_MANUFACTURER, DC_MODEL and unknown codes
        return kAnswerError;
    }
}

// The general answering routine: a devmode for the call, then the answer.
DWORD AnswerCapability(const CapabilityQuery& query, WORD iDevCap, PVOID pOutput, PaperListing listing)
{
    TraceCalled(u"DrvDeviceCapabilities");
    // Only the public entry takes the filtered paper path; inner calls pass AllOptions and fall
    // through to the option tables.
    const bool paperList = iDevCap == DC_PAPERS || iDevCap == DC_PAPERSIZE || iDevCap == DC_PAPERNAMES;
    if (paperList && listing == PaperListing::Offered)
        return AnswerOfferedPapers(query, iDevCap, pOutput);

    WCHAR printerName[CCHDEVICENAME] = {};
    LPCWSTR pDeviceName = query.pDeviceName;
    // Without a device name the printer is asked for its own; if that fails, pDeviceName stays
    // null.
    if (pDeviceName == nullptr && GetPrinterName(query.hPrinter, printerName, CCHDEVICENAME))
        pDeviceName = printerName;
    RES_MODULE_CELL* pCell = OpenResModule();
    LockedBlock work(sizeof(DRIVER_DEVMODE));
    DWORD answer = kAnswerError;
    if (pCell != nullptr && work) {
        auto* pWork = work.as<DRIVER_DEVMODE>();
        // The printer's stored devmode is loaded first and the caller's devmode is then merged
        // over it, so the answer sees both.
        LoadPrinterDevmode(query.hPrinter, pWork, pDeviceName, pCell);
        if (query.pDevMode != nullptr)
            MergeIncomingDevmode(pCell, query.pDevMode, pWork);
        answer = AnswerFromDevmode(pCell, *pWork, iDevCap, pOutput);
    }
    // Reached on every path, including when OpenResModule returned null or the block could not be
    // allocated.
    CloseResModule(pCell);
    return answer;
}

// DC_STAPLE asks the printer-wide devmode whether an output unit is installed.
DWORD AnswerStaple(HANDLE hPrinter)
{
    RES_MODULE_CELL* pCell = OpenResModule();
    LockedBlock printerWide(sizeof(DRIVER_DEVMODE));
    DWORD answer = kAnswerError;
    if (pCell != nullptr && printerWide) {
        // A null name and no merge leave only the printer-wide settings, so a caller's devmode has
        // no effect on DC_STAPLE.
        LoadPrinterDevmode(hPrinter, printerWide.as<DRIVER_DEVMODE>(), nullptr, pCell);
        answer = printerWide.as<DRIVER_DEVMODE>()->dmPrivate.env.lpOutputUnit != kNoOutputUnit ? 1 : 0;
    }
    CloseResModule(pCell);
    return answer;
}

// The capabilities of later system versions, answered without a devmode and without a trace.
DWORD AnswerLaterCapability(HANDLE hPrinter, WORD iDevCap, PVOID pOutput)
{
    switch (iDevCap) {
    case DC_PERSONALITY:
        if (pOutput != nullptr) {
            WCHAR personality[kPersonalityChars] = {};
            const LPCWSTR pdlName = GetPdlName();
            // At most 31 characters are copied, which leaves the last WCHAR as the terminator; the
            // full 64-byte slot is always written.
            for (std::size_t i = 0; i + 1 < std::size(personality) && pdlName[i] != u'\0'; ++i)
                personality[i] = pdlName[i];
            std::memcpy(pOutput, personality, sizeof personality);
        }
        return 1;
    case DC_PRINTRATE:
    case DC_PRINTRATEPPM:
        return kPrintRate;
    case DC_PRINTRATEUNIT:
        return 1;
    case DC_PRINTERMEM:
    case DC_MEDIAREADY:
        return kAnswerError;
    case DC_STAPLE:
        return AnswerStaple(hPrinter);
    case DC_COLORDEVICE:
        return 0;
    case DC_NUP: {
        // The pages per sheet of the layout choices, ascending.
        DWORD pages[kMaxPagesPerSheetChoices];
        // The count may be larger than the buffer; the copy stops at 16 entries, but the full
        // count is returned.
        const DWORD count = ListPagesPerSheetChoices(pages, kMaxPagesPerSheetChoices);
        if (pOutput != nullptr)
            std::memcpy(pOutput, pages, std::min(count, kMaxPagesPerSheetChoices) * sizeof(DWORD));
        return count;
    }
    default:
        return kAnswerError;
    }
}

} // namespace

DWORD DeviceCapabilitiesImpl(HANDLE hPrinter, LPWSTR pDeviceName, WORD iDevCap, PVOID pOutput, PDEVMODEW pDevMode)
{
    // These codes are checked before the devmode, so they never look at pDevMode and are never
    // traced.
    if (iDevCap >= DC_PERSONALITY && iDevCap <= DC_NUP)
        return AnswerLaterCapability(hPrinter, iDevCap, pOutput);
    // A devmode too short for its header is refused before any of it is read or merged.
    if (pDevMode != nullptr && pDevMode->dmSize < kMinDevmodeHeaderSize) {
        TraceCalled(u"DrvDeviceCapabilities");
        SetLastError(ERROR_INVALID_PARAMETER);
        return kAnswerError;
    }
    // The public call asks for offered papers, which routes the paper lists through
    // AnswerOfferedPapers.
    return AnswerCapability({hPrinter, pDeviceName, pDevMode}, iDevCap, pOutput, PaperListing::Offered);
}
