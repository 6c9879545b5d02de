#pragma once
// recall_options.h - what a recall of stored settings brings back besides the basic settings: the block a
// recall is given, filled from the sheet's seven recall options.

#include "ui/library/library_store.h"

// A block's defaults, in its order: 0, 1, 1, 1, 0, 1, 1 (the original size, orientation and copies and the
// option without a check box that follows the insert-sheet lists are not recalled).
inline constexpr BYTE kRecallDefaultFlags[kRecallFlagCount] = {0, 1, 1, 1, 0, 1, 1};
// The sheet's slot behind each flag of the block: the detail dialog lists the insert-sheet lists before the
// watermarks, and the two options without a check box last.
inline constexpr UINT kRecallSlotOfFlag[kRecallFlagCount] = {0, 1, 3, 2, 6, 4, 5};

// A new block holding the defaults; null when memory is short. Freed with FreeLibraryFlags.
RECALL_OPTIONS* NewLibraryFlags();
// Sets flag index (0 to 6) to value; any other index is ignored.
void SetRecallFlag(RECALL_OPTIONS* pOptions, UINT index, BYTE value);
void FreeLibraryFlags(RECALL_OPTIONS* pOptions);

// The sheet's seven current recall options into the block, in its order; custom sizes are never recalled
// where the sheet may not change them.
void ReadRecallOptions(RECALL_OPTIONS* pOptions, const UI_STATE* pState);
// Whether a recall may bring custom sizes back: the sheet may change its user-defined sizes.
BOOL CanRecallCustomSizes(const UI_STATE* pState);
// The sheet's seven current recall options as they are, in the block's order; and the same written back.
void GetRecallOptionValues(const UI_STATE* pState, BYTE (&flags)[kRecallFlagCount]);
void SetRecallOptionValues(UI_STATE* pState, const BYTE (&flags)[kRecallFlagCount]);
// The seven options' defaults as the sheet holds them, in the block's order.
void GetRecallOptionDefaults(const UI_STATE* pState, BYTE (&flags)[kRecallFlagCount]);

// Gives a sheet's recall options their defaults, current and applied alike, as a sheet starts with them.
void InitRecallOptionSlots(UI_STATE* pState);
