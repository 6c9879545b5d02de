#pragma once
// preview_pictures.h - the preview pictures of the pages: the paper view or the machine view in control 166,
// the finishing strip in 167 and the device page's machine view in 816, each drawn from the sheet's working
// values whenever the window manager asks; and the invalidations the pages call after a change. Drawing never
// changes a setting (the strip keeps only the order its second-row icons were switched on in), and a bitmap,
// memory DC or block that cannot be had leaves that step undrawn: no page fails for a picture.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// Draws control 166 (the paper view when lpPreviewMode is 1, else the machine view with its highlighted trays),
// 167 (the finishing strip) or 816 (the machine view alone). FALSE, drawing nothing, for any other control, a
// null item or a null state.
BOOL DrawPreviewItem(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState);

// The printed sheet with its layout and finishing marks, the paper names and sizes, the zoom and the copies.
// Keeps the view's rectangles in the state for the invalidations.
void DrawPaperPreview(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState);

// The printer with its installed units, the engine's name and the printer language. Keeps the view's rectangle
// and centre in the state.
void DrawMachinePreview(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState);

// The chosen paper source and output tray highlighted over the machine view (no frame); centred where the
// last DrawMachinePreview put the machine.
void DrawPreviewParts(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState);

// The icons of the finishing strip. Keeps the strip's rectangle and brings byFinishingOrder up to date.
void DrawFinishingPreview(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState);

// Has the page's pictures redrawn: the preview frame, the view it shows and the strip, as the last paint laid
// them out (so nothing is invalidated before the first paint). The background is not erased.
void RefreshPreview(HWND hDlg, UI_STATE* pState);

// After a resolve: the view radios (163, 164) as lpPreviewMode says, then the pictures of a document page
// redrawn (RefreshPreview) or the device page's machine view invalidated, and the window updated. Other pages
// have no preview. The sheet hands it to the engine as a page hook.
void RefreshPreviewControls(HWND hDlg, UI_STATE* pState);

// The single invalidations of RefreshPreview, on control wControl of hDlg.
void InvalidatePreviewFrame(HWND hDlg, WORD wControl, const UI_STATE* pState);
void InvalidatePaperView(HWND hDlg, WORD wControl, const UI_STATE* pState);
void InvalidateMachineView(HWND hDlg, WORD wControl, const UI_STATE* pState);
void InvalidateFinishingPreview(HWND hDlg, WORD wControl, const UI_STATE* pState);

// The user chose the view with radio 163 (paper) or 164 (machine): when it differs from lpPreviewMode, the
// preview is invalidated and the mode set. TRUE when the mode changed; the setting has no rules, so nothing
// is resolved and the sheet is not told of a change.
BOOL ChoosePreviewView(HWND hDlg, UI_STATE* pState, WORD wRadio);
