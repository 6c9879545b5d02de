#pragma once
// ui_state_fixture.h - a sheet working state laid out as a property sheet lays it out: the run-time rows, the
// option lists behind the fixed part and the data block, with every pointer bound to its own area.

#include "settings/params/param_defaults.h"
#include "settings/params/param_ids.h"
#include "settings/params/ui_state.h"
#include "settings/params/ui_state_layout.h"
#include "settings/store/settings_store.h"
#include "settings/res_library_fixture.h"
#include "settings/strings/decimal_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

// The text of a WCHAR field of a packed record, which may sit at an odd address: FieldText(&state->szName).
template <std::size_t N>
std::u16string FieldText(const WCHAR (*field)[N])
{
    WCHAR copy[N + 1] = {};
    std::memcpy(copy, field, sizeof(WCHAR) * N);
    return copy;
}

// Builds a state with the given cell (null: no option lists) and a settings store, laid out as the module lays
// a sheet's state out; frees it with FreeLaidOutUiState.
inline UI_STATE* BuildTestUiState(const RES_MODULE_CELL* pCell)
{
    UI_STATE* pState = NewLaidOutUiState(pCell);
    if (pState == nullptr)
        return nullptr;
    pState->pStore = NewSettingsStore();
    if (pState->pStore == nullptr) {
        FreeLaidOutUiState(pState);
        return nullptr;
    }
    std::memcpy(pState->PrinterNameArea, u"QN-804C", sizeof u"QN-804C");
    return pState;
}

// Gives every parameter its default as a freshly built sheet has it: a feature-backed parameter its feature's
// default as working and default value, a plain field its default text.
inline void FillTestDefaults(UI_STATE* pState, const RES_MODULE_CELL* pCell)
{
    for (WORD i = 0; i < pState->wParamCount; ++i) {
        const UIPARAM_RUN_ROW row = pState->pParamRows[i];
        if (row.pfnBind == nullptr || row.wParamId == kPrinterNameParam)
            continue;   // the printer name is the sheet's own, not a default
        if (row.wFeature != kNoFeature && IsFeatureBackedKind(row.dwKind)) {
            const WORD wDefault = static_cast<WORD>(GetFeatureDefault(pCell, row.wFeature));
            SetParamValue(row.wParamId, &wDefault, sizeof wDefault, 2, pState, kParamCurrent);
            SetParamValue(row.wParamId, &wDefault, sizeof wDefault, 2, pState, kParamDefault);
            continue;
        }
        const PARAM_DEFAULT_ROW* defaults = FindParamDefault(row.wParamId);
        void* pField = nullptr;
        DWORD cbField = 0, cbBuffer = 0;
        WORD wType = 0;
        if (defaults == nullptr ||
            GetParamValue(row.wParamId, nullptr, &cbBuffer, 0, &pField, &cbField, &wType, pState, kParamCurrent) != 0)
            continue;
        if (wType == 128) {
            std::memset(pField, 0, cbField);
            std::memcpy(pField, defaults->pszDefault,
                        std::min<std::size_t>(std::char_traits<char16_t>::length(defaults->pszDefault), cbField / 2 - 1) * 2);
        } else {
            BYTE parsed[4] = {};
            ParseDecimalValue(parsed, wType, defaults->pszDefault);
            std::memcpy(pField, parsed, std::min<DWORD>(cbField, 4));
        }
    }
}

// The printer's resource library in a cell and a state laid out with it.
class UiStateTest : public ResModuleTest {
protected:
    void SetUp() override
    {
        ResModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        m_state = BuildTestUiState(m_cell);
        ASSERT_NE(m_state, nullptr);
    }

    void TearDown() override
    {
        FreeLaidOutUiState(m_state);
        ResModuleTest::TearDown();
    }

    UI_STATE* m_state = nullptr;
};
