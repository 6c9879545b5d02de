#pragma once
// stored_insert_list.h - a user's named insert list stored as the sheet stores it, and a short document
// printed with it through the interface module's document events, for the whole-job tests of insert sheets.

#include "host/printers.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/store/list_schema.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "tools/sample/sample_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An entry as the insert-sheet dialog makes it: usable, with the document's binding and tray, no tab.
inline INTERSHEET_ENTRY InsertEntry(SHORT type, const std::u16string& pages)
{
    INTERSHEET_ENTRY entry = {};
    CopyText(&entry.Page, pages.c_str());
    entry.Type = type;
    entry.Tray = 4096;
    entry.Stat = 1;
    entry.Binding = 1;
    return entry;
}

// The default index paper: A4 tabs, five to a set.
inline INDEX_PAPER_SETTINGS DefaultTabPaper()
{
    INDEX_PAPER_SETTINGS paper = {};
    paper.TabPaperSize = 1033;
    paper.TabIndexNum = 5;
    paper.TabTopMargin = 34;
    paper.TabBottomMargin = 34;
    paper.TabIndexSpace = 10;
    return paper;
}

// Stores the entries and the index paper, and the tab text look when one is given, as the user's list 1 of the
// printer. The first job on a fresh world seeds the lists with their defaults, so a test prints once before it
// stores.
inline void StoreInsertList(HANDLE printer, const WCHAR* name, const std::vector<INTERSHEET_ENTRY>& entries,
                            const INDEX_PAPER_SETTINGS& paper, const TAB_TEXT_SETTING* pLook = nullptr)
{
    ASSERT_LE(entries.size(), kInterSheetEntryCapacity);
    LIST_SCHEMA_SET schemas = {};
    ASSERT_TRUE(LoadListSchemas(&schemas));
    SETTINGS_STORE* store = NewSettingsStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(LoadSettingsStore(store, &schemas, nullptr, name, printer));
    INTERSHEET_LIST& list = store->lpInterSheet->lpLists[0];
    list.PageListNum = static_cast<SHORT>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.lpEntries[i] = entries[i];
    *list.lpIndexPaper = paper;
    if (pLook != nullptr)
        *list.lpTabTextSetting = *pLook;
    EXPECT_TRUE(SaveSettingsStore(store, &schemas, nullptr, name));
    FreeSettingsStore(&store);
    FreeListSchemas(&schemas);
}

// The devmode of a job with the user's list 1, on A4 in the orientation and sides given.
inline std::vector<BYTE> InsertListDevmode(const WCHAR* name, SHORT orientation, SHORT duplex)
{
    SampleJobOptions options;
    options.paper = DMPAPER_A4;
    options.orientation = orientation;
    options.duplex = duplex;
    options.finishing.insertList = 1;
    return SampleJobDevmode(name, options);
}

// Prints pages of one filled rectangle each, as an application prints them, with the devmode (empty: the
// printer's own), and answers the job's bytes; empty when a call failed.
inline std::string PrintRectanglePages(const WCHAR* name, const std::vector<BYTE>& devmode, int pages)
{
    if (!devmode.empty() && devmode.size() < sizeof(DEVMODEW))
        return {};
    const auto* pdm = devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(devmode.data());
    HDC hdc = CreateDCW(nullptr, name, nullptr, pdm);
    if (hdc == nullptr)
        return {};
    DOCINFOW di = {sizeof di, u"Rectangles", nullptr, nullptr, 0};
    bool printed = StartDocW(hdc, &di) > 0;
    for (int page = 1; printed && page <= pages; ++page)
        printed = StartPage(hdc) > 0 && Rectangle(hdc, 500, 500, 1500, 1200) && EndPage(hdc) > 0;
    printed = printed && EndDoc(hdc) > 0;
    DeleteDC(hdc);
    const auto files = host::JobFiles(name);
    return printed && !files.empty() ? host::ReadJobFile(files.back()) : std::string();
}
