// sub_dialog_procedure.cpp - the shared procedure of the plain sub-dialogs of the pages.
#include "ui/pages/common/sub_dialog_procedure.h"

#include "ui/pages/common/page_pattern.h"

DIALOG_CONTEXT* GetSubDialogContext(const SUB_DIALOG_DESCRIPTION& dialog, HWND hDlg)
{
    // The dispatcher passes whatever window is open: only this dialog's window holds this dialog's context.
    if (hDlg == nullptr || GetDlgItem(hDlg, dialog.wOwnControl) == nullptr ||
        (dialog.wSecondOwnControl != 0 && GetDlgItem(hDlg, dialog.wSecondOwnControl) == nullptr))
        return nullptr;
    return GetDialogContext(hDlg);
}

INT_PTR RunSubDialogProcedure(const SUB_DIALOG_DESCRIPTION& dialog, HWND hDlg, UINT uMsg, WPARAM wParam,
                              LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        return dialog.pfnInit(hDlg, reinterpret_cast<UI_STATE*>(lParam));
    case WM_HELP:
    case WM_CONTEXTMENU:
        return ShowControlHelp(uMsg, wParam, lParam);
    case WM_COMMAND:
        if (DIALOG_CONTEXT* pContext = GetSubDialogContext(dialog, hDlg); pContext != nullptr)
            return dialog.pfnCommand(hDlg, pContext, LOWORD(wParam), HIWORD(wParam));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case WM_DRAWITEM:
        if (dialog.pfnDrawItem == nullptr || lParam == 0)
            return FALSE;
        return dialog.pfnDrawItem(hDlg, GetSubDialogContext(dialog, hDlg),
                                  reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_PAINT: {
        if (dialog.pfnPaint == nullptr)
            return FALSE;
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hDlg, &ps);
        if (DIALOG_CONTEXT* pContext = GetSubDialogContext(dialog, hDlg); hdc != nullptr && pContext != nullptr)
            dialog.pfnPaint(hDlg, pContext, hdc);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_DESTROY:
        // However the dialog goes, its edits have their procedures back and the context is freed.
        if (DIALOG_CONTEXT* pContext = GetSubDialogContext(dialog, hDlg); pContext != nullptr) {
            if (dialog.pfnDestroy != nullptr)
                dialog.pfnDestroy(hDlg, pContext);
            FreeDialogContext(hDlg);
        }
        return FALSE;
    default:
        if (dialog.pfnMessage == nullptr)
            return FALSE;
        return dialog.pfnMessage(hDlg, GetSubDialogContext(dialog, hDlg), uMsg, wParam, lParam);
    }
}
