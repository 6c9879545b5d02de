// library_run.cpp - the settings library on a headless page: the menu of its library button and what its
// commands open, the library's entries, and the summary of the sheet's settings.
#include "library_run.h"
#include "built_state.h"
#include "fault_option.h"
#include "setting_text.h"

#include "host/text.h"
#include "host/ui.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/saved_values.h"
#include "ui/library/library_store.h"
#include "ui/library/organize_library_dialog.h"
#include "ui/library/recall_detail_dialog.h"
#include "ui/library/recall_options.h"
#include "ui/library/recall_settings_dialog.h"
#include "ui/library/save_recall_menu.h"
#include "ui/library/save_settings_dialog.h"
#include "ui/library/settings_summary.h"

#include <map>
#include <vector>

namespace {

// The library button of the setup page, which the tool's page carries.
constexpr WORD kLibraryButton = 170;

// What the page's procedure needs of the run.
struct MenuRun {
    UI_STATE* state = nullptr;
    HMODULE module = nullptr;
    std::vector<std::string>* lines = nullptr;
};
MenuRun g_run;

// The names of the recall options, in the order of a recall's block.
constexpr const char* kRecallOptionNames[kRecallFlagCount] = {
    "original size, orientation and copies (2542)", "custom paper sizes (2543)", "watermark texts (2546)",
    "insert-sheet lists (2545)", "fifth option (no box)", "sixth option (no box)", "form-overlay file list (2544)",
};

std::string Ended(INT_PTR result)
{
    return result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : std::to_string(result);
}

// Each setting whose value differs from what it was before the recall, and how many.
void ReportRecalled(UI_STATE* state, const std::map<WORD, WORD>& was, const std::string& how,
                    std::vector<std::string>& lines)
{
    BindItemValues(state);
    int changed = 0;
    for (const auto& [id, after] : Values()) {
        const auto it = was.find(id);
        if (it == was.end() || it->second == after)
            continue;
        lines.push_back("recalled " + std::to_string(id) + " " + Label(id) + ": " + ValueText(id, it->second) +
                        " -> " + ValueText(id, after));
        ++changed;
    }
    lines.push_back("recalled " + how + ": " + std::to_string(changed) + " setting(s) changed");
}

void ReportRecallOptions(const UI_STATE* state, std::vector<std::string>& lines)
{
    BYTE flags[kRecallFlagCount];
    GetRecallOptionValues(state, flags);
    for (UINT i = 0; i < kRecallFlagCount; ++i)
        lines.push_back(std::string("recall option ") + kRecallOptionNames[i] + ": " + (flags[i] == 1 ? "yes" : "no"));
    if (!CanRecallCustomSizes(state))
        lines.push_back("custom paper sizes are never recalled on this sheet: it may not change them");
}

void Recall(HWND page, WORD command)
{
    std::vector<std::string>& lines = *g_run.lines;
    BindItemValues(g_run.state);
    const std::map<WORD, WORD> was = Values();
    SaveItemValues(g_run.state);
    if (!RecallStoredSetting(page, g_run.state, command)) {
        lines.push_back("the stored settings of command " + std::to_string(command) + " could not be recalled");
        return;
    }
    CollectChangedItems(g_run.state);
    ResolveRecalledSettings(page, g_run.state);
    ReportRecalled(g_run.state, was, "with command " + std::to_string(command), lines);
}

// A library dialog opened as a page opens it (the owner may be none), with what it did.
void RunOneLibraryDialog(HWND owner, HMODULE module, UI_STATE* state, WORD dialog, std::vector<std::string>& lines)
{
    BindItemValues(state);
    const std::map<WORD, WORD> was = Values();
    if (dialog == kRecallSettingsDialog)
        SaveItemValues(state);
    const DLGPROC proc = dialog == kSaveSettingsDialog     ? SaveSettingsDlgProc
                         : dialog == kRecallSettingsDialog ? RecallSettingsDlgProc
                         : dialog == kRecallDetailDialog   ? RecallOptionsDlgProc
                                                           : OrganizeLibraryDlgProc;
    const INT_PTR result = DialogBoxParamW(module, MAKEINTRESOURCEW(dialog), owner, proc,
                                           reinterpret_cast<LPARAM>(state));
    BindItemValues(state);
    lines.push_back("dialog " + std::to_string(dialog) + " ended with " + Ended(result));
    if (dialog == kRecallSettingsDialog && result == IDOK) {
        CollectChangedItems(state);
        ResolveRecalledSettings(owner, state);
        ReportRecalled(state, was, "by dialog 2520", lines);
    }
    if (dialog == kRecallSettingsDialog || dialog == kRecallDetailDialog)
        ReportRecallOptions(state, lines);
}

// The page as the pattern runs it, for the menu's messages and commands only.
INT_PTR CALLBACK MenuPageProc(HWND page, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ResetSaveRecallMenuGuard(page, g_run.state, msg, lParam);
    switch (msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_MEASUREITEM:
        return wParam == 0 ? MeasureMenuItem(page, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) : FALSE;
    case WM_DRAWITEM:
        return wParam == 0 ? DrawMenuItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) : FALSE;
    case WM_COMMAND: {
        const WORD id = LOWORD(wParam);
        if (id == kLibraryButton) {
            ShowSaveRecallMenu(page, g_run.state, kLibraryButton);
        } else if (IsStoredSettingMenuId(id)) {
            Recall(page, id);
        } else if (id == kIdMenuLibraryFull) {
            ShowLibraryFullNotice(page);
        } else if (const WORD dialog = id == kIdMenuSave             ? kSaveSettingsDialog
                                       : id == kIdMenuRecall         ? kRecallSettingsDialog
                                       : id == kIdMenuOrganize       ? kOrganizeLibraryDialog
                                       : id == kIdMenuRecallDetails ? kRecallDetailDialog
                                                                     : 0;
                   dialog != 0) {
            RunOneLibraryDialog(page, g_run.module, g_run.state, dialog, *g_run.lines);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

} // namespace

void DescribeLibrary(const UI_STATE* state, std::vector<std::string>& lines)
{
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, const_cast<UI_STATE*>(state));
    if (pLibrary == nullptr) {
        lines.push_back("the library cannot be opened (its index lists more than 25 entries)");
        return;
    }
    lines.push_back("library: " + std::to_string(pLibrary->Count) + " of " + std::to_string(kLibraryMaxEntries) +
                    " entries");
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry == nullptr)
            continue;
        const bool preset = pEntry->Kind == kEntryPreset;
        const WORD command = static_cast<WORD>((preset ? kIdMenuFirstPreset : kIdMenuFirstUserEntry) + position);
        std::string comment = host::ToUtf8(pEntry->Comment);
        for (size_t at = comment.find("\r\n"); at != std::string::npos; at = comment.find("\r\n", at))
            comment.replace(at, 2, " / ");
        lines.push_back("entry " + std::to_string(command) + ": \"" + host::ToUtf8(pEntry->Name) + "\" " +
                        (preset ? "(preset) " : "") + host::ToUtf8(pEntry->WrittenFolder) + "\\" +
                        host::ToUtf8(pEntry->WrittenFileName) + "." + host::ToUtf8(pEntry->WrittenExtension) +
                        (comment.empty() ? "" : " - " + comment));
    }
    SettingsLibraryClose(pLibrary);
}

std::vector<std::string> RunLibraryMenu(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                        const std::vector<std::pair<WORD, WORD>>& changes)
{
    std::vector<std::string> lines;
    const BuiltSheetState built(printer, devmode, cbDevmode, changes);
    if (!built)
        return lines;
    UI_STATE* state = built.state();
    state->MayEdit = 1;
    state->CurrentDialogId = kSetupPage;
    std::vector<std::string> done;   // what the menu's commands did, after what was shown
    g_run = {state, built.module(), &done};
    // The setup page's template, with the library button where the page has it.
    const HWND frame = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP | WS_VISIBLE, 0, 0, 560, 460, nullptr,
                                       nullptr, nullptr, nullptr);
    const HWND page = CreateDialogParamW(built.module(), MAKEINTRESOURCEW(kSetupPage), frame, MenuPageProc, 0);
    if (page != nullptr) {
        ShowWindow(page, SW_SHOW);
        const HWND button = CreateWindowExW(0, u"Button", u"Library...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 12,
                                            300, 80, 24, page,
                                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kLibraryButton)), nullptr,
                                            nullptr);
        host::ClearShownRecord();
        StartFaultCount(FaultCountStart::Opening);
        host::ClickWindow(button);
        Pump();
        EndFaultCount();
        for (const std::string& shown : host::ShownRecord())
            if (shown.rfind("menu ", 0) == 0 || shown.rfind("box ", 0) == 0 || shown.rfind("dialog ", 0) == 0)
                lines.push_back("shown: " + shown);
        DestroyWindow(page);
    }
    if (frame != nullptr)
        DestroyWindow(frame);
    g_run = {};
    lines.insert(lines.end(), done.begin(), done.end());
    DescribeLibrary(state, lines);
    return lines;
}

bool IsLibraryDialog(WORD dialog)
{
    return dialog == kSaveSettingsDialog || dialog == kRecallSettingsDialog || dialog == kRecallDetailDialog ||
           dialog == kOrganizeLibraryDialog;
}

std::vector<std::string> RunLibraryDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog,
                                          const std::vector<std::pair<WORD, WORD>>& changes)
{
    std::vector<std::string> lines;
    const BuiltSheetState built(printer, devmode, cbDevmode, changes);
    if (!built || !IsLibraryDialog(dialog))
        return lines;
    UI_STATE* state = built.state();
    state->MayEdit = 1;
    state->CurrentDialogId = kSetupPage;
    StartFaultCount(FaultCountStart::Opening);
    RunOneLibraryDialog(nullptr, built.module(), state, dialog, lines);
    EndFaultCount();
    if (dialog != kRecallDetailDialog)
        DescribeLibrary(state, lines);
    return lines;
}

std::vector<std::string> ListLibrary(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode)
{
    std::vector<std::string> lines;
    const BuiltSheetState built(printer, devmode, cbDevmode);
    if (built)
        DescribeLibrary(built.state(), lines);
    return lines;
}

std::vector<std::string> ListSummary(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                     const std::vector<std::pair<WORD, WORD>>& changes)
{
    std::vector<std::string> lines;
    const BuiltSheetState built(printer, devmode, cbDevmode, changes);
    if (!built)
        return lines;
    constexpr UINT kCaptions[kSummaryTabCount] = {kIdsSummarySetup,     kIdsSummaryCovers, kIdsSummaryFinishing,
                                                  kIdsSummaryForms,     kIdsSummaryWatermark, kIdsSummaryImage,
                                                  kIdsSummaryOptions};
    std::vector<WCHAR> text(kSummaryTextChars, u'\0');
    for (UINT tab = 0; tab < kSummaryTabCount; ++tab) {
        BuildSummaryText(text.data(), built.state(), tab);
        lines.push_back("[" + host::ToUtf8(GetResString(kCaptions[tab])) + "]");
        std::string body = host::ToUtf8(text.data());
        for (size_t at = body.find('\r'); at != std::string::npos; at = body.find('\r', at))
            body.erase(at, 1);
        while (!body.empty() && body.front() == '\n')
            body.erase(0, 1);
        if (!body.empty())
            lines.push_back(body);
    }
    return lines;
}
