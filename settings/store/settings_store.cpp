// settings_store.cpp - the settings store as a whole: its groups' life, copies, loads, saves and defaults.
#include "settings/store/settings_store.h"
#include "settings/paper/custom_size_data.h"
#include "settings/paper/custom_size_store.h"
#include "settings/paper/feature_table.h"
#include "settings/base/global_memory.h"
#include "settings/store/list_groups.h"
#include "settings/strings/res_strings.h"

#include <initializer_list>

// Whether each slot is set in both stores or in neither.
static bool HoldSameGroups(const SETTINGS_STORE* a, const SETTINGS_STORE* b)
{
    // Only presence is compared: two set slots match whatever they hold, and so do two null ones.
    const auto same = [](const void* x, const void* y) { return (x != nullptr) == (y != nullptr); };
    return same(a->lpInterSheet, b->lpInterSheet) && same(a->lpForm, b->lpForm) &&
           same(a->lpWatermark, b->lpWatermark) && same(a->lpFontSub, b->lpFontSub) &&
           same(a->lpFaxCover, b->lpFaxCover) && same(a->lpCustomSizes, b->lpCustomSizes);
}

// Builds a store with every group's object. A constructor that returns null leaves its slot null,
// yet the store is still returned; SettingsStoreHoldsGroup can then tell a disabled group from one
// that failed.
SETTINGS_STORE* NewSettingsStore()
{
    auto* store = static_cast<SETTINGS_STORE*>(AllocLockedBlock(sizeof(SETTINGS_STORE)));
    if (store == nullptr)
        return nullptr;
    store->lpInterSheet = NewInterSheetList();
    store->lpForm = NewFormList();
    store->lpWatermark = NewWatermarkList();
    store->lpFontSub = NewFontSubList();
    store->lpFaxCover = NewFaxCoverData();
    store->lpCustomSizes = NewCustomSizeData();
    return store;
}

// Makes an empty store with the same set of groups as the model; their contents are not copied.
// For example, if the model holds forms and watermarks but NewFormList returns null, the slots
// differ, the store is freed and null is returned.
SETTINGS_STORE* NewSettingsStoreLike(const SETTINGS_STORE* model)
{
    if (model == nullptr)
        return nullptr;
    auto* store = static_cast<SETTINGS_STORE*>(AllocLockedBlock(sizeof(SETTINGS_STORE)));
    if (store == nullptr)
        return nullptr;
    if (model->lpInterSheet != nullptr)
        store->lpInterSheet = NewInterSheetList();
    if (model->lpForm != nullptr)
        store->lpForm = NewFormList();
    if (model->lpWatermark != nullptr)
        store->lpWatermark = NewWatermarkList();
    if (model->lpFontSub != nullptr)
        store->lpFontSub = NewFontSubList();
    if (model->lpFaxCover != nullptr)
        store->lpFaxCover = NewFaxCoverData();
    if (model->lpCustomSizes != nullptr)
        store->lpCustomSizes = NewCustomSizeData();
    // FreeSettingsStore clears the local pointer, so a mismatch returns null with nothing left
    // allocated.
    if (!HoldSameGroups(store, model))
        FreeSettingsStore(&store);
    return store;
}

// Each group is freed through its own release routine. The store block is freed last because the
// group pointers live inside it.
void FreeSettingsStore(SETTINGS_STORE** cell)
{
    if (cell == nullptr || *cell == nullptr)
        return;
    SETTINGS_STORE* store = *cell;
    // Each release takes the slot's address, so it clears the slot. A null slot is passed as well.
    FreeInterSheetList(&store->lpInterSheet);
    FreeFormList(&store->lpForm);
    FreeWatermarkList(&store->lpWatermark);
    FreeFontSubList(&store->lpFontSub);
    FreeFaxCoverData(&store->lpFaxCover);
    // Freed whether or not its group is on now: the block exists only when it was on at creation.
    FreeLockedBlock(store->lpCustomSizes);
    FreeLockedBlock(store);
    *cell = nullptr;
}

// Copies every group that both stores hold, even when their sets of groups differ. It returns
// FALSE if the sets differ or any group's copy fails.
BOOL CopySettingsStore(SETTINGS_STORE* target, const SETTINGS_STORE* source)
{
    if (target == nullptr || source == nullptr)
        return FALSE;
    // A group one store lacks is a list the other's copy does not carry: a clone or an entry made from it
    // would save or recall the lists without it.
    bool copied = HoldSameGroups(target, source);
    // The copy call is on the left of && so a copied that is already false does not skip the copy.
    if (target->lpInterSheet != nullptr && source->lpInterSheet != nullptr)
        copied = CopyInterSheetLists(target->lpInterSheet, source->lpInterSheet) && copied;
    if (target->lpForm != nullptr && source->lpForm != nullptr)
        copied = CopyFormList(target->lpForm, source->lpForm) && copied;
    if (target->lpWatermark != nullptr && source->lpWatermark != nullptr)
        copied = CopyWatermarkList(target->lpWatermark, source->lpWatermark) && copied;
    if (target->lpFontSub != nullptr && source->lpFontSub != nullptr)
        copied = CopyFontSubList(target->lpFontSub, source->lpFontSub) && copied;
    if (target->lpFaxCover != nullptr && source->lpFaxCover != nullptr)
        copied = CopyFaxCoverData(target->lpFaxCover, source->lpFaxCover) && copied;
    if (target->lpCustomSizes != nullptr && source->lpCustomSizes != nullptr)
        copied = CopyCustomSizeData(target->lpCustomSizes, source->lpCustomSizes) && copied;
    return copied ? TRUE : FALSE;
}

// The unnamed pointer is ignored. Each group a store holds is loaded by printer name, except
// custom sizes, which are read through the printer handle. Load results are ignored and TRUE is
// returned once the arguments are set.
BOOL LoadSettingsStore(SETTINGS_STORE* store, const LIST_SCHEMA_SET* schemas, PVOID, LPCWSTR printerName,
                       HANDLE printer)
{
    if (store == nullptr || schemas == nullptr || printerName == nullptr)
        return FALSE;
    if (store->lpInterSheet != nullptr)
        LoadInterSheetList(store->lpInterSheet, schemas, printerName);
    if (store->lpForm != nullptr)
        LoadFormList(store->lpForm, schemas, printerName);
    if (store->lpWatermark != nullptr)
        LoadWatermarkList(store->lpWatermark, schemas, printerName);
    if (store->lpFontSub != nullptr)
        LoadFontSubList(store->lpFontSub, schemas, printerName);
    if (store->lpFaxCover != nullptr)
        LoadFaxCoverData(store->lpFaxCover, schemas, printerName);
    if (store->lpCustomSizes != nullptr)
        LoadCustomSizeData(store->lpCustomSizes, schemas, printer);
    return TRUE;
}

// A disabled group counts as held, so only an enabled group with a null slot gives FALSE. For
// example, forms enabled with lpForm null give FALSE; forms disabled with lpForm null give TRUE.
// An unknown group number gives FALSE.
BOOL SettingsStoreHoldsGroup(const SETTINGS_STORE* store, WORD group)
{
    if (store == nullptr)
        return FALSE;
    const void* slot = nullptr;
    switch (group) {
    case kInterSheetListGroup: slot = store->lpInterSheet; break;
    case kFormListGroup:       slot = store->lpForm; break;
    case kWatermarkListGroup:  slot = store->lpWatermark; break;
    case kFontSubListGroup:    slot = store->lpFontSub; break;
    case kFaxCoverListGroup:   slot = store->lpFaxCover; break;
    case kUDPaperListGroup:    slot = store->lpCustomSizes; break;
    default:                   return FALSE;
    }
    return slot != nullptr || !IsListGroupEnabled(group) ? TRUE : FALSE;
}

BOOL SettingsStoreHoldsEveryGroup(const SETTINGS_STORE* store)
{
    // Custom sizes are not in this list, so a store without them still passes.
    for (const WORD group :
         {kInterSheetListGroup, kFormListGroup, kWatermarkListGroup, kFontSubListGroup, kFaxCoverListGroup})
        if (!SettingsStoreHoldsGroup(store, group))
            return FALSE;
    return TRUE;
}

// Saves the five groups it holds by printer name; custom sizes are not saved here. Each group's
// result is ignored.
BOOL SaveSettingsStore(SETTINGS_STORE* store, const LIST_SCHEMA_SET* schemas, PVOID, LPCWSTR printerName)
{
    if (store == nullptr || schemas == nullptr || printerName == nullptr)
        return FALSE;
    if (store->lpInterSheet != nullptr)
        SaveInterSheetList(store->lpInterSheet, schemas, printerName);
    if (store->lpForm != nullptr)
        SaveFormList(store->lpForm, schemas, printerName);
    if (store->lpWatermark != nullptr)
        SaveWatermarkList(store->lpWatermark, schemas, printerName);
    if (store->lpFontSub != nullptr)
        SaveFontSubList(store->lpFontSub, schemas, printerName);
    if (store->lpFaxCover != nullptr)
        SaveFaxCoverData(store->lpFaxCover, schemas, printerName);
    return TRUE;
}

// Writes defaults for the five list groups without building a store. The resource strings are set
// up before the writers and torn down after them, so the writers run between the two calls.
BOOL WriteDefaultSettingsStore(const LIST_SCHEMA_SET* schemas, LPCWSTR printerName, PVOID)
{
    if (schemas == nullptr || printerName == nullptr)
        return FALSE;
    InitResStrings();
    // Each writer's result is ignored, so one group failing does not stop the others.
    WriteDefaultInterSheetLists(schemas, printerName);
    WriteDefaultForms(schemas, printerName);
    WriteDefaultWatermarks(schemas, printerName);
    WriteDefaultFontSubs(schemas, printerName);
    WriteDefaultFaxCoverData(schemas, printerName);
    TermResStrings();
    return TRUE;
}
