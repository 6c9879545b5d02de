#pragma once
// recall_options.h - what a recall of stored settings brings back besides the basic settings: the block a
// recall is given, filled from the sheet's seven recall options.

#include "ui/library/library_store.h"

// A new block holding the defaults: 0, 1, 1, 1, 0, 1, 1 (the original size, orientation and copies and the
// two options without a check box are not recalled); null when memory is short. Freed with FreeLibraryFlags.
RECALL_OPTIONS* NewLibraryFlags();
// Sets flag index (0 to 6) to value; any other index is ignored.
void SetRecallFlag(RECALL_OPTIONS* pOptions, UINT index, BYTE value);
void FreeLibraryFlags(RECALL_OPTIONS* pOptions);

// The sheet's seven current recall options into the block, in its order; custom sizes are never recalled
// where the sheet may not change them.
void ReadRecallOptions(RECALL_OPTIONS* pOptions, const UI_STATE* pState);
// Whether a recall may bring custom sizes back: the sheet may change its user-defined sizes.
BOOL CanRecallCustomSizes(const UI_STATE* pState);

// Gives a sheet's recall options their defaults, current and applied alike, as a sheet starts with them.
void InitRecallOptionSlots(UI_STATE* pState);
