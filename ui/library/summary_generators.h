#pragma once
// summary_generators.h - the summary's generators: each writes the lines of one group of settings where a line
// of label and value is not enough (paper sizes with their dimensions, settings whose details show only while
// they are on, page lists, the insert-sheet lists, the form list and the watermark). A generator has the form
// of SUMMARY_GENERATOR: it writes at the position and returns the new one, and writes nothing (the position
// unchanged) without a text or state or when its scratch line cannot be had. The state is untrusted: a list
// number or index outside its list writes no lines of that list's entries, and every text read from a list
// is bounded by its field.

#include "ui/library/settings_summary.h"

// The setup tab.
UINT SummarizeOrientation(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeOriginalSize(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeOutputPaper(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizePaperType(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeSimpleFinishing(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
// The setup tab (item 155) and the finishing tab (item 342): the row's item says whether the margin is on.
UINT SummarizeBindingMargin(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeCustomSizes(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
// The covers tab.
UINT SummarizeFrontCover(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeBackCover(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeCoverPaperType(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeCoverInsert(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeInsertSheets(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
// The finishing tab.
UINT SummarizeNup(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeDuplex(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeChapters(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeStaple(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizePunch(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeImageShift(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
// The forms and watermark tabs.
UINT SummarizeFormOptions(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeFormList(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeWatermark(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
// The image and fonts tabs.
UINT SummarizeDitherPattern(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeDensity(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeSmoothing(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);
UINT SummarizeFonts(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem);

// The insert-sheet parts, each only while the insert-sheet lists are a function of this build and the state's
// store holds them. List numbers run from 1 to 10.
UINT SummarizeInsertListName(WCHAR* pText, UINT position, UI_STATE* pState, UINT list);
UINT SummarizeInsertLists(WCHAR* pText, UINT position, UI_STATE* pState);
UINT SummarizeInsertListEntries(WCHAR* pText, UINT position, UI_STATE* pState, UINT list);

// Modes of FormatCustomSizeLine.
constexpr UINT kCustomSizeListLine = 1;       // a line of its own: "\r\n  name\t(210 x 297mm)"
constexpr UINT kCustomSizeAfterOriginal = 2;  // after the original size's label: "name (210 x 297mm)"
constexpr UINT kCustomSizeAfterOutput = 3;    // the same after the output paper's label
// Writes one user-defined size (only for the ten custom paper ids) with its name and its dimensions in its
// display unit: whole millimetres rounded up, or inches with three decimals. Any other mode or paper id writes
// nothing. Returns the new position.
UINT FormatCustomSizeLine(WCHAR* pText, UI_STATE* pState, UINT position, WORD wPaperId, UINT mode);
