#pragma once
// settings_summary.h - the seven-tab text summary of one set of settings that the library dialogs show beside
// their pictures. Each tab is a table of rows, one setting each, written as the setting's on/off text, option
// name or number after its label, or by a generator that writes a group of lines; a row is left out when the
// control rules of the summarised state disable its setting, so the summary lists what the pages would offer.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// The summary text: one block of this many characters, its last kept for the terminator.
constexpr UINT kSummaryTextChars = 32768;
// The seven tabs: setup, covers and inserts, finishing, forms, watermark, image, fonts and options.
constexpr UINT kSummaryTabCount = 7;
constexpr UINT kSummaryOptionsTab = 6;

// A generator: writes its lines at the position and returns the new position (the position unchanged when it
// wrote nothing).
using SUMMARY_GENERATOR = UINT (*)(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);

// Row kinds.
constexpr SHORT kSummaryEnd = 0;
constexpr SHORT kSummaryOnOff = 1;
constexpr SHORT kSummaryListName = 2;
constexpr SHORT kSummaryRadioName = 3;
constexpr SHORT kSummaryNumber = 4;
constexpr SHORT kSummaryGenerated = 5;

struct SUMMARY_ROW {
    SHORT   sKind;
    WORD    wItem;                  // the control id of the setting
    LPCWSTR pszPrefix;              // begins the line, then the item's label; null: the line goes on, unlabelled
    WORD    wSeparator;             // after the label (GetSummarySeparator); 0 none
    WORD    wReserved;
    LPCWSTR pszFormat;              // the value's format
    SUMMARY_GENERATOR pfnGenerate;  // kind 5 only; null: the row writes nothing
};

// Inserts the seven tabs into the tab control and shows the selected tab's text; FALSE (the tab control
// destroyed) when a tab cannot be inserted.
BOOL InitSettingsSummary(HWND hDlg, WORD wTabControl, UI_STATE* pState);
// Builds one tab's text and puts it into the edit that goes with the tab control; FALSE when the text block
// cannot be had (nothing shown).
BOOL ShowSummaryTab(HWND hDlg, WORD wTabControl, UI_STATE* pState, int tab);
// Shows the selected tab again; FALSE, changing nothing, without a state.
BOOL RefreshSettingsSummary(HWND hDlg, WORD wTabControl, UI_STATE* pState);
// With a state, its custom sizes go into the paper table and the pictures 166 and 167 are drawn anew; without
// one, both are drawn empty. TRUE when a state was given.
BOOL RefreshSummaryPictures(HWND hDlg, UI_STATE* pState);
// Whether the fonts and options tab is selected: the preview then shows the machine.
BOOL IsSummaryOptionsTabSelected(HWND hDlg, WORD wTabControl);

// Writes tab 0..6's text from the start of the block (an empty text for another tab). The control rules are
// worked out for the summarised state and put back afterwards, and the item table is bound back to the state
// it was bound to, so the open sheet sees nothing of it.
BOOL BuildSummaryText(WCHAR* pText, UI_STATE* pState, UINT tab);
// Writes the rows of one table at the start of the block.
BOOL RenderSummaryTable(WCHAR* pText, UI_STATE* pState, const SUMMARY_ROW* pTable);

// The standard rows' values. FALSE, writing nothing, when the item has no value (or its option no name).
BOOL GetOnOffText(WORD wItem, LPWSTR pszOut, UINT cchOut);
BOOL GetItemOptionText(WORD wItem, LPWSTR pszOut, UINT cchOut);
BOOL GetItemNumber(WORD wItem, SHORT* pValue);
// A row's line format into 256 characters: prefix, label and separator (each kept as text: a "%" in them
// stays a "%"), then the value's format.
void BuildSummaryLineFormat(const SUMMARY_ROW* pTable, UINT row, WCHAR (&out)[256]);
// The separator text of an index for this system; empty when none.
LPCWSTR GetSummarySeparator(WORD wIndex);
// Appends a text at the position, cut where the block ends; the new position.
UINT AppendSummaryText(WCHAR* pText, UINT position, LPCWSTR pszPiece);
