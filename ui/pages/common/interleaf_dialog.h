#pragma once
// interleaf_dialog.h - the transparency-interleaf dialog (2020): blank or printed sheets between printed
// transparencies, the tray that feeds them, and a picture of the choice. Its choices go straight into the
// working values; nothing passes the constraint engine.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)
struct INTERLEAF_DIALOG_CONTEXT {   // 68 bytes
    DIALOG_CONTEXT Base;            // 0   UpdateBits: the dialog's update bits
    WORD           OpeningType;     // 52  lpOhpIntlvType as the dialog opened, for Cancel
    WORD           OpeningTray;     // 54  lpOIPaperTray
    HGLOBAL        hTransparency;   // 56  the pictures on control 2025
    HGLOBAL        hPrinted;        // 60
    HGLOBAL        hBlank;          // 64
};
#pragma pack(pop)
static_assert(sizeof(INTERLEAF_DIALOG_CONTEXT) == 68);
static_assert(offsetof(INTERLEAF_DIALOG_CONTEXT, OpeningType) == 52);
static_assert(offsetof(INTERLEAF_DIALOG_CONTEXT, hTransparency) == 56);

// lpOhpIntlvType.
constexpr WORD kBlankInterleaves = 0;
constexpr WORD kPrintedInterleaves = 1;

// One bitmap of the picture: which, where from the top left of control 2025, and how it is put down.
struct INTERLEAF_PICTURE_STEP {
    UINT  bitmapId;                 // 0: nothing to draw
    POINT ptOffset;
    DWORD rop;
};

// The picture for an interleaf type: the interleaf copied, then the transparency ANDed over it. A type other
// than blank or printed has no interleaf (id 0).
void PlanInterleafPicture(WORD wType, INTERLEAF_PICTURE_STEP (&steps)[2]);

// The dialog procedure of template 2020, opened with DialogBoxParamW and the sheet's UI_STATE as parameter.
// Ends with IDOK keeping the choices, or with IDCANCEL and both settings as they were. Without its context it
// ends at once with IDCANCEL, changing nothing.
INT_PTR CALLBACK OhpInterleafDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void OhpInterleafOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// The dialog's context; null unless hDlg holds the dialog's picture frame (2025) and a context.
INTERLEAF_DIALOG_CONTEXT* GetInterleafDialogContext(HWND hDlg);
