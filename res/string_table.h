#pragma once
// string_table.h - the texts of the resource library by string id, kept in several tables by the area of
// the driver that shows them, and its dialog templates; the directory merges each kind into one table.

#include "host/resource_data.h"
#include "win/windows.h"
#include <cstddef>

struct StringTablePart {
    const host::StringResource* rows;
    std::size_t count;
};

// Each table file defines one of these.
extern const StringTablePart kGeneralStrings;
extern const StringTablePart kLabelStrings;
extern const StringTablePart kOptionStrings;
extern const StringTablePart kPaperStrings;
extern const StringTablePart kListStrings;
extern const StringTablePart kMessageStrings;
extern const StringTablePart kNoticeStrings;
extern const StringTablePart kConflictStrings;
extern const StringTablePart kUserIdStrings;
extern const StringTablePart kCustomSizeStrings;
extern const StringTablePart kPreviewStrings;
extern const StringTablePart kFinishingStrings;
extern const StringTablePart kHeldOutputStrings;
extern const StringTablePart kFaxStrings;
extern const StringTablePart kLibraryStrings;
extern const StringTablePart kWatermarkStrings;
extern const StringTablePart kFormStrings;
extern const StringTablePart kFormsPageStrings;    // the image and font pages
extern const StringTablePart kSetupStrings;
extern const StringTablePart kInsertSheetStrings;
extern const StringTablePart kIndexPaperStrings;

// The dialog templates, kept in parts like the texts.
struct DialogTablePart {
    const host::DialogResource* rows;
    std::size_t count;
};

extern const DialogTablePart kFormsPageDialogs;   // the image, font, device options and version pages
extern const DialogTablePart kUserIdDialogs;
extern const DialogTablePart kCustomSizeDialogs;
extern const DialogTablePart kBindingMarginDialogs;
extern const DialogTablePart kInterleafDialogs;
extern const DialogTablePart kCoverInsertDialogs;   // cover insertion and the insert defaults
extern const DialogTablePart kFinishingDialogs;
extern const DialogTablePart kLibraryDialogs;
extern const DialogTablePart kWatermarkDialogs;
extern const DialogTablePart kFormPageDialogs;
extern const DialogTablePart kSetupDialogs;
extern const DialogTablePart kInsertSheetDialogs;
extern const DialogTablePart kIndexPaperDialogs;
extern const DialogTablePart kTabTextDialogs;
