#pragma once
// custom_size.h - the services of the user-defined paper sizes that the custom-size dialog, the setup page and
// the recall of stored settings share: typed sizes and their key filter, the checks of a size and its name, the
// sizes' names as lists show them, whether the sizes may be changed, and the warning when the chosen size does
// not fit the paper source (the fit itself is the engine's: custom_size_fit.h).

#include "settings/params/ui_state.h"
#include "ui/core/rules/custom_size_fit.h"
#include "win/windows.h"

// ---- Typed sizes

// The text of a width or length edit in thousandths: the digits before the first '.' are the whole part
// (leading non-digits are skipped; it ends at the first non-digit after a digit), up to five digits after that
// '.' the fraction, rounded half up to thousandths ("12.3456" gives 12346). Reads at most 32 characters: a text
// that does not end within them gives 0. A number beyond 32 bits stays at 0xFFFFFFFF, so that it still
// compares above any limit. A null text gives 0.
DWORD ParseDecimalThousandths(LPCWSTR pszText);

// Whether a digit may be typed at caret in an inch size's text: always before the '.', after it only while
// fewer than three digits follow the '.' among the first ten characters.
BOOL IsDecimalKeyAllowed(LPCWSTR pszText, UINT caret);

// The key filter of the width and length edits: whether key may be typed into pszText (at most 29 characters
// are read) with the selection [selStart, selEnd) in the working unit. Copy, paste, cut and undo always pass.
// Refused: a printable key while the text is longer than GetSizeEditLimit(unit) and nothing is selected; '0'
// after a leading '0'; '0' or '.' at the start; any key, backspace included, right after a letter of the unit
// ("mm", "inch"); in millimetres any printable key but a digit; in inches any printable key but a digit or
// '.', a second '.', and a digit refused by IsDecimalKeyAllowed.
BOOL IsSizeKeyAllowed(WORD unit, LPCWSTR pszText, UINT selStart, UINT selEnd, WCHAR key);

// The working value of a typed size: the parsed thousandths in the working unit (whole millimetres for unit 1,
// else thousandths of an inch), compared whole with the maximum before it is narrowed to 16 bits. Above the
// maximum it becomes the maximum and the answer is TRUE (the edit is to show it); else FALSE. The minimum is
// left to the checks.
BOOL FitTypedSize(WORD unit, DWORD thousandths, WORD wMaximum, WORD* pwValue);

// ---- Checks

// The text of the message for a width or length outside its range: kIdsCustomSizeOutsideTray when the current
// tray can feed a user-defined size and at least two trays can (SelectFirstAvailableTray), else
// kIdsCustomSizeOutsideRange.
UINT GetSizeRangeMessage(HWND hDlg, UI_STATE* pState);

// The name check of size index 0..9 as the state holds it: 0 when it passes, kIdsCustomSizeNameEmpty for an
// empty (or unreadable) name, kIdsCustomSizeNameTaken when another of the ten sizes bears the same name (case
// counts).
UINT CheckCustomSizeName(const UI_STATE* pState, UINT index);

// ---- Names and rights

// Modes of FormatCustomSizeName.
constexpr UINT kCustomNameOnly = 1;        // the name alone
constexpr UINT kCustomNameWithSize = 2;    // "name(210 x 297mm)", "name(8.267 x 11.692inch)"
constexpr UINT kCustomNameNothing = 3;     // nothing written
// The room mode 2 needs: the longest name and two dimensions of ten digits.
constexpr UINT kCustomNameWithSizeChars = 55;

// Writes size number 1..10 (not an index) into pszOut (cchOut characters, always terminated) in the mode;
// without a name only the size in brackets. 1 when done; 0, writing nothing, for a number outside 1..10, no
// output or cchOut 0, cchOut below 55 in mode 2, an unknown mode, or a state without its sizes (mode 3 needs
// none and writes nothing).
BOOL FormatCustomSizeName(const UI_STATE* pState, UINT number, LPWSTR pszOut, UINT cchOut, UINT mode);

// Whether the printer's data may be written on this handle: writes the value "DUMMY" (REG_DWORD 0) and, when
// that succeeds, deletes it again. FALSE without a handle or when the write fails.
BOOL CanWritePrinterData(HANDLE hPrinter);

// Whether the sheet may change the user-defined sizes: not while the host flag locks them, nor when the printer
// data cannot be written on the sheet's handle. FALSE for a null state. The may-edit flag is not asked: a sheet
// that may not edit disables all its controls of its own.
BOOL CanChangeCustomSizes(const UI_STATE* pState);

// When the effective paper is a user-defined size outside its source's range: beeps and shows why, with the
// paper's name, the source's name, the size and the ranges (caption kIdsCustomSizeSourceCaption). TRUE when
// the warning was shown; FALSE when the size fits, or the text could not be had.
BOOL WarnCustomSizeOutOfRange(HWND hDlg, const UI_STATE* pState);
