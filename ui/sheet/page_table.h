#pragma once
// page_table.h - the one place that knows every page: the dialog procedure of each tab of the sheets, and the
// hooks through which the constraint engine reaches the pages without knowing them.

#include "settings/devmode/driver_devmode.h"
#include "settings/params/ui_state.h"
#include "settings/strings/res_library.h"
#include "win/windows.h"

struct SHEET_PAGE_ROW {
    WORD    wDialogId;      // 0 ends the table
    DLGPROC pfnDlgProc;
};

// The pages of the document sheet and of the device sheet, in the order their tabs stand.
const SHEET_PAGE_ROW* GetDocumentPageRows();
const SHEET_PAGE_ROW* GetDevicePageRows();

// Hands the engine the pages' hooks: which page or sub-dialog redraws a changed setting, the previews after a
// resolve, the copies edit after a correction.
void InstallSheetPageHooks();

// A sheet's working state as the sheet builds it when it opens: the pages' hooks installed, then the state
// built from the devmode (BuildUiState).
BOOL BuildSheetState(const RES_MODULE_CELL* pCell, UI_STATE** ppState, DRIVER_DEVMODE* pdm, HANDLE hPrinter);
