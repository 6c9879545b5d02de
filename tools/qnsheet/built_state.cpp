// built_state.cpp - the document sheet's working state, built in the tool.
#include "built_state.h"

#include "settings/devmode/driver_devmode.h"
#include "settings/paper/paper_queries.h"
#include "settings/strings/res_strings.h"
#include "ui/core/rules/auto_zoom.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/state/commit_settings.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/core/state/sheet_state.h"
#include "ui/core/state/sheet_writeback.h"
#include "ui/core/state/user_check.h"
#include "ui/sheet/page_table.h"

#include <cstring>

BuiltSheetState::BuiltSheetState(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                 const std::vector<std::pair<WORD, WORD>>& changes, SheetUser user)
{
    if (devmode == nullptr || cbDevmode != sizeof(DRIVER_DEVMODE))
        return;
    m_devmode = std::make_unique<DRIVER_DEVMODE>();
    std::memcpy(m_devmode.get(), devmode, sizeof(DRIVER_DEVMODE));
    m_cell = OpenResModule();
    if (m_cell == nullptr || !BuildSheetState(m_cell, &m_state, m_devmode.get(), printer) ||
        m_state == nullptr) {
        FreeUiState(&m_state);
        return;
    }
    // The labels and messages are the resource library's texts, which an open sheet holds; the papers take
    // their names from them as the sheet opens.
    InitResStrings();
    LoadPaperNames();
    // The chosen named insert list is the working list, with every list's name, as in the sheet.
    LoadInsertListNames(nullptr, m_state);
    LoadNamedInsertList(nullptr, m_state);
    BindItemValues(m_state);
    // The sheet knows who opens it before any setting is made: the dialogs that take a password let it be shown
    // in clear only to a user whose name the settings keep.
    if (user == SheetUser::LoggedOn) {
        m_state->UserTestResult = CheckUserChanged(nullptr, m_state);
        ResetOneShotSettings(nullptr, m_state);
    }
    for (const auto& [control, value] : changes) {
        const UI_ITEM* item = FindUiItem(control);
        if (item == nullptr || !ItemCarriesValue(item->wKind)) {
            m_unknown.push_back(control);
            continue;
        }
        SetItemValue(control, value);
        UpdateZoomForControl(nullptr, m_state, control);
    }
    UpdateControlRules(nullptr, m_state);
    EvaluateAllItems(m_state);
}

BuiltSheetState::~BuiltSheetState()
{
    if (m_state != nullptr) {
        BindItemValues(nullptr);
        FreeUiState(&m_state);
        TermResStrings();
    }
    CloseResModule(m_cell);
}

std::vector<BYTE> BuiltSheetState::WrittenDevmode()
{
    if (m_state == nullptr)
        return {};
    CommitSettings(m_state);
    DRIVER_DEVMODE written;
    std::memcpy(&written, m_devmode.get(), sizeof written);
    if (!UiStateToDevmode(m_state, &written, m_cell))
        return {};
    const auto* bytes = reinterpret_cast<const BYTE*>(&written);
    return std::vector<BYTE>(bytes, bytes + sizeof written);
}

