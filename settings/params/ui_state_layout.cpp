// ui_state_layout.cpp - the run-time rows, the layout of the option lists and data areas, and access by id.
#include "settings/params/ui_state_layout.h"

#include "settings/base/global_memory.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/feature_query.h"
#include "settings/paper/option_values.h"
#include "settings/params/param_ids.h"
#include "settings/params/typed_value.h"
#include "settings/params/ui_state.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/settings_store.h"

#include <cstring>

namespace {

// Parameters with a data-block area.
constexpr WORD kSpecialParams[] = { 100, 138, 184, 185, 186, 204, 205, 206, 207, 208, 209, 214, 215, 216, 233 };

}  // namespace

// Allocates one row more than the parameter table holds, so the run-time rows end with an all-zero
// row; with 3 parameters, rows 0 to 2 are copies and row 3 is zero.
UIPARAM_RUN_ROW* LoadUiParamRows()
{
    const WORD wCount = CountUiParams();
    auto* pRows = static_cast<UIPARAM_RUN_ROW*>(AllocLockedBlock((wCount + 1) * sizeof(UIPARAM_RUN_ROW)));
    if (pRows == nullptr)
        return nullptr;
    const UIPARAM_ROW* pStatic = GetUiParamRows();
    for (WORD i = 0; i <= wCount; ++i) {
        // Value-initialising each row zeroes every field not copied below, including the area and
        // packed offsets, and leaves the end row entirely zero.
        UIPARAM_RUN_ROW row = {};
        if (i < wCount) {
            row.wParamId = pStatic[i].wParamId;
            row.wFeature = pStatic[i].wFeature;
            row.wSubId = pStatic[i].wSubId;
            row.wKeyId = pStatic[i].wKeyId;
            row.dwKind = pStatic[i].dwKind;
            row.pfnBind = pStatic[i].pfnBind;
            row.wOwnIndex = kNoLink;
            row.wSchemaRow = kNoLink;
            row.wKeyRow = kNoLink;
        }
        std::memcpy(&pRows[i], &row, sizeof row);
    }
    return pRows;
}

// Built the same way as the parameter rows: a zero end row, and links set to kNoLink. The parent
// flag is taken from the static table's index i, which matches the run-time index.
SETTINGS_KEY_RUN_ROW* LoadSettingsKeyRows()
{
    const WORD wCount = CountSettingsKeys();
    auto* pRows = static_cast<SETTINGS_KEY_RUN_ROW*>(AllocLockedBlock((wCount + 1) * sizeof(SETTINGS_KEY_RUN_ROW)));
    if (pRows == nullptr)
        return nullptr;
    const SETTINGS_KEY_ROW* pStatic = GetSettingsKeyRows();
    for (WORD i = 0; i <= wCount; ++i) {
        SETTINGS_KEY_RUN_ROW row = {};
        if (i < wCount) {
            row.key = pStatic[i];
            row.wParamRow = kNoLink;
            row.wSchemaRow = kNoLink;
            row.wOwnIndex = kNoLink;
            row.dwParent = IsParentKeyRow(i) ? 1 : 0;
        }
        std::memcpy(&pRows[i], &row, sizeof row);
    }
    return pRows;
}

// A linear scan of the fixed id list. For example, 184 gives true and 183 gives false.
bool IsSpecialUiItem(WORD wParamId)
{
    for (WORD wSpecial : kSpecialParams)
        if (wSpecial == wParamId)
            return true;
    return false;
}

// The option count of a feature; 0 without a library or for a feature in no table.
static DWORD CountOptions(const RES_MODULE_CELL* pCell, WORD wFeature)
{
    // A negative or zero query result counts as no options, so a list still gets its head but no
    // entries.
    const LONG count = QueryFeature(pCell, wFeature, FeatureQuery::OptionCount, nullptr, 0, 0);
    return count > 0 ? static_cast<DWORD>(count) : 0;
}

// Writes only the area offset field, through its byte offset in the row.
static void SetAreaOffset(UIPARAM_RUN_ROW* pRow, DWORD dwOffset)
{
    std::memcpy(reinterpret_cast<BYTE*>(pRow) + offsetof(UIPARAM_RUN_ROW, dwAreaOffset), &dwOffset, sizeof dwOffset);
}

// Offsets start at sizeof(UI_STATE), so the lists lie directly behind the fixed part of the main
// block. Rows that are special or not a list kind keep the offset they had. A named list with 5
// options placed at sizeof(UI_STATE) moves the next offset on by sizeof(ITEM_LIST) + 5 *
// sizeof(ITEM_LIST_ENTRY). With null rows the result is just sizeof(UI_STATE).
DWORD LayoutUiStateTable(const RES_MODULE_CELL* pCell, PVOID, UIPARAM_RUN_ROW* pRows, WORD wCount)
{
    DWORD dwOffset = sizeof(UI_STATE);
    for (WORD i = 0; pRows != nullptr && i < wCount; ++i) {
        const WORD wParamId = pRows[i].wParamId;
        const DWORD dwKind = pRows[i].dwKind;
        if (IsSpecialUiItem(wParamId) || (dwKind != PK_NAMED_LIST && dwKind != PK_LIST))
            continue;
        const DWORD cbEntry = dwKind == PK_NAMED_LIST ? sizeof(ITEM_LIST_ENTRY) : sizeof(VALUE_LIST_ENTRY);
        SetAreaOffset(&pRows[i], dwOffset);
        dwOffset += sizeof(ITEM_LIST) + CountOptions(pCell, pRows[i].wFeature) * cbEntry;
    }
    return dwOffset;
}

// Offsets start at 0, since this block is allocated on its own. NewLaidOutUiState runs this after
// LayoutUiStateTable, so for any row that both touch, the data-block offset is the one left in the
// row.
DWORD LayoutUiStateDataBlock(const RES_MODULE_CELL* pCell, PVOID, UIPARAM_RUN_ROW* pRows, WORD wCount)
{
    DWORD dwOffset = 0;
    for (WORD i = 0; pRows != nullptr && i < wCount; ++i) {
        DWORD cbArea = 0;
        switch (pRows[i].wParamId) {
        case kPreviewModeParam:
            cbArea = sizeof(ITEM_LIST) + CountOptions(pCell, pRows[i].wFeature) * sizeof(VALUE_LIST_ENTRY);
            break;
        case kTabPaperSizeParam:
        case kTabIndexNumParam:
            cbArea = sizeof(ITEM_LIST) + CountOptions(pCell, pRows[i].wFeature) * sizeof(ITEM_LIST_ENTRY);
            break;
        case kPrnTabIndexNoParam:   // one entry per tab number 0..the largest
            // The largest tab value plus one gives one entry for each tab number. A largest value
            // of 4 gives 5 entries, for tabs 0 to 4.
            cbArea = sizeof(ITEM_LIST) + (GetLargestOptionValue(pCell, kFeatureTabIndexNum) + 1) * sizeof(ITEM_LIST_ENTRY);
            break;
        case kPrinterNameParam:
            cbArea = kPrinterNameChars * sizeof(WCHAR);
            break;
        case kInsertEntriesParam:
            cbArea = kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY);
            break;
        case kInsertEditParam:
            cbArea = kInsertEditAreaBytes;
            break;
        default:
            // Uses continue, not break, so rows without a data area get no offset written and add
            // nothing to the size.
            continue;
        }
        SetAreaOffset(&pRows[i], dwOffset);
        dwOffset += cbArea;
    }
    return dwOffset;
}

// Calls each row's binding function with the fix-up flag set and no field outputs. Rows without a
// function are skipped, and a state without rows is left alone.
void RebindUiStatePointers(UI_STATE* pState, PVOID)
{
    if (pState == nullptr || pState->pParamRows == nullptr)
        return;
    UIPARAM_RUN_ROW* pRows = pState->pParamRows;
    const WORD wCount = pState->wParamCount;
    for (WORD i = 0; i < wCount; ++i) {
        PARAM_BINDER pfnBind = pRows[i].pfnBind;
        if (pfnBind == nullptr)
            continue;
        PARAM_BIND_REQUEST request = {};
        request.wParamId = pRows[i].wParamId;
        request.wRowIndex = i;
        request.pUiState = pState;
        request.dwFixUp = 1;
        pfnBind(&request);
    }
}

// The row index is checked against wParamCount before the row is read. A 0 result means "no field"
// to LocateParamField, and any other value from the binding function is passed on unchanged.
DWORD CallParamBinder(WORD wParamId, WORD wRowIndex, UI_STATE* pState, void** ppField, DWORD* pcbField,
                      WORD* pwType)
{
    if (pState == nullptr || pState->pParamRows == nullptr || wRowIndex >= pState->wParamCount)
        return 0;
    PARAM_BINDER pfnBind = pState->pParamRows[wRowIndex].pfnBind;
    if (pfnBind == nullptr)
        return 0;
    PARAM_BIND_REQUEST request = {};
    request.wParamId = wParamId;
    request.wRowIndex = wRowIndex;
    request.pUiState = pState;
    request.ppUiField = ppField;
    request.pcbUiField = pcbField;
    request.pwUiType = pwType;
    return pfnBind(&request);
}

// Id 0 never matches. The static table index is tried first as a direct hit, and only if that row
// holds another id are all rows scanned. For example, with a hint of 7 where row 7 holds a
// different id, the loop finds the id at its true index.
WORD FindUiParamRunRow(const UI_STATE* pState, WORD wParamId)
{
    if (pState == nullptr || pState->pParamRows == nullptr || wParamId == 0)
        return kNoLink;
    const UIPARAM_RUN_ROW* pRows = pState->pParamRows;
    const WORD wCount = pState->wParamCount;
    // The rows are a copy of the parameter table, in its order: an id it does not hold is not here either.
    const WORD wHint = GetUiParamRowIndex(wParamId);
    if (wHint == kNoParamRow)
        return kNoLink;
    if (wHint < wCount && pRows[wHint].wParamId == wParamId)
        return wHint;
    for (WORD i = 0; i < wCount; ++i)
        if (pRows[i].wParamId == wParamId)
            return i;
    return kNoLink;
}

namespace {

// The address, byte size and type code of the single value that GetParamValue and SetParamValue
// convert.
struct ParamField {
    BYTE* pAddress;
    DWORD cbField;
    WORD wType;
};

}  // namespace

// The field that GetParamValue and SetParamValue transfer; false when there is none.
static bool LocateParamField(WORD wParamId, UI_STATE* pState, WORD wWhich, ParamField* pField)
{
    // A row is found by id, and its binding function must return nonzero and a non-null address.
    const WORD wRow = FindUiParamRunRow(pState, wParamId);
    if (wRow == kNoLink)
        return false;
    void* pAddress = nullptr;
    DWORD cbField = 0;
    WORD wType = 0;
    if (CallParamBinder(wParamId, wRow, pState, &pAddress, &cbField, &wType) == 0 || pAddress == nullptr)
        return false;

    const DWORD dwKind = pState->pParamRows[wRow].dwKind;
    BYTE* pBase = static_cast<BYTE*>(pAddress);
    switch (dwKind) {
    case PK_NAMED_LIST:
    case PK_LIST:
        // For list kinds the field is the head's current or default word. It is always 2 bytes of
        // kTypeI16, whatever type the binding function reported.
        if (wWhich != kParamCurrent && wWhich != kParamDefault)
            return false;
        *pField = { pBase + (wWhich == kParamCurrent ? offsetof(ITEM_LIST, wCurrent) : offsetof(ITEM_LIST, wDefault)),
                    sizeof(WORD), kTypeI16 };
        return true;
    case PK_VALUE:
    case PK_RANGE:
        if (wWhich != kParamCurrent && wWhich != kParamDefault)
            return false;
        *pField = { pBase + (wWhich == kParamCurrent ? offsetof(VALUE_RECORD, wCurrent) : offsetof(VALUE_RECORD, wDefault)),
                    sizeof(WORD), kTypeI16 };
        return true;
    case PK_TEXT:
    case PK_FIELD:
    case PK_LONG_TEXT:
    case PK_PAGE_LISTS:
    case PK_INTERNAL:
    case PK_RAW_FIELD:
        // These kinds hand back the whole bound field with the binding function's own size and
        // type, so a zero size means there is nothing to transfer.
        if (cbField == 0)
            return false;
        *pField = { pBase, cbField, wType };
        return true;
    default:
        return false;
    }
}

// The optional outputs are filled before the conversion runs, so the caller gets the field even
// when the conversion result is not 0. -1 comes only from the lookup.
LONG GetParamValue(WORD wParamId, void* pBuffer, DWORD* pcbBuffer, WORD wBufferType, void** ppField,
                   DWORD* pcbField, WORD* pwType, UI_STATE* pState, WORD wWhich)
{
    ParamField field = {};
    if (!LocateParamField(wParamId, pState, wWhich, &field))
        return -1;
    if (ppField != nullptr)
        *ppField = field.pAddress;
    if (pcbField != nullptr)
        *pcbField = field.cbField;
    if (pwType != nullptr)
        *pwType = field.wType;
    return ConvertTypedValue(field.pAddress, field.cbField, pBuffer, pcbBuffer, field.wType, wBufferType);
}

// Converts from the caller's buffer type into the field's type and writes straight into the state.
LONG SetParamValue(WORD wParamId, const void* pBuffer, DWORD cbBuffer, WORD wBufferType, UI_STATE* pState,
                   WORD wWhich)
{
    ParamField field = {};
    if (!LocateParamField(wParamId, pState, wWhich, &field))
        return -1;
    return ConvertTypedValueSet(field.pAddress, field.cbField, pBuffer, cbBuffer, wBufferType, field.wType);
}

// The order matters. Loading the schema gives the rows, both layouts then write offsets into them
// and give the two sizes, and only then are the blocks allocated. On an allocation failure, both
// blocks and the schema are freed.
UI_STATE* NewLaidOutUiState(const RES_MODULE_CELL* pCell)
{
    UIPARAM_RUN_ROW* pRows = nullptr;
    SETTINGS_KEY_RUN_ROW* pKeys = nullptr;
    LIST_SCHEMA_SET schemas = {};
    WORD wCount = 0;
    WORD wKeyCount = 0;
    if (!LoadSettingsSchema(&pRows, &wCount, &schemas, &pKeys, &wKeyCount))
        return nullptr;
    const DWORD cbMain = LayoutUiStateTable(pCell, nullptr, pRows, wCount);
    const DWORD cbData = LayoutUiStateDataBlock(pCell, nullptr, pRows, wCount);
    auto* pState = static_cast<UI_STATE*>(AllocLockedBlock(cbMain));
    auto* pData = static_cast<BYTE*>(AllocLockedBlock(cbData));
    if (pState == nullptr || pData == nullptr) {
        FreeLockedBlock(pState);
        FreeLockedBlock(pData);
        FreeSettingsSchema(&pRows, &schemas, &pKeys);
        return nullptr;
    }
    pState->cbMainBlock = cbMain;
    pState->cbDataBlock = cbData;
    pState->pDataBlock = pData;
    pState->pParamRows = pRows;
    pState->wParamCount = wCount;
    std::memcpy(&pState->schemas, &schemas, sizeof schemas);
    pState->pKeyRows = pKeys;
    pState->wKeyCount = wKeyCount;
    // Must come after pParamRows is set, because RebindUiStatePointers does nothing while the rows
    // are null. It also comes after the data block is attached, so the binding functions can reach
    // it.
    RebindUiStatePointers(pState, nullptr);
    return pState;
}

// The store and schema pointers are read into locals before anything is freed, and the main block
// is freed last because its fields hold every other pointer.
void FreeLaidOutUiState(UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    SETTINGS_STORE* pStore = pState->pStore;
    FreeSettingsStore(&pStore);
    UIPARAM_RUN_ROW* pRows = pState->pParamRows;
    SETTINGS_KEY_RUN_ROW* pKeys = pState->pKeyRows;
    LIST_SCHEMA_SET schemas;
    std::memcpy(&schemas, &pState->schemas, sizeof schemas);
    FreeSettingsSchema(&pRows, &schemas, &pKeys);
    FreeLockedBlock(pState->pDataBlock);
    FreeLockedBlock(pState->pPackedUiDefaults);
    FreeLockedBlock(pState->pPackedListDefaults);
    FreeLockedBlock(pState);
}
