// insert_sheets.cpp - the document events' handler of the insert sheets and index-tab texts: the entries of the
// job's named insert list sent before the first page, and each index sheet's tab text drawn into the capture.
// Each step reads the list afresh from the stored settings; nothing of a job is kept here between events.
#include "ui/docevent/insert_sheets.h"

#include "settings/base/global_memory.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/job_settings_record.h"
#include "settings/store/intersheet_readers.h"
#include "ui/docevent/document_event.h"
#include "ui/docevent/private_escape.h"
#include "ui/docevent/tab_text.h"
#include "win/winddiui.h"

#include <cstring>
#include <iterator>

namespace {

static_assert(kEscPlanValueBytes == sizeof(DWORD), "counts, flags and tab numbers travel as u32");

// The job's insert list as its settings name it: the printer whose stored lists hold it, and its number.
struct JOB_INSERT_LIST {
    WCHAR printerName[CCHDEVICENAME];
    UINT  listNumber;
};

enum class JobListLookup { Failed, None, Found };

// The job's list, when its settings could be fetched and the job uses one.
JobListLookup FindJobInsertList(HDC hdc, JOB_INSERT_LIST* pList)
{
    LockedBlock record(kJobSettingsRecordSize);
    if (!record || !SendPrivateEscape(hdc, ESC_GET_JOB_SETTINGS, 0, nullptr, kEscJobSettingsOut, record.get()))
        return JobListLookup::Failed;
    const DEVMODE_ENV_EXTRA* pEnv = GetJobSubRecord(record.as<BYTE>());
    if (pEnv == nullptr || pEnv->InterSheet_Check != 1)
        return JobListLookup::None;
    // The record is the other module's copy: its name is read within its field and terminated here.
    std::memcpy(pList->printerName, record.as<BYTE>() + kJobDevmodeOffset + offsetof(DEVMODEW, dmDeviceName),
                sizeof pList->printerName);
    pList->printerName[CCHDEVICENAME - 1] = u'\0';
    pList->listNumber = pEnv->lpInterSheetList;
    return JobListLookup::Found;
}

// The list's entry count when it holds 1 to 128 entries; 0 otherwise, which means no insert sheets.
UINT UsableEntryCount(const JOB_INSERT_LIST& list)
{
    DWORD count = 0;
    if (!ReadInterSheetCount(list.printerName, list.listNumber, &count) || !IsValidInterSheetCount(count))
        return 0;
    return static_cast<UINT>(count);
}

// The list's entries in a zeroed block of count entries, which the caller frees; null when unreadable.
INTERSHEET_ENTRY* ReadJobEntries(const JOB_INSERT_LIST& list, UINT count)
{
    LockedBlock entries(count * sizeof(INTERSHEET_ENTRY));
    if (!entries || !ReadInterSheetRecords(list.printerName, list.listNumber, count, entries.as<INTERSHEET_ENTRY>()))
        return nullptr;
    return static_cast<INTERSHEET_ENTRY*>(entries.release());
}

bool IsIndexSheet(const INTERSHEET_ENTRY& entry)
{
    return entry.PrnTabIndex != 0;
}

BOOL SendValue(HDC hdc, ULONG iEsc, DWORD value)
{
    return SendPrivateEscape(hdc, iEsc, sizeof value, &value, 0, nullptr);
}

BOOL SendBare(HDC hdc, ULONG iEsc)
{
    return SendPrivateEscape(hdc, iEsc, 0, nullptr, 0, nullptr);
}

// A list of 1 to 128 readable entries goes to the plan with its index paper and sides value, then the plan is
// built anew. Anything unreadable leaves the job without insert sheets.
BOOL SendJobList(HDC hdc, const JOB_INSERT_LIST& list)
{
    const UINT count = UsableEntryCount(list);
    if (count == 0)
        return TRUE;
    INTERSHEET_ENTRY* pEntries = ReadJobEntries(list, count);
    if (pEntries == nullptr)
        return TRUE;
    const BOOL sent = SendValue(hdc, ESC_SET_INSERT_COUNT, count) &&
                      SendPrivateEscape(hdc, ESC_SET_INSERT_SHEETS, count * sizeof(INTERSHEET_ENTRY), pEntries, 0,
                                        nullptr);
    FreeLockedBlock(pEntries);
    if (!sent)
        return FALSE;
    INDEX_PAPER_SETTINGS indexPaper = {};
    ReadInterSheetIndexPaper(list.printerName, list.listNumber, &indexPaper);
    DWORD sides = 0;
    ReadInterSheetValue(list.printerName, list.listNumber, &sides);
    return SendPrivateEscape(hdc, ESC_SET_INDEX_PAPER, sizeof indexPaper, &indexPaper, 0, nullptr) &&
           SendValue(hdc, ESC_SET_INSERT_LIST_VALUE, sides) && SendBare(hdc, ESC_REBUILD_PAGE_PLAN);
}

} // namespace

BOOL BeginTabCapture(HDC hdc)
{
    return SendBare(hdc, ESC_BEGIN_TAB_PAGES);
}

BOOL EndTabCapture(HDC hdc)
{
    return SendBare(hdc, ESC_END_TAB_PAGES);
}

BOOL SendTabCount(HDC hdc, DWORD count)
{
    return SendValue(hdc, ESC_SET_TAB_COUNT, count);
}

BOOL SendTabNumber(HDC hdc, DWORD number)
{
    return SendValue(hdc, ESC_SET_TAB_VALUE, number);
}

BOOL MarkTabsDone(HDC hdc)
{
    return SendBare(hdc, ESC_SET_TABS_DONE);
}

DWORD QueryTabsDone(HDC hdc)
{
    DWORD done = 0;
    if (!SendPrivateEscape(hdc, ESC_GET_TABS_DONE, 0, nullptr, sizeof done, &done))
        return 0;
    return done;
}

BOOL NextTab(HDC hdc)
{
    return SendBare(hdc, ESC_NEXT_TAB);
}

BOOL SendTabSide(HDC hdc, int side)
{
    return SendBare(hdc, side == kTabFront ? ESC_SET_TAB_SIDE : ESC_SET_TAB_SIDE_BACK);
}

BOOL SendInsertSheets(HDC hdc)
{
    LockedBlock extra(kEscJobExtraOut);
    if (!extra || !SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, extra.get()))
        return FALSE;
    DWORD headerWritten = 0;
    std::memcpy(&headerWritten, extra.as<BYTE>() + offsetof(JOB_EXTRA_RECORD, bHeaderWritten), sizeof headerWritten);
    if (headerWritten == 1)
        return TRUE;   // the job has started: its plan is made
    JOB_INSERT_LIST list = {};
    switch (FindJobInsertList(hdc, &list)) {
    case JobListLookup::Failed:
        return FALSE;
    case JobListLookup::None:
        return TRUE;
    case JobListLookup::Found:
        return SendJobList(hdc, list);
    }
    return FALSE;
}

DWORD CountIndexSheets(HDC hdc)
{
    JOB_INSERT_LIST list = {};
    if (FindJobInsertList(hdc, &list) != JobListLookup::Found)
        return 0;
    const UINT count = UsableEntryCount(list);
    INTERSHEET_ENTRY* pEntries = count != 0 ? ReadJobEntries(list, count) : nullptr;
    if (pEntries == nullptr)
        return 0;
    DWORD indexSheets = 0;
    for (UINT i = 0; i < count; ++i)
        indexSheets += IsIndexSheet(pEntries[i]) ? 1 : 0;
    FreeLockedBlock(pEntries);
    return indexSheets;
}

void PrintTabTexts(HDC hdc)
{
    JOB_INSERT_LIST list = {};
    if (FindJobInsertList(hdc, &list) != JobListLookup::Found)
        return;
    const UINT count = UsableEntryCount(list);
    INDEX_PAPER_SETTINGS indexPaper = {};
    if (count == 0 || !ReadInterSheetIndexPaper(list.printerName, list.listNumber, &indexPaper))
        return;
    INTERSHEET_ENTRY* pEntries = ReadJobEntries(list, count);
    if (pEntries == nullptr)
        return;
    for (UINT i = 0; i < count; ++i) {
        if (!IsIndexSheet(pEntries[i]))
            continue;
        // A tab is numbered by its place in the whole list, as the plan numbers the entries it holds.
        if (!SendTabNumber(hdc, i + 1) || !DrawTabText(hdc, &indexPaper, &pEntries[i], kTabFront) ||
            !SendTabSide(hdc, kTabFront) || !DrawTabText(hdc, &indexPaper, &pEntries[i], kTabBack) ||
            !SendTabSide(hdc, kTabBack) || !NextTab(hdc))
            break;
    }
    FreeLockedBlock(pEntries);
}

BOOL DrawTabText(HDC hdc, const INDEX_PAPER_SETTINGS* pIndexPaper, const INTERSHEET_ENTRY* pEntry, int side)
{
    if (pEntry == nullptr || !BeginTabCapture(hdc))
        return FALSE;
    // The front's version goes onto portrait sheets, whose strip runs down the right (strip 1), the back's onto
    // landscape ones (strip 2). A text longer than its tab is cut at the tab's edges: past them it would print
    // onto the gap and the next tab.
    TAB_TEXT_PLACE place = {};
    TabTextClip clip = TabTextClip::Refused;
    if (pIndexPaper != nullptr && FindTabTextPlace(*pIndexPaper, side == kTabFront ? 1 : 2, pEntry->PrnTabIndexNo,
                                                   pEntry->TabTextOrient, pEntry->TabTextAlign,
                                                   pEntry->TabTextFontSize, &place))
        clip = BeginTabTextClip(hdc, TabTextClipRect(hdc, place));
    if (clip == TabTextClip::Outside) {
        EndTabCapture(hdc);
        return TRUE;   // nothing drawn could reach the tab: its version stays empty
    }
    // The entry's texts are read within their fields and terminated: the stored list is anyone's.
    WCHAR face[std::size(INTERSHEET_ENTRY{}.TabTextFontName)] = {};
    std::memcpy(face, reinterpret_cast<const BYTE*>(pEntry) + offsetof(INTERSHEET_ENTRY, TabTextFontName),
                sizeof face);
    face[std::size(face) - 1] = u'\0';
    WCHAR text[std::size(INTERSHEET_ENTRY{}.TabText)] = {};
    std::memcpy(text, reinterpret_cast<const BYTE*>(pEntry) + offsetof(INTERSHEET_ENTRY, TabText), sizeof text);
    text[std::size(text) - 1] = u'\0';
    const BOOL drawn = DrawTextInBox(hdc, side, face, pEntry->TabTextFontSize, pEntry->TabTextFontStyle,
                                     pEntry->TabTextOrient, pEntry->TabTextAlign, text);
    if (clip == TabTextClip::Set)
        EndTabTextClip(hdc);
    EndTabCapture(hdc);
    return drawn;
}

INT DocEventInsertSheets(HANDLE /*hPrinter*/, HDC hdc, INT iEsc, ULONG /*cbIn*/, PVOID /*pvIn*/, ULONG /*cbOut*/,
                         PVOID /*pvOut*/)
{
    if (DocumentEventCode(iEsc) != DOCUMENTEVENT_STARTPAGE)
        return DOCUMENTEVENT_SUCCESS;
    if (!SendInsertSheets(hdc))
        return DOCUMENTEVENT_FAILURE;
    if (QueryTabsDone(hdc) != 0)
        return DOCUMENTEVENT_SUCCESS;
    if (const DWORD indexSheets = CountIndexSheets(hdc); indexSheets != 0) {
        SendTabCount(hdc, indexSheets);
        PrintTabTexts(hdc);
    }
    MarkTabsDone(hdc);
    return DOCUMENTEVENT_SUCCESS;
}
