#pragma once
// custom_size_fixture.h - a built sheet whose ten user-defined sizes are named "Size 1" to "Size 10"; the sizes
// the store held are given back when the test ends, and the paper table with them.

#include "settings/paper/custom_size_entry.h"
#include "settings/params/custom_size_state.h"
#include "settings/store/settings_store.h"
#include "ui/core/conflict_message_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class CustomSizeStateTest : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        SETTINGS_STORE* store = m_state->pStore;
        ASSERT_NE(store, nullptr);
        CUSTOM_SIZE_ENTRY* block = store->lpCustomSizes;
        ASSERT_NE(block, nullptr);
        std::memcpy(m_stored, block, sizeof m_stored);
        for (UINT i = 0; i < kCustomSizeCount; ++i) {
            const std::u16string name = u"Size " + ToU16(i + 1);
            ASSERT_TRUE(SetCustomSizeName(m_state, i, name.c_str()));
        }
    }

    void TearDown() override
    {
        SETTINGS_STORE* store = m_state != nullptr ? m_state->pStore : nullptr;
        CUSTOM_SIZE_ENTRY* block = store != nullptr ? store->lpCustomSizes : nullptr;
        if (block != nullptr) {
            // The paper table is process-wide: give back the stored sizes.
            std::memcpy(block, m_stored, sizeof m_stored);
            LoadCustomPaperSizes(m_state);
        }
        ConflictMessageTest::TearDown();
    }

    // Size number n (1..10) in thousandths of an inch, shown in the unit, and the paper table told.
    void Define(UINT number, DWORD width, DWORD length, WORD unit)
    {
        ASSERT_TRUE(SetCustomSizeValue(m_state, number - 1, kCustomSizeWidthKey, width));
        ASSERT_TRUE(SetCustomSizeValue(m_state, number - 1, kCustomSizeLengthKey, length));
        ASSERT_TRUE(SetCustomSizeUnit(m_state, number - 1, unit));
        LoadCustomPaperSizes(m_state);
    }

    // The name of size index 0..9.
    std::u16string NameOf(UINT index)
    {
        WCHAR name[17] = {};
        GetCustomSizeName(m_state, index, name);
        return name;
    }

    CUSTOM_SIZE_ENTRY m_stored[kCustomSizeCount] = {};
};
