#pragma once
// setup_lists.h - the setup page's combo boxes: one filler per list, each the pattern's filler with the page's
// own rules (the papers' hiding rules and custom-size names, the paper type's single entry while it cannot be
// chosen, the picture lists and the page order's rules), and the refresh of the lists the page keeps without
// showing them.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// The value of the original-size and output-paper entry that asks for a custom size.
constexpr WORD kCustomSizeEntry = 0x200;
// The output paper "same size as the original".
constexpr WORD kSameAsOriginalPaper = 257;

void FillOriginalSizeCombo(HWND hDlg);       // 111
void FillOutputPaperCombo(HWND hDlg);        // 114
void FillPaperTrayCombo(HWND hDlg);          // 120
void FillPaperTypeCombo(HWND hDlg);          // 122
void FillNupCombo(HWND hDlg);                // 125
void FillPageOrderCombo(HWND hDlg);          // 127
void FillBorderCombo(HWND hDlg);             // 129
void FillStapleCombo(HWND hDlg);             // 131
void FillDuplexCombo(HWND hDlg);             // 133
void FillPunchCombo(HWND hDlg);              // 137
void FillOutputTrayCombo(HWND hDlg);         // 139
void FillOutputModeCombo(HWND hDlg);         // 141
void FillBindingMarginCombo(HWND hDlg);      // 156

// Re-evaluates a list the page keeps without a control (lpBooklet2 135, lpEngBooklet 160, lpCenterFinish 162,
// lpOutputMethod 172): a current value that became prohibited falls back to the list's default. Nothing for a
// list the state does not have.
void RefreshUnshownList(UI_STATE* pState, WORD wControl);

// Whether the original-size list leaves the paper out whatever the rules say: a rotated paper, a paper with bit
// 0x2000, or with bit 0x400 but not 0x1000.
BOOL IsHiddenOriginalSize(WORD wPaper);

// Whether the page-order list hides its option at index wIndex for the pages per sheet and orientation: with 2
// pages (or 1) the first four show two by orientation (0 and 1 portrait, 2 and 3 landscape) and none after
// them; with more pages only those from index 4 on show.
BOOL IsHiddenPageOrder(WORD wIndex, WORD wLayout, WORD wOrientation);
// The value the page-order list takes when its current value is not shown: the list's default with 2 pages
// per sheet (or 1), else 3.
WORD GetPageOrderFallback(WORD wLayout, WORD wDefault);
