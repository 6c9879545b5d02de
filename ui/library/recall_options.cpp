// recall_options.cpp - the recall options block and the sheet's recall options.
#include "ui/library/recall_options.h"

#include "settings/base/global_memory.h"
#include "ui/pages/setup/custom_size.h"

RECALL_OPTIONS* NewLibraryFlags()
{
    auto* pOptions = static_cast<RECALL_OPTIONS*>(AllocLockedBlock(sizeof(RECALL_OPTIONS)));
    if (pOptions == nullptr)
        return nullptr;
    for (UINT i = 0; i < kRecallFlagCount; ++i)
        pOptions->Flags[i] = kRecallDefaultFlags[i];
    return pOptions;
}

void SetRecallFlag(RECALL_OPTIONS* pOptions, UINT index, BYTE value)
{
    if (pOptions != nullptr && index < kRecallFlagCount)
        pOptions->Flags[index] = value;
}

void FreeLibraryFlags(RECALL_OPTIONS* pOptions)
{
    FreeLockedBlock(pOptions);
}

BOOL CanRecallCustomSizes(const UI_STATE* pState)
{
    return CanChangeCustomSizes(pState);
}

void ReadRecallOptions(RECALL_OPTIONS* pOptions, const UI_STATE* pState)
{
    if (pOptions == nullptr || pState == nullptr)
        return;
    GetRecallOptionValues(pState, pOptions->Flags);
    if (!CanRecallCustomSizes(pState))
        pOptions->Flags[kRecallCustomSizes] = 0;
}

void GetRecallOptionValues(const UI_STATE* pState, BYTE (&flags)[kRecallFlagCount])
{
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        const RECALL_OPTION_SLOT slot = pState->RecallOptionSlots[kRecallSlotOfFlag[i]];
        flags[i] = static_cast<BYTE>(slot.wCurrent);
    }
}

void SetRecallOptionValues(UI_STATE* pState, const BYTE (&flags)[kRecallFlagCount])
{
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        RECALL_OPTION_SLOT slot = pState->RecallOptionSlots[kRecallSlotOfFlag[i]];
        slot.wCurrent = flags[i];
        pState->RecallOptionSlots[kRecallSlotOfFlag[i]] = slot;
    }
}

void GetRecallOptionDefaults(const UI_STATE* pState, BYTE (&flags)[kRecallFlagCount])
{
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        const RECALL_OPTION_SLOT slot = pState->RecallOptionSlots[kRecallSlotOfFlag[i]];
        flags[i] = static_cast<BYTE>(slot.wDefault);
    }
}

void InitRecallOptionSlots(UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        RECALL_OPTION_SLOT slot = {};
        slot.wCurrent = kRecallDefaultFlags[i];
        slot.wApplied = kRecallDefaultFlags[i];
        slot.wDefault = kRecallDefaultFlags[i];
        pState->RecallOptionSlots[kRecallSlotOfFlag[i]] = slot;
    }
}
