// settings_schema_test.cpp - the links between parameters and settings-file keys.
#include "settings/params/settings_schema.h"

#include "settings/base/global_memory.h"
#include "settings/params/ui_state_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Loads the real tables and checks that keys, parameters and list schema rows point at each other
// consistently.
TEST(LinkSettingsSchema, LinksEveryStoredKeyToItsParameterAndBack)
{
    UIPARAM_RUN_ROW* pParams = nullptr;
    SETTINGS_KEY_RUN_ROW* pKeys = nullptr;
    LIST_SCHEMA_SET schemas = {};
    WORD wParams = 0, wKeys = 0;
    ASSERT_TRUE(LoadSettingsSchema(&pParams, &wParams, &schemas, &pKeys, &wKeys));

    // Every key row but the section rows and "FileName" (which no list field backs) has its parameter.
    WORD linked = 0;
    for (WORD k = 0; k < wKeys; ++k) {
        const SETTINGS_KEY_RUN_ROW key = pKeys[k];
        const std::u16string name(key.key.szKey);
        // Each row records its own position in the table.
        EXPECT_EQ(key.wOwnIndex, k);
        if (key.wParamRow == kNoLink) {
            EXPECT_TRUE(name.empty() || name == u"FileName") << "key id " << key.key.wKeyId;
            continue;
        }
        ++linked;
        ASSERT_LT(key.wParamRow, wParams);
        const UIPARAM_RUN_ROW param = pParams[key.wParamRow];
        EXPECT_EQ(param.wKeyId, key.key.wKeyId);
        EXPECT_EQ(param.wKeyRow, k) << "key id " << key.key.wKeyId << " links back";
    }
    // Exact count of keys that have a parameter; a row added to or dropped from the tables shows
    // up here.
    EXPECT_EQ(linked, 268);
    for (WORD i = 0; i < wParams; ++i) {
        const UIPARAM_RUN_ROW param = pParams[i];
        if (param.wKeyId == 0) {
            EXPECT_EQ(param.wKeyRow, kNoLink) << "parameter " << param.wParamId;
        }
    }
    // The key table holds one row past wKeys, an end row, which must stay unlinked.
    const SETTINGS_KEY_RUN_ROW end = pKeys[wKeys];
    EXPECT_EQ(end.wParamRow, kNoLink) << "the end row links nothing";

    // Counted keys mark their count key as a parent.
    WORD parents = 0;
    for (WORD k = 0; k < wKeys; ++k)
        parents += SETTINGS_KEY_RUN_ROW(pKeys[k]).dwParent != 0;
    EXPECT_EQ(parents, 3) << "ISListNum, FormListNum, WMarkListNum";

    // Every unbound parameter names a field of an enabled group's schema, and that row names it back.
    for (WORD i = 0; i < wParams; ++i) {
        const UIPARAM_RUN_ROW param = pParams[i];
        // Only parameters with a sub id and a schema row are checked.
        if (param.wSubId == 0 || param.wSchemaRow == kNoLink)
            continue;
        const LIST_SCHEMA_RUN_ROW row = schemas.lpRows[param.wSchemaRow];
        EXPECT_EQ(row.row.wItem, param.wSubId);
        EXPECT_EQ(row.wParamRow, i) << "item " << row.row.wItem;
        EXPECT_EQ(row.wKeyRow, param.wKeyRow) << "item " << row.row.wItem;
    }
    FreeSettingsSchema(&pParams, &schemas, &pKeys);
    EXPECT_EQ(pParams, nullptr);
    EXPECT_EQ(pKeys, nullptr);
}

// Hand-made tables, each given with its end row last: the links take the first row of an id, walk the end
// rows too, and never join rows by an id of 0.
TEST(LinkSettingsSchema, LinksTheFirstRowOfEachIdBothWays)
{
    // Each vector gives one entry per row with the end row last, and the counts passed to
    // LinkSettingsSchema leave that end row out. In the first case parameters 1 and 2 (sub id 7)
    // both link schema row 1, and schema rows 0 and 2 (item 9) both link parameter 3. Key 21 links
    // key row 1, never row 2, and parameter 4, the end row, still links key row 4 through id 23.
    // Id 0 links nothing.
    constexpr WORD N = kNoLink;
    struct Case {
        const char* what;
        std::vector<WORD> paramSubIds, paramKeyIds;   // one entry per parameter row, end row included
        bool withSchemas;
        std::vector<WORD> schemaItems;
        std::vector<WORD> keyIds;
        std::vector<WORD> paramSchemaRows, paramKeyRows;   // expected links
        std::vector<WORD> schemaParamRows, schemaKeyRows;
        std::vector<WORD> keyParamRows, keySchemaRows;
    };
    const Case cases[] = {
        {"duplicates, zero ids and an end row holding a key id",
         {0, 7, 7, 9, 0}, {0, 21, 22, 21, 23},
         true, {9, 7, 9, 0},
         {22, 21, 21, 0, 23},
         {N, 1, 1, 0, N}, {N, 1, 0, 1, 4},
         {3, 1, 3, N}, {1, 1, 1, N},
         {2, 1, 1, N, 4}, {1, 1, 1, N, N}},
        {"without a schema set",
         {5, 0}, {1, 0},
         false, {},
         {1, 0},
         {N, N}, {0, N},
         {}, {},
         {0, N}, {N, N}},
        {"an empty schema set whose end row holds an item",
         {0, 5, 0}, {0, 0, 0},
         true, {5},
         {0},
         {N, 0, N}, {N, N, N},
         {1}, {N},
         {N}, {N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UIPARAM_RUN_ROW> params(c.paramSubIds.size());
        for (std::size_t i = 0; i < params.size(); ++i) {
            params[i].wSubId = c.paramSubIds[i];
            params[i].wKeyId = c.paramKeyIds[i];
        }
        std::vector<LIST_SCHEMA_RUN_ROW> schemaRows(c.schemaItems.size());
        for (std::size_t s = 0; s < schemaRows.size(); ++s)
            schemaRows[s].row.wItem = c.schemaItems[s];
        LIST_SCHEMA_SET schemas = {};
        schemas.lpRows = schemaRows.data();
        // wRowCount counts the rows before the end row, so the third case's set is empty, yet its
        // end row with item 5 still links parameter 1.
        schemas.wRowCount = static_cast<WORD>(schemaRows.size() - 1);
        std::vector<SETTINGS_KEY_RUN_ROW> keys(c.keyIds.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            keys[k].key.wKeyId = c.keyIds[k];

        // A null schema set leaves every schema link at kNoLink, while parameter and key links are
        // still made.
        LinkSettingsSchema(params.data(), static_cast<WORD>(params.size() - 1), c.withSchemas ? &schemas : nullptr,
                           keys.data(), static_cast<WORD>(keys.size() - 1));

        std::vector<WORD> paramSchemaRows, paramKeyRows, schemaParamRows, schemaKeyRows, keyParamRows, keySchemaRows;
        for (std::size_t i = 0; i < params.size(); ++i) {
            const UIPARAM_RUN_ROW param = params[i];
            // Every end row gets its own index too, showing that the link walk covers it.
            EXPECT_EQ(param.wOwnIndex, i);
            paramSchemaRows.push_back(param.wSchemaRow);
            paramKeyRows.push_back(param.wKeyRow);
        }
        for (std::size_t s = 0; c.withSchemas && s < schemaRows.size(); ++s) {
            const LIST_SCHEMA_RUN_ROW row = schemaRows[s];
            EXPECT_EQ(row.wOwnIndex, s);
            schemaParamRows.push_back(row.wParamRow);
            schemaKeyRows.push_back(row.wKeyRow);
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const SETTINGS_KEY_RUN_ROW key = keys[k];
            EXPECT_EQ(key.wOwnIndex, k);
            keyParamRows.push_back(key.wParamRow);
            keySchemaRows.push_back(key.wSchemaRow);
        }
        EXPECT_EQ(paramSchemaRows, c.paramSchemaRows);
        EXPECT_EQ(paramKeyRows, c.paramKeyRows);
        EXPECT_EQ(schemaParamRows, c.schemaParamRows);
        EXPECT_EQ(schemaKeyRows, c.schemaKeyRows);
        EXPECT_EQ(keyParamRows, c.keyParamRows);
        EXPECT_EQ(keySchemaRows, c.keySchemaRows);
    }
}
