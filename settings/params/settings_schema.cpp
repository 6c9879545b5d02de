// settings_schema.cpp - loading and linking the run-time tables of a sheet's settings model.
#include "settings/params/settings_schema.h"

#include "settings/base/global_memory.h"
#include "settings/params/ui_state_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

template <typename Row, typename Field>
void SetField(Row* pRow, std::size_t offset, Field value)
{
    std::memcpy(reinterpret_cast<BYTE*>(pRow) + offset, &value, sizeof value);
}

// The first row holding each id of a table walked up to and including its end row, found by binary search:
// the tables are a few hundred rows and every row of one table looks up a row of another. Entries are
// (id << 16 | row), ascending, so the lowest entry at or above id << 16 names the first row holding id.
// Rows of id 0 are left out: they link nothing.
class FirstRowById {
public:
    template <typename Row, typename IdOf>
    FirstRowById(const Row* pRows, WORD wEndRow, IdOf idOf)
    {
        if (pRows == nullptr)
            return;
        m_entries.reserve(DWORD(wEndRow) + 1);
        for (DWORD i = 0; i <= wEndRow; ++i)
            if (const WORD wId = idOf(pRows[i]); wId != 0)
                m_entries.push_back(DWORD(wId) << 16 | i);
        std::sort(m_entries.begin(), m_entries.end());
    }

    // The first row holding wId; kNoLink when none does or wId is 0.
    WORD Find(WORD wId) const
    {
        const auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), DWORD(wId) << 16);
        if (wId == 0 || entry == m_entries.end() || *entry >> 16 != wId)
            return kNoLink;
        return static_cast<WORD>(*entry);
    }

private:
    std::vector<DWORD> m_entries;
};

}  // namespace

void LinkSettingsSchema(UIPARAM_RUN_ROW* pParamRows, WORD wParamCount, LIST_SCHEMA_SET* pSchemas,
                        SETTINGS_KEY_RUN_ROW* pKeyRows, WORD wKeyCount)
{
    if (pParamRows == nullptr || pKeyRows == nullptr)
        return;
    LIST_SCHEMA_RUN_ROW* pSchemaRows = pSchemas != nullptr ? pSchemas->lpRows : nullptr;
    const WORD wSchemaCount = pSchemaRows != nullptr ? pSchemas->wRowCount : 0;

    // Linking writes no id, so each index stays true while the rows are linked.
    const FirstRowById schemaByItem(pSchemaRows, wSchemaCount,
                                    [](const LIST_SCHEMA_RUN_ROW& row) { return WORD(row.row.wItem); });
    const FirstRowById keyById(pKeyRows, wKeyCount,
                               [](const SETTINGS_KEY_RUN_ROW& row) { return WORD(row.key.wKeyId); });
    const FirstRowById paramBySubId(pParamRows, wParamCount,
                                    [](const UIPARAM_RUN_ROW& row) { return WORD(row.wSubId); });
    const FirstRowById paramByKeyId(pParamRows, wParamCount,
                                    [](const UIPARAM_RUN_ROW& row) { return WORD(row.wKeyId); });

    for (WORD i = 0; i <= wParamCount; ++i) {
        SetField(&pParamRows[i], offsetof(UIPARAM_RUN_ROW, wOwnIndex), i);
        SetField(&pParamRows[i], offsetof(UIPARAM_RUN_ROW, wSchemaRow), schemaByItem.Find(pParamRows[i].wSubId));
        SetField(&pParamRows[i], offsetof(UIPARAM_RUN_ROW, wKeyRow), keyById.Find(pParamRows[i].wKeyId));
    }
    for (WORD s = 0; pSchemaRows != nullptr && s <= wSchemaCount; ++s) {
        SetField(&pSchemaRows[s], offsetof(LIST_SCHEMA_RUN_ROW, wOwnIndex), s);
        const WORD wParamRow = paramBySubId.Find(pSchemaRows[s].row.wItem);
        SetField(&pSchemaRows[s], offsetof(LIST_SCHEMA_RUN_ROW, wParamRow), wParamRow);
        SetField(&pSchemaRows[s], offsetof(LIST_SCHEMA_RUN_ROW, wKeyRow),
                 wParamRow != kNoLink ? WORD(pParamRows[wParamRow].wKeyRow) : kNoLink);
    }
    for (WORD k = 0; k <= wKeyCount; ++k) {
        SetField(&pKeyRows[k], offsetof(SETTINGS_KEY_RUN_ROW, wOwnIndex), k);
        const WORD wParamRow = paramByKeyId.Find(pKeyRows[k].key.wKeyId);
        SetField(&pKeyRows[k], offsetof(SETTINGS_KEY_RUN_ROW, wParamRow), wParamRow);
        SetField(&pKeyRows[k], offsetof(SETTINGS_KEY_RUN_ROW, wSchemaRow),
                 wParamRow != kNoLink ? WORD(pParamRows[wParamRow].wSchemaRow) : kNoLink);
    }
}

BOOL LoadSettingsSchema(UIPARAM_RUN_ROW** ppParamRows, WORD* pwParamCount, LIST_SCHEMA_SET* pSchemas,
                        SETTINGS_KEY_RUN_ROW** ppKeyRows, WORD* pwKeyCount)
{
    if (ppParamRows == nullptr || pwParamCount == nullptr || pSchemas == nullptr || ppKeyRows == nullptr ||
        pwKeyCount == nullptr)
        return FALSE;
    *ppParamRows = LoadUiParamRows();
    const BOOL schemas = LoadListSchemas(pSchemas);
    *ppKeyRows = LoadSettingsKeyRows();
    if (*ppParamRows == nullptr || !schemas || *ppKeyRows == nullptr) {
        FreeSettingsSchema(ppParamRows, pSchemas, ppKeyRows);
        *pwParamCount = 0;
        *pwKeyCount = 0;
        return FALSE;
    }
    *pwParamCount = CountUiParams();
    *pwKeyCount = CountSettingsKeys();
    LinkSettingsSchema(*ppParamRows, *pwParamCount, pSchemas, *ppKeyRows, *pwKeyCount);
    return TRUE;
}

void FreeSettingsSchema(UIPARAM_RUN_ROW** ppParamRows, LIST_SCHEMA_SET* pSchemas, SETTINGS_KEY_RUN_ROW** ppKeyRows)
{
    if (ppParamRows != nullptr) {
        FreeLockedBlock(*ppParamRows);
        *ppParamRows = nullptr;
    }
    FreeListSchemas(pSchemas);
    if (ppKeyRows != nullptr) {
        FreeLockedBlock(*ppKeyRows);
        *ppKeyRows = nullptr;
    }
}
