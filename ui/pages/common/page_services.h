#pragma once
// page_services.h - what the property pages and their dialogs use of the interface core, in one place: the
// sheet's working state and its settings by control id, the control rules, the constraint engine and its
// services, the commit, the help and the page utilities.

#include "settings/params/ui_state.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/rules/change_dispatch.h"
#include "ui/core/state/commit_settings.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/driver_help.h"
#include "ui/core/host_system.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/core/rules/conflict_report.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/saved_values.h"
#include "ui/core/rules/copies_check.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/core/state/stored_files.h"
#include "win/windows.h"

// Keeps what a recall brings back besides the basic settings: the applied value of each recall option takes
// its current value. Called by every page's apply.
void KeepRecallOptions(UI_STATE* pState);
