#pragma once
// pattern_page.h - the driver page in miniature of TESTSHT.DLL, on which the tests run the property page
// pattern: its controls are settings of the driver's pages (copies 103, original size 111, two-sided 132,
// orientation 106/107), so the driver's item table and rules apply to them. Kept apart from test_sheet.h,
// whose own control ids are other numbers under the same names.

#include "win/windef.h"

constexpr UINT kPatternPage = 300;
constexpr UINT kPatternDialog = 310;    // OK and Cancel, opened from the page
constexpr int kIdPatternUpDown = 104;   // the up-down of the copies edit
constexpr int kIdPatternPending = 154;  // the invisible button drawn first
constexpr int kIdPatternLibrary = 170;
constexpr int kIdPatternPreview = 166;
