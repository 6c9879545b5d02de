// dialog_run.cpp - the pages' sub-dialogs on a headless sheet state: each dialog with how its page opens it and
// the settings it reports when it ends.
#include "dialog_run.h"
#include "built_state.h"
#include "fault_option.h"
#include "library_run.h"

#include "host/text.h"
#include "settings/paper/custom_size_units.h"
#include "settings/params/custom_size_state.h"
#include "ui/core/control_ids.h"
#include "settings/params/ui_state_clone.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/library/save_settings_dialog.h"
#include "ui/pages/watermark/watermark_editor.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/covers/index_paper_dialog.h"
#include "ui/pages/covers/insert_sheet_edit.h"
#include "settings/pagelist/page_list_text.h"
#include "ui/pages/covers/cover_insert_dialog.h"
#include "ui/pages/covers/insert_defaults_dialog.h"
#include "ui/pages/common/interleaf_dialog.h"
#include "ui/pages/covers/tab_text_dialog.h"
#include "ui/pages/setup/custom_size_dialog.h"
#include "ui/pages/common/binding_margin_dialog.h"
#include "ui/pages/common/image_store_dialogs.h"
#include "ui/pages/common/user_id_dialog.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// A text field of the packed state, copied out.
template <size_t N>
std::string Field(const WCHAR (*field)[N])
{
    WCHAR text[N + 1] = {};
    std::memcpy(text, field, sizeof *field);
    return host::ToUtf8(text);
}

// The current value of a list of named options and the name its entry shows, "7 (name)".
std::string NamedChoice(const ITEM_LIST* list)
{
    if (list == nullptr)
        return "(none)";
    const std::string value = std::to_string(WORD{ list->wCurrent });
    for (WORD i = 0; i < list->wCount; ++i) {
        ITEM_LIST_ENTRY entry;
        std::memcpy(&entry, NamedEntries(list) + i, sizeof entry);
        if (entry.wValue == list->wCurrent)
            return value + " (" + Field(&entry.szName) + ")";
    }
    return value;
}

// The current value of a list of plain values.
std::string ValueChoice(const ITEM_LIST* list)
{
    return list != nullptr ? std::to_string(WORD{ list->wCurrent }) : "(none)";
}

void ReportUserSettings(const UI_STATE* state, std::vector<std::string>& lines)
{
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("user ID: \"" + Field(&state->UserId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (kept scrambled)");
    lines.push_back("hide the password: " + std::to_string(WORD{ state->UnDisplayPassword_Check.wCurrent }));
}

// The store mode and the identity each image store keeps a job under.
void ReportHardDiskStore(const UI_STATE* state, std::vector<std::string>& lines)
{
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("store mode: " + ValueChoice(state->lpJobMode) + " (1 save only, 2 save and print)");
    lines.push_back("job ID: \"" + Field(&state->JobId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (kept scrambled)");
    lines.push_back("hide the password: " + std::to_string(WORD{ state->UnDisplayPassword_Check.wCurrent }));
}

void ReportSpoolerStore(const UI_STATE* state, std::vector<std::string>& lines)
{
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("store mode: " + ValueChoice(state->lpJobModeSpl) + " (1 save only, 2 save and print)");
    lines.push_back("user ID: \"" + Field(&state->UserId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (emptied when the user ID changed)");
}

void ReportBindingMargin(const UI_STATE* state, std::vector<std::string>& lines)
{
    lines.push_back("binding position: " + NamedChoice(state->lpBindMargin));
    lines.push_back("margin mode: " + ValueChoice(state->lpMarginMode) + " (1 shift, 2 reduce)");
    lines.push_back("same value front and back: " + std::to_string(WORD{ state->MarginEqual_Check.wCurrent }));
    lines.push_back("front margin: " + std::to_string(WORD{ state->fMargin.wCurrent }) + " mm");
    lines.push_back("back margin: " + std::to_string(WORD{ state->bMargin.wCurrent }) + " mm");
}

void ReportInterleaves(const UI_STATE* state, std::vector<std::string>& lines)
{
    lines.push_back("interleaves: " + ValueChoice(state->lpOhpIntlvType) + " (0 blank, 1 printed)");
    lines.push_back("interleaf tray: " + NamedChoice(state->lpOIPaperTray));
}

// The index paper as the dialog left it, and what the chosen named list keeps.
void ReportIndexPaper(const UI_STATE* state, std::vector<std::string>& lines)
{
    lines.push_back("index paper size: " + NamedChoice(state->lpTabPaperSize));
    lines.push_back("tabs in a set: " + ValueChoice(state->lpTabIndexNum));
    const auto mm = [](const VALUE_RECORD& value) { return std::to_string(SHORT(value.wCurrent)) + " mm"; };
    lines.push_back("top gap: " + mm(state->TabTopMargin) + ", bottom gap: " + mm(state->TabBottomMargin) +
                    ", spacing: " + mm(state->TabIndexSpace) + ", text position: " + mm(state->TabTextPosition));
    const SHORT chosen = static_cast<SHORT>(ListCurrentValue(state->lpInterSheetList));
    const INTERSHEET_LIST* list = FindNamedInsertList(const_cast<UI_STATE*>(state), chosen);
    if (list == nullptr || list->lpIndexPaper == nullptr)
        return;
    INDEX_PAPER_SETTINGS kept;
    std::memcpy(&kept, list->lpIndexPaper, sizeof kept);
    char text[160];
    std::snprintf(text, sizeof text, "insert list %d keeps: paper %u, %u tabs, gaps %u and %u mm, spacing %u mm, "
                  "text at %d mm", chosen, WORD{ kept.TabPaperSize }, kept.TabIndexNum, kept.TabTopMargin,
                  kept.TabBottomMargin, kept.TabIndexSpace, SHORT{ kept.TabTextPosition });
    lines.push_back(text);
}

void ReportTabText(const UI_STATE* state, std::vector<std::string>& lines)
{
    lines.push_back("tab text direction: " + NamedChoice(state->lpTabTextOrient));
    lines.push_back("tab text position: " + NamedChoice(state->lpTabTextAlign));
    lines.push_back("tab text face: " + Field(&state->TabTextFontName));
    lines.push_back("tab text style: " + NamedChoice(state->lpTabTextFontStyle));
    lines.push_back("tab text size: " + std::to_string(WORD{ state->TabTextFontSize.wCurrent }) + " pt");
}

// The insert-sheet dialog opens the tab text dialog for an index sheet with a tab text, which its picture shows,
// and stays the current dialog meanwhile.
void PrepareTabText(UI_STATE* state)
{
    state->CurrentDialogId = kInsertSheetDialog;
    state->PrnTabIndex.wCurrent = 1;
    if (INSERT_EDIT_AREA* area = GetInsertEditArea(state); area != nullptr)
        CopyText(&area->TabTextPreview, u"Chapter 1");
}

// Cover insertion as the page commits it: the switch, the inserter's tray and the pages of slot 3.
void ReportCoverInsertion(const UI_STATE* state, std::vector<std::string>& lines)
{
    BYTE count = 0;
    WORD pages[kPageSlotCapacity] = {};
    WCHAR text[kPageSlotCapacity * 6 + 1] = {};
    if (GetPageSlot(&state->pagenumStr, kInsertPageSlot, &count, pages) && count > 0)
        PageNumbersToText(pages, count, text, std::size(text));
    lines.push_back("cover insertion: " + std::to_string(WORD{ state->InsertCoverSheet_Check.wCurrent }));
    lines.push_back("inserter tray: " + NamedChoice(state->lpInsertPITray));
    lines.push_back("pages: \"" + host::ToUtf8(text) + "\" (" + std::to_string(count) + " pages)");
}

// The chosen named list's name and per-page sides, its entries, and the covers OK may have switched off.
void ReportInsertDefaults(const UI_STATE* state, std::vector<std::string>& lines)
{
    lines.push_back("named list: " + NamedChoice(state->lpInterSheetList));
    lines.push_back("sides chosen per sheet: " + std::to_string(WORD{ state->Mixplex_Check.wCurrent }) +
                    " (stored " + std::to_string(state->InterSheetListData_Mixplex) + ")");
    lines.push_back("insert sheets in the list: " + std::to_string(state->InterSheetListData_PageListNum));
    lines.push_back("front cover: " + std::to_string(WORD{ state->Front_Check.wCurrent }) + ", back cover: " +
                    std::to_string(WORD{ state->Back_Check.wCurrent }) + ", cover insertion: " +
                    std::to_string(WORD{ state->InsertCoverSheet_Check.wCurrent }));
}

std::string Ended(INT_PTR result)
{
    return result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : std::to_string(result);
}

// Opened for the original size as the setup page opens it; the size chosen and the ten sizes as they are left.
std::vector<std::string> RunCustomSizeDialog(const BuiltSheetState& built)
{
    std::vector<std::string> lines;
    UI_STATE* state = built.state();
    WORD paper = 0;
    StartFaultCount(FaultCountStart::Opening);
    const INT_PTR result = OpenCustomSizeDialog(nullptr, built.module(), &state, kIdOriginalSize, &paper);
    EndFaultCount();
    lines.push_back("dialog 2200 ended with " + Ended(result));
    char text[160];
    if (result == IDOK) {
        std::snprintf(text, sizeof text, "original size: paper 0x%03X, custom size %u, %u x %u (0.1 mm), unit %u",
                      paper, state->lpUDPaperType != nullptr ? state->lpUDPaperType->wCurrent : 0u,
                      WORD{ state->UDPaperWidth.wCurrent }, WORD{ state->UDPaperLength.wCurrent },
                      state->lpUDPaperUnit != nullptr ? state->lpUDPaperUnit->wCurrent : 0u);
        lines.push_back(text);
    }
    for (UINT i = 0; i < kCustomSizeCount; ++i) {
        WCHAR name[17] = {};
        GetCustomSizeName(state, i, name);
        const WORD unit = GetCustomSizeUnit(state, i);
        const auto width = static_cast<DWORD>(GetCustomSizeValue(state, i, kCustomSizeWidthKey, nullptr));
        const auto length = static_cast<DWORD>(GetCustomSizeValue(state, i, kCustomSizeLengthKey, nullptr));
        std::snprintf(text, sizeof text, "custom size %u: \"%s\" %lu x %lu thousandths of an inch, shown in %s", i + 1,
                      host::ToUtf8(name).c_str(), static_cast<unsigned long>(width),
                      static_cast<unsigned long>(length), unit == kCustomSizeUnitMm ? "mm" : "inches");
        lines.push_back(text);
    }
    return lines;
}

// Opened on a copy of the state as the watermark page opens it, kept on OK; the list and the choice as they are
// left.
std::vector<std::string> RunWatermarkEditor(const BuiltSheetState& built)
{
    std::vector<std::string> lines;
    UI_STATE* state = built.state();
    StartFaultCount(FaultCountStart::Opening);
    UI_STATE* copy = CloneUiState(state);
    if (copy == nullptr) {
        EndFaultCount();
        return lines;
    }
    const INT_PTR result = DialogBoxParamW(built.module(), MAKEINTRESOURCEW(kWatermarkEditor), nullptr,
                                           WatermarkEditDlgProc, reinterpret_cast<LPARAM>(copy));
    if (result == IDOK)
        CopyUiState(state, copy);
    FreeUiStateClone(&copy);
    EndFaultCount();
    lines.push_back("dialog 1100 ended with " + Ended(result));
    const WATERMARK_LIST* list = state->pStore != nullptr ? state->pStore->lpWatermark : nullptr;
    if (list == nullptr)
        return lines;
    const SHORT count = list->WMarkListNum;
    lines.push_back("watermarks: " + std::to_string(count) + ", chosen " + std::to_string(state->bWatermarkCurrent));
    char text[200];
    for (SHORT i = 1; i < count && i < static_cast<SHORT>(kWatermarkCapacity); ++i) {
        const WATERMARK_ENTRY& mark = list->lpEntries[i];
        const LONG angle = mark.Angle, x = mark.CenterX, y = mark.CenterY;
        const DWORD size = mark.Size, style = mark.Style, density = mark.Density;
        std::snprintf(text, sizeof text,
                      "watermark %d: \"%s\" %s, style %lu, %lu pt, %ld tenths of a degree, grey %lu, "
                      "at %ld,%ld tenths of a mm", i, Field(&mark.Text).c_str(), Field(&mark.Face).c_str(),
                      static_cast<unsigned long>(style), static_cast<unsigned long>(size), static_cast<long>(angle),
                      static_cast<unsigned long>(density), static_cast<long>(x), static_cast<long>(y));
        lines.push_back(text);
    }
    return lines;
}

struct DIALOG_RUN_ROW {
    WORD    wTemplate;
    DLGPROC pfnDlgProc;
    DWORD   dwUserDialogMode;   // the user-ID dialogs' choice of template
    bool    hasItems;           // its controls are items: it is the current dialog while open
    void (*pfnReport)(const UI_STATE* state, std::vector<std::string>& lines);
};

constexpr DIALOG_RUN_ROW kDialogRuns[] = {
    { kUserSettingsDialog,       UserIdDlgProc,        0, false, ReportUserSettings  },
    { kConfidentialOutputDialog, UserIdDlgProc,        1, false, ReportUserSettings  },
    { kInterleafDialog,          OhpInterleafDlgProc,  0, true,  ReportInterleaves   },
    { kIndexPaperDialog,         IndexPaperDlgProc,    0, false, ReportIndexPaper    },
    { kTabTextDialog,            TabTextDlgProc,       0, false, ReportTabText       },
    { kCoverInsertDialog,        CoverInsertDlgProc,   0, false, ReportCoverInsertion },
    { kInsertDefaultsDialog,     InsertDefaultsDlgProc, 0, true, ReportInsertDefaults },
    { kBindingMarginDialog,      BindingMarginDlgProc, 0, true,  ReportBindingMargin },
    { kHardDiskStoreDialog,      JobPasswordDlgProc,   0, false, ReportHardDiskStore },
    { kSpoolerStoreDialog,       SpoolImageStoreDlgProc, 0, false, ReportSpoolerStore },
};

const DIALOG_RUN_ROW* FindDialogRun(WORD dialog)
{
    for (const DIALOG_RUN_ROW& row : kDialogRuns)
        if (row.wTemplate == dialog)
            return &row;
    return nullptr;
}

} // namespace

bool IsRunnableDialog(WORD dialog)
{
    return dialog == kCustomSizeDialog || dialog == kWatermarkEditor || IsLibraryDialog(dialog) ||
           FindDialogRun(dialog) != nullptr;
}

WORD ClosingControl(WORD dialog)
{
    if (dialog == kSaveSettingsDialog)
        return IDCANCEL;
    if (dialog == kOrganizeLibraryDialog)
        return kIdOrganizeClose;
    return IDOK;
}

std::vector<std::string> RunSettingsDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog,
                                           const std::vector<std::pair<WORD, WORD>>& changes)
{
    if (IsLibraryDialog(dialog))
        return RunLibraryDialog(printer, devmode, cbDevmode, dialog, changes);
    std::vector<std::string> lines;
    const DIALOG_RUN_ROW* run = FindDialogRun(dialog);
    if (run == nullptr && dialog != kCustomSizeDialog && dialog != kWatermarkEditor)
        return lines;
    const BuiltSheetState built(printer, devmode, cbDevmode, changes);
    if (!built)
        return lines;
    UI_STATE* state = built.state();
    state->MayEdit = 1;
    // The custom sizes and the watermarks are edited on a clone that OK copies back, as their pages open them.
    if (dialog == kWatermarkEditor)
        return RunWatermarkEditor(built);
    if (run == nullptr)
        return RunCustomSizeDialog(built);
    state->UserDialogMode = run->dwUserDialogMode;
    if (run->hasItems)
        state->CurrentDialogId = dialog;
    if (dialog == kTabTextDialog)
        PrepareTabText(state);
    StartFaultCount(FaultCountStart::Opening);
    const INT_PTR result = DialogBoxParamW(built.module(), MAKEINTRESOURCEW(dialog), nullptr, run->pfnDlgProc,
                                           reinterpret_cast<LPARAM>(state));
    EndFaultCount();
    lines.push_back(std::string("dialog ") + std::to_string(dialog) + " ended with " + Ended(result));
    run->pfnReport(state, lines);
    return lines;
}
