#pragma once
// summary_tables.h - the settings summary's tables: the rows of each tab and the separator texts.

#include "ui/library/settings_summary.h"

// One separator text, for the systems of one class (0: every system).
struct SUMMARY_SEPARATOR_ROW {
    DWORD dwOsClass;                // 0xFFFFFFFF ends the table
    WORD  wIndex;
    WCHAR szText[65];
};

// The rows of tab 0..6, ended by a row of kind 0; null for another tab.
const SUMMARY_ROW* GetSummaryTable(UINT tab);
// The first separator row of that index for the class (or for every system); the terminator, whose text is
// empty, when none.
const SUMMARY_SEPARATOR_ROW* FindSummarySeparator(DWORD dwOsClass, WORD wIndex);
