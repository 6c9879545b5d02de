// page_table_test.cpp - the sheet's table: each changed setting reaches the page or dialog that owns it.
#include "ui/sheet/page_table.h"

#include "ui/core/rules/change_dispatch.h"
#include "ui/core/rules/item_queries.h"
#include "ui/pages/common/binding_margin_dialog.h"
#include "ui/pages/common/interleaf_dialog.h"
#include "ui/pages/covers/cover_insert_dialog.h"
#include "ui/pages/covers/cover_page.h"
#include "ui/pages/covers/insert_defaults_dialog.h"
#include "ui/pages/covers/insert_sheet_dialog.h"
#include "ui/pages/covers/tab_text_dialog.h"
#include "ui/pages/device/options_page.h"
#include "ui/pages/finishing/finishing_page.h"
#include "ui/pages/forms/form_page.h"
#include "ui/pages/image/image_page.h"
#include "ui/pages/setup/setup_page.h"
#include "ui/pages/watermark/watermark_page.h"

#include <gtest/gtest.h>

TEST(SheetPageTable, TheOwningPageSelectsTheHandler)
{
    InitUiTables();
    InstallSheetPageHooks();
    struct Case { WORD control; ITEM_CHANGED_HANDLER handler; };
    const Case cases[] = {
        {103, SetupPageOnItemChanged},      {163, SetupPageOnItemChanged},   // the view radios are page 100's
        {201, CoverPageOnItemChanged},      {301, FinishingPageOnItemChanged},
        {303, FinishingPageOnItemChanged},  // shares its list with 125 of page 100, but page 300 owns it
        {401, FormPageOnItemChanged},       {501, WatermarkPageOnItemChanged},
        {630, ImagePageOnItemChanged},      {804, OptionsPageOnItemChanged},
        {2024, OhpInterleafOnItemChanged},  {2304, BindingMarginOnItemChanged},
        {2405, InsertSheetOnItemChanged},   {2434, InsertDefaultsOnItemChanged},
        {2453, TabTextOnItemChanged},       {2802, CoverInsertOnItemChanged},
        {701, nullptr},                     // the font page is not dispatched
        {711, nullptr},
        {9999, nullptr},                    // not an item
        {134, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetItemChangedHandler(c.control), c.handler) << "control " << c.control;
    ItemChanged(nullptr, 701, 1);   // nothing to call
    ItemChanged(nullptr, 9999, 1);
}
