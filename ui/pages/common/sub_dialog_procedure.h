#pragma once
// sub_dialog_procedure.h - the procedure every modal sub-dialog of the pages shares: its init makes its context,
// F1 and the context menu show help, its commands need the context, its owner-drawn controls and its own
// pictures are drawn, and the context goes with the dialog. Without a context only OK and Cancel do anything,
// and both end the dialog as cancelled.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

// What a dialog adds to the shared procedure.
struct SUB_DIALOG_DESCRIPTION {
    WORD wOwnControl;               // a control only this dialog has: the context found is the dialog's own
    INT_PTR (*pfnInit)(HWND hDlg, UI_STATE* pState);   // makes the context (or ends the dialog) and fills it
    INT_PTR (*pfnCommand)(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode);
    // Draws an owner-drawn control; the context is null when the dialog has none. Null: the dialog draws none.
    INT_PTR (*pfnDrawItem)(HWND hDlg, DIALOG_CONTEXT* pContext, const DRAWITEMSTRUCT* pItem) = nullptr;
    // Paints the dialog's own picture between BeginPaint and EndPaint, when the paint has a DC and the dialog
    // its context. Null: WM_PAINT is left to the dialog manager.
    void (*pfnPaint)(HWND hDlg, DIALOG_CONTEXT* pContext, HDC hdc) = nullptr;
    // Lets go of what the context holds besides itself, just before the context is freed with the dialog.
    void (*pfnDestroy)(HWND hDlg, DIALOG_CONTEXT* pContext) = nullptr;
    // Any message the procedure does not take itself, with the context (null when the dialog has none).
    INT_PTR (*pfnMessage)(HWND hDlg, DIALOG_CONTEXT* pContext, UINT uMsg, WPARAM wParam, LPARAM lParam) = nullptr;
    // A second control the dialog holds with wOwnControl, where one alone does not tell it from another; 0 when
    // one does.
    WORD wSecondOwnControl = 0;
};

INT_PTR RunSubDialogProcedure(const SUB_DIALOG_DESCRIPTION& dialog, HWND hDlg, UINT uMsg, WPARAM wParam,
                              LPARAM lParam);

// The dialog's context; null unless hDlg holds the dialog's own control and a context.
DIALOG_CONTEXT* GetSubDialogContext(const SUB_DIALOG_DESCRIPTION& dialog, HWND hDlg);
