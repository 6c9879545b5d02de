// tab_text_dialog.cpp - the tab text details dialog: its update bits and refresh, the face list, the size typed
// and checked, the defaults, OK and Cancel, and the picture of the index sheet.
#include "ui/pages/covers/tab_text_dialog.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/driver_help.h"
#include "ui/core/rules/option_lists.h"
#include "ui/pages/common/edit_keys.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "ui/pages/common/truetype_fonts.h"
#include "ui/pages/covers/insert_sheet_pictures.h"
#include "win/commctrl.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr UINT kSizeChars = 2;
constexpr DWORD kHelpContext = 3111;

constexpr UPDATE_ROW kUpdateRows[] = {
    {kIdTabTextDirection, kTabTextUpdateDirection}, {kIdTabTextPosition, kTabTextUpdatePosition},
    {kIdTabTextFace, kTabTextUpdateFace},           {kIdTabTextStyle, kTabTextUpdateStyle},
    {kIdTabTextSize, kTabTextUpdateSize},
};

void SetListCurrentValue(ITEM_LIST* pList, WORD value)
{
    if (pList != nullptr)
        pList->wCurrent = value;
}

WORD DefaultOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wDefault : 0;
}

void InvalidatePicture(HWND hDlg, const UI_STATE* pState)
{
    InvalidateInsertSheetPreview(hDlg, kIdTabTextPreview, pState);
}

// The size record's range; a record whose limits are the wrong way round counts as the minimum alone.
void SizeRange(const UI_STATE* pState, UINT* pMinimum, UINT* pMaximum)
{
    const VALUE_RECORD size = pState->TabTextFontSize;
    *pMinimum = size.wMinimum;
    *pMaximum = std::max(size.wMinimum, size.wMaximum);
}

// The style list is no item of the rules: every style is offered, the current one selected, or the default
// when the current value is none of them.
void FillStyleCombo(HWND hDlg, UI_STATE* pState)
{
    ITEM_LIST* pList = pState->lpTabTextFontStyle;
    const HWND hCombo = GetDlgItem(hDlg, kIdTabTextStyle);
    if (pList == nullptr || hCombo == nullptr)
        return;
    ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    for (WORD i = 0; i < pList->wCount; ++i) {
        pOptions[i].wState = kOptionAvailable;
        pOptions[i].wPosition = i;
        WCHAR name[std::size(ITEM_LIST_ENTRY{}.szName) + 1] = {};
        ReadTextField(&pOptions[i].szName, name);
        SendMessageW(hCombo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    }
    int selection = GetVisibleOptionIndex(pList, pList->wCurrent);
    if (selection < 0) {
        pList->wCurrent = pList->wDefault;
        selection = GetVisibleOptionIndex(pList, pList->wCurrent);
    }
    pList->wPosition = static_cast<WORD>(selection < 0 ? 0xFFFF : selection);
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

// The position of the face of exactly that name, in its case; -1 when the list has none.
LRESULT FindFace(HWND hFaces, const WCHAR* face)
{
    const LRESULT count = SendMessageW(hFaces, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        if (SendMessageW(hFaces, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) >= LF_FACESIZE)
            continue;
        WCHAR item[LF_FACESIZE + 1] = {};
        SendMessageW(hFaces, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        if (std::u16string_view(item) == std::u16string_view(face))
            return i;
    }
    return -1;
}

// The face shown: the state's, else the default face, else the first; the state takes the face shown.
void SelectFace(HWND hDlg, UI_STATE* pState)
{
    const HWND hFaces = GetDlgItem(hDlg, kIdTabTextFace);
    // The stored face is read within its field and terminated: stored settings are anyone's.
    WCHAR face[LF_FACESIZE + 1] = {};
    std::memcpy(face, pState->TabTextFontName, sizeof pState->TabTextFontName);
    LRESULT at = FindFace(hFaces, face);
    if (at < 0)
        at = FindFace(hFaces, kDefaultTrueTypeFace);
    if (at < 0)
        at = 0;
    if (SendMessageW(hFaces, CB_SETCURSEL, static_cast<WPARAM>(at), 0) < 0)
        return;   // an empty list: the face stays as it is
    WCHAR shown[LF_FACESIZE + 1] = {};
    if (SendMessageW(hFaces, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < LF_FACESIZE)
        SendMessageW(hFaces, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(shown));
    CopyText(&pState->TabTextFontName, shown);
}

void ShowSize(HWND hDlg, UI_STATE* pState)
{
    UINT minimum = 0;
    UINT maximum = 0;
    SizeRange(pState, &minimum, &maximum);
    const UINT size = std::clamp<UINT>(pState->TabTextFontSize.wCurrent, minimum, maximum);
    pState->TabTextFontSize.wCurrent = static_cast<WORD>(size);
    SetDlgItemInt(hDlg, kIdTabTextSize, size, FALSE);
}

void FillFaces(HWND hDlg)
{
    const HWND hFaces = GetDlgItem(hDlg, kIdTabTextFace);
    SendMessageW(hFaces, CB_RESETCONTENT, 0, 0);
    const HDC hdc = GetDC(hDlg);
    if (hdc == nullptr)
        return;
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(hdc, &all, AddTrueTypeFontProc, reinterpret_cast<LPARAM>(hFaces), 0);
    ReleaseDC(hDlg, hdc);
}

LRESULT CALLBACK SizeEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnSaved = FindSavedEditProc(hEdit);
    const HWND hDlg = GetParent(hEdit);
    const auto next = [&] {
        return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                                   : DefWindowProcW(hEdit, uMsg, wParam, lParam);
    };
    if (uMsg == WM_CHAR) {
        WCHAR text[8] = {};
        GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (IsRefusedTabTextSizeKey(text, start, end, static_cast<WCHAR>(wParam))) {
            MessageBeep(kRefusedKeyBeep);
            return 0;
        }
        return next();
    }
    if (uMsg == WM_KILLFOCUS) {
        // Leaving the size checks it, except towards Cancel, which keeps nothing.
        const TAB_TEXT_DIALOG_CONTEXT* pContext = GetTabTextDialogContext(hDlg);
        const auto hTo = reinterpret_cast<HWND>(wParam);
        if (pContext != nullptr && pContext->Validating == 0 && (hTo == nullptr || hTo != GetDlgItem(hDlg, IDCANCEL)) &&
            !CheckTabTextSize(hDlg))
            return 0;
    }
    return next();
}

INT_PTR InitTabTextDialog(HWND hDlg, UI_STATE* pState)
{
    auto* pContext = pState != nullptr ? reinterpret_cast<TAB_TEXT_DIALOG_CONTEXT*>(
                                             CreateDialogContext(hDlg, pState, sizeof(TAB_TEXT_DIALOG_CONTEXT)))
                                       : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither show nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    UINT minimum = 0;
    UINT maximum = 0;
    SizeRange(pState, &minimum, &maximum);
    SendDlgItemMessageW(hDlg, kIdTabTextSizeSpin, UDM_SETBUDDY,
                        reinterpret_cast<WPARAM>(GetDlgItem(hDlg, kIdTabTextSize)), 0);
    SendDlgItemMessageW(hDlg, kIdTabTextSizeSpin, UDM_SETRANGE, 0,
                        MAKELPARAM(static_cast<WORD>(maximum), static_cast<WORD>(minimum)));
    SendDlgItemMessageW(hDlg, kIdTabTextSize, EM_LIMITTEXT, kSizeChars, 0);
    pContext->Base.UpdateBits = kTabTextUpdateAll;
    FillFaces(hDlg);
    RefreshTabTextDialog(hDlg);
    // What Cancel puts back is what the dialog showed: a face it could not show became the face shown.
    pContext->OpeningDirection = ListCurrentValue(pState->lpTabTextOrient);
    pContext->OpeningPosition = ListCurrentValue(pState->lpTabTextAlign);
    std::memcpy(pContext->OpeningFace, pState->TabTextFontName, sizeof pContext->OpeningFace);
    pContext->OpeningStyle = ListCurrentValue(pState->lpTabTextFontStyle);
    pContext->OpeningSize = pState->TabTextFontSize.wCurrent;
    SubclassDialogEdit(&pContext->Base, kIdTabTextSize, SizeEditProc);
    InvalidatePicture(hDlg, pState);
    return TRUE;
}

void OnListChosen(HWND hDlg, UI_STATE* pState, WORD wControl, ITEM_LIST* pList)
{
    if (pList == nullptr)
        return;
    SelectOptionByComboText(hDlg, wControl, pList, pState);
    TabTextOnItemChanged(hDlg, wControl, pList->wCurrent);
    InvalidatePicture(hDlg, pState);
}

void OnFaceChosen(HWND hDlg, UI_STATE* pState)
{
    const LRESULT selection = SendDlgItemMessageW(hDlg, kIdTabTextFace, CB_GETCURSEL, 0, 0);
    if (selection < 0 ||
        SendDlgItemMessageW(hDlg, kIdTabTextFace, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0) >= LF_FACESIZE)
        return;
    WCHAR face[LF_FACESIZE + 1] = {};
    SendDlgItemMessageW(hDlg, kIdTabTextFace, CB_GETLBTEXT, static_cast<WPARAM>(selection),
                        reinterpret_cast<LPARAM>(face));
    CopyText(&pState->TabTextFontName, face);
    TabTextOnItemChanged(hDlg, kIdTabTextFace, 0);
    InvalidatePicture(hDlg, pState);
}

// A size as typed: the maximum holds at once, the minimum when the field is left or at OK, so that a size of
// two digits can be typed through its first.
void OnSizeTyped(HWND hDlg, UI_STATE* pState)
{
    UINT value = GetDlgItemInt(hDlg, kIdTabTextSize, nullptr, FALSE);
    if (value == pState->TabTextFontSize.wCurrent)
        return;
    UINT minimum = 0;
    UINT maximum = 0;
    SizeRange(pState, &minimum, &maximum);
    if (value > maximum) {
        value = maximum;
        pState->TabTextFontSize.wCurrent = static_cast<WORD>(value);
        SetDlgItemInt(hDlg, kIdTabTextSize, value, FALSE);
        SetFocus(GetDlgItem(hDlg, kIdTabTextSize));
        SendDlgItemMessageW(hDlg, kIdTabTextSize, EM_SETSEL, 0, -1);
    }
    pState->TabTextFontSize.wCurrent = static_cast<WORD>(value);
    InvalidatePicture(hDlg, pState);
}

void OnDefaults(HWND hDlg, TAB_TEXT_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    pContext->Base.UpdateBits = kTabTextUpdateAll;
    SetListCurrentValue(pState->lpTabTextOrient, DefaultOf(pState->lpTabTextOrient));
    SetListCurrentValue(pState->lpTabTextAlign, DefaultOf(pState->lpTabTextAlign));
    SetListCurrentValue(pState->lpTabTextFontStyle, DefaultOf(pState->lpTabTextFontStyle));
    pState->TabTextFontSize.wCurrent = pState->TabTextFontSize.wDefault;
    CopyText(&pState->TabTextFontName, kDefaultTrueTypeFace);
    InvalidatePicture(hDlg, pState);
    RefreshTabTextDialog(hDlg);
}

void OnCancel(HWND hDlg, TAB_TEXT_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    SetListCurrentValue(pState->lpTabTextOrient, pContext->OpeningDirection);
    SetListCurrentValue(pState->lpTabTextAlign, pContext->OpeningPosition);
    std::memcpy(pState->TabTextFontName, pContext->OpeningFace, sizeof pContext->OpeningFace);
    SetListCurrentValue(pState->lpTabTextFontStyle, pContext->OpeningStyle);
    pState->TabTextFontSize.wCurrent = pContext->OpeningSize;
    EndDialog(hDlg, IDCANCEL);
}

INT_PTR OnCommand(HWND hDlg, TAB_TEXT_DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    UI_STATE* pState = pContext->Base.pState;
    // The rules and messages take the dialog's items as the insert-sheet dialog's, which opened it.
    pState->CurrentDialogId = kInsertSheetDialog;
    switch (wId) {
    case kIdTabTextDirection:
        if (wCode == CBN_SELCHANGE)
            OnListChosen(hDlg, pState, wId, pState->lpTabTextOrient);
        return TRUE;
    case kIdTabTextPosition:
        if (wCode == CBN_SELCHANGE)
            OnListChosen(hDlg, pState, wId, pState->lpTabTextAlign);
        return TRUE;
    case kIdTabTextStyle:
        if (wCode == CBN_SELCHANGE)
            OnListChosen(hDlg, pState, wId, pState->lpTabTextFontStyle);
        return TRUE;
    case kIdTabTextFace:
        if (wCode == CBN_SELCHANGE)
            OnFaceChosen(hDlg, pState);
        return TRUE;
    case kIdTabTextSize:
        if (wCode == EN_CHANGE)
            OnSizeTyped(hDlg, pState);
        return TRUE;
    case kIdTabTextDefaults:
        OnDefaults(hDlg, pContext);
        return TRUE;
    case kIdTabTextHelp: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, kHelpContext);
        return TRUE;
    }
    case IDOK: {
        pContext->Validating = 1;
        const BOOL passed = CheckTabTextSize(hDlg);
        pContext->Validating = 0;
        if (passed)
            EndDialog(hDlg, IDOK);
        return TRUE;
    }
    case IDCANCEL:
        OnCancel(hDlg, pContext);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR OnContextCommand(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return OnCommand(hDlg, reinterpret_cast<TAB_TEXT_DIALOG_CONTEXT*>(pContext), wId, wCode);
}

// The context stays until the dialog goes, so that the picture shows the look as the user left it.
INT_PTR DrawPreview(HWND hDlg, DIALOG_CONTEXT* pContext, const DRAWITEMSTRUCT* pItem)
{
    if (pContext == nullptr || pItem->CtlID != kIdTabTextPreview)
        return FALSE;
    PaintInsertSheetPreview(pContext->pState, hDlg, pItem);
    return TRUE;
}

const SUB_DIALOG_DESCRIPTION kDialog = {kIdTabTextFace, InitTabTextDialog, OnContextCommand, DrawPreview};

} // namespace

TAB_TEXT_DIALOG_CONTEXT* GetTabTextDialogContext(HWND hDlg)
{
    return reinterpret_cast<TAB_TEXT_DIALOG_CONTEXT*>(GetSubDialogContext(kDialog, hDlg));
}

INT_PTR CALLBACK TabTextDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

void TabTextOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    TAB_TEXT_DIALOG_CONTEXT* pContext = GetTabTextDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->Base.UpdateBits = UpdateBitOfControl(kUpdateRows, wControl);
    RefreshTabTextDialog(hDlg);
}

void RefreshTabTextDialog(HWND hDlg)
{
    TAB_TEXT_DIALOG_CONTEXT* pContext = GetTabTextDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    UI_STATE* pState = pContext->Base.pState;
    const auto take = [pContext](DWORD bit) {
        const DWORD bits = pContext->Base.UpdateBits;
        pContext->Base.UpdateBits = bits & ~bit;
        return (bits & bit) != 0;
    };
    if (take(kTabTextUpdateDirection))
        FillSettingCombo(hDlg, pState, kIdTabTextDirection);
    if (take(kTabTextUpdatePosition))
        FillSettingCombo(hDlg, pState, kIdTabTextPosition);
    if (take(kTabTextUpdateFace))
        SelectFace(hDlg, pState);
    if (take(kTabTextUpdateStyle))
        FillStyleCombo(hDlg, pState);
    if (take(kTabTextUpdateSize))
        ShowSize(hDlg, pState);
}

BOOL CheckTabTextSize(HWND hDlg)
{
    TAB_TEXT_DIALOG_CONTEXT* pContext = GetTabTextDialogContext(hDlg);
    if (pContext == nullptr)
        return TRUE;
    UI_STATE* pState = pContext->Base.pState;
    UINT minimum = 0;
    UINT maximum = 0;
    SizeRange(pState, &minimum, &maximum);
    // Read one unit past the edit's limit: a longer text is refused, not cut to a size that passes.
    WCHAR text[kSizeChars + 2] = {};
    const int length = GetDlgItemTextW(hDlg, kIdTabTextSize, text, static_cast<int>(std::size(text)));
    const UINT value = GetDlgItemInt(hDlg, kIdTabTextSize, nullptr, FALSE);
    if (length >= 1 && length <= static_cast<int>(kSizeChars) && AllCharactersAre(text, IsDigit) && value >= minimum &&
        value <= maximum)
        return TRUE;
    const UINT shown = value > maximum && AllCharactersAre(text, IsDigit) ? maximum : minimum;
    // The box takes the focus from the size while it shows: that is no leaving of the field to check again.
    const DWORD validating = pContext->Validating;
    pContext->Validating = 1;
    WCHAR message[512];
    wsprintfW(message, GetResString(kIdsValueRange), GetResString(kIdsTabTextSizeName), static_cast<int>(minimum),
              static_cast<int>(maximum));
    MessageBoxW(hDlg, message, GetResString(kIdsTabTextCaption), MB_OK | MB_ICONEXCLAMATION);
    SetDlgItemInt(hDlg, kIdTabTextSize, shown, FALSE);
    SetFocus(GetDlgItem(hDlg, kIdTabTextSize));
    SendDlgItemMessageW(hDlg, kIdTabTextSize, EM_SETSEL, 0, -1);
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    pContext->Validating = validating;
    return FALSE;
}

bool IsRefusedTabTextSizeKey(const WCHAR* text, DWORD selStart, DWORD selEnd, WCHAR key)
{
    if (key == kBackspace || IsEditCommandKey(key))
        return false;
    if (!IsDigit(key))
        return true;
    const size_t length = std::char_traits<char16_t>::length(text);
    if (length >= kSizeChars + 1 && selStart == selEnd)
        return true;
    return key == u'0' && text[0] == u'0' && selStart == 1 && selEnd == 1;
}
