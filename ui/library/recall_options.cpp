// recall_options.cpp - the recall options block and the sheet's recall options.
#include "ui/library/recall_options.h"

#include "settings/base/global_memory.h"
#include "ui/pages/setup/custom_size.h"

namespace {

// The block's defaults, in its order.
constexpr BYTE kDefaultFlags[kRecallFlagCount] = {0, 1, 1, 1, 0, 1, 1};

// The sheet's slot behind each flag of the block: the dialog that edits them lists the insert-sheet lists
// before the watermarks, and the two options without a check box last.
constexpr UINT kSlotOfFlag[kRecallFlagCount] = {0, 1, 3, 2, 6, 4, 5};

} // namespace

RECALL_OPTIONS* NewLibraryFlags()
{
    auto* pOptions = static_cast<RECALL_OPTIONS*>(AllocLockedBlock(sizeof(RECALL_OPTIONS)));
    if (pOptions == nullptr)
        return nullptr;
    for (UINT i = 0; i < kRecallFlagCount; ++i)
        pOptions->Flags[i] = kDefaultFlags[i];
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
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        const RECALL_OPTION_SLOT slot = pState->RecallOptionSlots[kSlotOfFlag[i]];
        pOptions->Flags[i] = static_cast<BYTE>(slot.wCurrent);
    }
    if (!CanRecallCustomSizes(pState))
        pOptions->Flags[kRecallCustomSizes] = 0;
}

void InitRecallOptionSlots(UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    for (UINT i = 0; i < kRecallFlagCount; ++i) {
        RECALL_OPTION_SLOT slot = {};
        slot.wCurrent = kDefaultFlags[i];
        slot.wApplied = kDefaultFlags[i];
        slot.wDefault = kDefaultFlags[i];
        pState->RecallOptionSlots[kSlotOfFlag[i]] = slot;
    }
}
