// page_table.cpp - the sheets' pages and the pages' hooks the engine calls.
#include "ui/sheet/page_table.h"

#include "ui/core/control_ids.h"
#include "ui/core/rules/change_dispatch.h"
#include "ui/core/state/sheet_state.h"
#include "ui/pages/common/binding_margin_dialog.h"
#include "ui/pages/common/interleaf_dialog.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/covers/cover_insert_dialog.h"
#include "ui/pages/covers/cover_page.h"
#include "ui/pages/covers/insert_defaults_dialog.h"
#include "ui/pages/covers/insert_sheet_dialog.h"
#include "ui/pages/covers/tab_text_dialog.h"
#include "ui/pages/device/options_page.h"
#include "ui/pages/finishing/finishing_page.h"
#include "ui/pages/fonts/font_page.h"
#include "ui/pages/forms/form_page.h"
#include "ui/pages/image/image_page.h"
#include "ui/pages/setup/setup_checks.h"
#include "ui/pages/setup/setup_page.h"
#include "ui/pages/version/version_page.h"
#include "ui/pages/watermark/watermark_page.h"
#include "ui/sheet/property_sheets.h"

#include <iterator>

namespace {

constexpr SHEET_PAGE_ROW kDocumentPages[] = {
    { kSetupPage,         SetupPageDlgProc },
    { kCoversPage,        CoverPageDlgProc },
    { kFinishingPage,     FinishingPageDlgProc },
    { kFormOverlayPage,   FormPageDlgProc },
    { kWatermarkPage,     WatermarkPageDlgProc },
    { kImagePage,         ImagePageDlgProc },
    { kFontsPage,         FontPageDlgProc },
    { kVersionPage,       VersionPageDlgProc },
    { 0,                  nullptr },                  // terminator
};
constexpr SHEET_PAGE_ROW kDevicePages[] = {
    { kDeviceOptionsPage, OptionsPageDlgProc },
    { 0,                  nullptr },                  // terminator
};
static_assert(std::size(kDocumentPages) == kDocumentPageCount + 1 && kDocumentPages[kDocumentPageCount].wDialogId == 0);
static_assert(std::size(kDevicePages) == kDevicePageCount + 1 && kDevicePages[kDevicePageCount].wDialogId == 0);

// Page 700 (fonts) has no handler: its settings are redrawn by the page itself.
constexpr PAGE_CHANGE_ROW kPageChangeRows[] = {
    { kSetupPage,            SetupPageOnItemChanged      },
    { kCoversPage,           CoverPageOnItemChanged      },
    { kFinishingPage,        FinishingPageOnItemChanged  },
    { kFormOverlayPage,      FormPageOnItemChanged       },
    { kWatermarkPage,        WatermarkPageOnItemChanged  },
    { kImagePage,            ImagePageOnItemChanged      },
    { kDeviceOptionsPage,    OptionsPageOnItemChanged    },
    { kInterleafDialog,      OhpInterleafOnItemChanged   },
    { kBindingMarginDialog,  BindingMarginOnItemChanged  },
    { kInsertSheetDialog,    InsertSheetOnItemChanged    },
    { kInsertDefaultsDialog, InsertDefaultsOnItemChanged },
    { kTabTextDialog,        TabTextOnItemChanged        },
    { kCoverInsertDialog,    CoverInsertOnItemChanged    },
    { 0,                     nullptr                     },   // terminator
};
static_assert(kPageChangeRows[std::size(kPageChangeRows) - 1].wPage == 0, "terminator must be last");

constexpr PAGE_HOOKS kPageHooks = {
    kPageChangeRows,
    RefreshPreviewControls,
    ShowSetupCorrectedCopies,
};

} // namespace

const SHEET_PAGE_ROW* GetDocumentPageRows()
{
    return kDocumentPages;
}

const SHEET_PAGE_ROW* GetDevicePageRows()
{
    return kDevicePages;
}

void InstallSheetPageHooks()
{
    InstallPageHooks(&kPageHooks);
}

BOOL BuildSheetState(const RES_MODULE_CELL* pCell, UI_STATE** ppState, DRIVER_DEVMODE* pdm, HANDLE hPrinter)
{
    InstallSheetPageHooks();
    return BuildUiState(pCell, ppState, pdm, nullptr, hPrinter);
}
