#pragma once
// intersheet_bounds.h - the numbers of a stored insert list brought into what the sheet offers, where they
// reach a page or a job: a stored list may come from another driver version or a hand-edited file. The store
// itself keeps the bytes as they were stored.

#include "settings/store/intersheet_lists.h"

// Each numeric field the pages or the job take, set to the nearest value its option list or range offers:
// the binding, the tab number (0, automatic, up to the largest tab count of a set) and the tab text's
// direction, position, style and size. The numbers read as the unsigned values they are stored as: 65535 is a
// large size. Texts, the print type, the tray and the flags stay as they are (an entry of an unknown type is
// left out where it is planned). Nothing for null; without the resource library nothing changes.
void BoundInterSheetEntries(INTERSHEET_ENTRY* pEntries, UINT count);
void BoundTabTextSetting(TAB_TEXT_SETTING* pSetting);

// Whether the entry's page list ends within its field. One that fills the field without a terminator was cut
// or damaged, and the pages read from what is left of it would be pages nobody listed: the job leaves such an
// entry out, and the sheet neither lists nor keeps it.
bool InterSheetPagesEnd(const INTERSHEET_ENTRY& entry);
// The first count entries less those whose page list does not end within its field, the others closed up in
// their order and the slots left behind cleared; answers how many are left. Nothing for null.
UINT LeaveOutUnendedInterSheetEntries(INTERSHEET_ENTRY* pEntries, UINT count);

// The tabs in a set, the margins, the spacing and the (signed) text position. The paper code stays: it names
// the paper of the inserted sheets, and no paper is "near" another by its number.
void BoundIndexPaper(INDEX_PAPER_SETTINGS* pPaper);
