// resolve_bench.cpp - the constraint engine under a user's changes: the document sheet's working state built
// headless, a page holding a control for every setting, and a fixed seeded sequence of user changes (a listed
// option picked, a check box clicked, a number typed), each resolved through ResolveControlChange with every
// message answered, yes or no as the sequence says. Run with the product's prohibition tables and with
// generated tables of the product's sizes; reports the time per change (median and worst) and the instructions
// per change: guest instructions under qemu's user-mode emulator (instruction_count.h), else the processor's,
// where the machine lets a program count them. A digest of what the engine left after every change (the
// settings, the rule states, the page's controls and the messages shown) tells whether a change to the engine
// kept its results: two builds that resolve alike print the same digest (not taken under --profile).
//
//     resolve_bench [--profile] [changes]     (default 3000)
//         --profile   samples both runs and prints the functions that took the most time
#include "bench_args.h"
#include "instruction_count.h"
#include "sampling_profile.h"
#include "host/instructions.h"
#include "host/printers.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/strings/res_library.h"
#include "tools/rulegen/generated_rules.h"
#include "ui/core/rules/constraint_index.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/core/state/sheet_state.h"
#include "ui/sheet/page_table.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <linux/perf_event.h>
#include <memory>
#include <random>
#include <string>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 20261211;

// Counts the instructions of a stretch of work: the guest's where the emulator counts them, else those this
// thread retires; unavailable (-1) where the machine offers neither counter.
class InstructionCounter {
public:
    InstructionCounter()
    {
        if (host::GuestInstructions() >= 0)
            return;
        perf_event_attr attr = {};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    void Start()
    {
        m_guestStart = host::GuestInstructions();
        if (m_fd >= 0) {
            ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
            ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
        }
    }
    long long Stop()
    {
        if (m_guestStart >= 0)
            return host::GuestInstructions() - m_guestStart;
        long long count = -1;
        if (m_fd >= 0) {
            ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
            if (read(m_fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count))
                count = -1;
        }
        return count;
    }

private:
    int m_fd = -1;
    long long m_guestStart = -1;
};

struct Change {
    WORD control;
    LONG kind;
    WORD value;
};

struct Result {
    std::vector<double> micros;
    std::vector<long long> instructions;
    size_t boxes = 0;
    size_t applied = 0;
    bool digested = false;                   // not under --profile, where it would crowd the changes' functions
    uint64_t digest = 0xcbf29ce484222325u;   // FNV-1a
};

void AddToDigest(uint64_t& digest, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ bytes[i]) * 0x100000001b3u;
}

template <typename T>
void AddValueToDigest(uint64_t& digest, T value)
{
    AddToDigest(digest, &value, sizeof value);
}

// Everything a resolve may leave behind: each setting's storage (a list with its options and their states, or
// a value record), the rule tables' state and result words, and how the page's controls show.
void AddResultsToDigest(uint64_t& digest, HWND page, const std::vector<Change>& controls)
{
    const UI_ITEM* rows = GetUiItemRows();
    for (WORD i = 0; i < GetUiTableCounts().wItems; ++i) {
        const UI_ITEM& row = rows[i];
        if (row.pValue == nullptr)
            continue;
        if (row.wKind == kItemList || row.wKind == kItemRadio) {
            const auto* list = static_cast<const ITEM_LIST*>(row.pValue);
            const size_t entry = row.wKind == kItemList ? sizeof(ITEM_LIST_ENTRY) : sizeof(VALUE_LIST_ENTRY);
            AddToDigest(digest, list, sizeof(ITEM_LIST) + list->wCount * entry);
        } else if (row.wKind == kItemCheck || row.wKind == kItemNumber || row.wKind == kItemTrackbar) {
            AddToDigest(digest, row.pValue, sizeof(VALUE_RECORD));
        }
    }
    const UI_TABLE_COUNTS& counts = GetUiTableCounts();
    for (WORD i = 0; i < counts.wControlRules; ++i)
        AddValueToDigest(digest, GetControlRuleRows()[i].dwState);
    for (WORD i = 0; i < counts.wOptionRules; ++i)
        AddValueToDigest(digest, GetOptionRuleRows()[i].dwResult);
    for (WORD i = 0; i < counts.wThirdRules; ++i)
        AddValueToDigest(digest, GetThirdRuleRows()[i].dwResult);
    for (const Change& control : controls) {
        const HWND window = GetDlgItem(page, control.control);
        AddValueToDigest(digest, IsWindowEnabled(window));
        if (control.kind == kItemList) {
            AddValueToDigest(digest, SendMessageW(window, CB_GETCOUNT, 0, 0));
            AddValueToDigest(digest, SendMessageW(window, CB_GETCURSEL, 0, 0));
        } else if (control.kind == kItemCheck) {
            AddValueToDigest(digest, SendMessageW(window, BM_GETCHECK, 0, 0));
        } else {
            AddValueToDigest(digest, GetDlgItemInt(page, control.control, nullptr, FALSE));
        }
    }
}

HWND MakeControl(HWND page, WORD id, const char16_t* cls, DWORD style)
{
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 20, page,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// A control for every list, check box and number the user changes on the document sheet's pages.
std::vector<Change> MakePage(HWND page)
{
    std::vector<Change> controls;
    const UI_ITEM* rows = GetUiItemRows();
    for (WORD i = 0; i < GetUiTableCounts().wItems; ++i) {
        const UI_ITEM& row = rows[i];
        if (row.pValue == nullptr || row.wPage == 800)
            continue;
        if (row.wKind == kItemList) {
            MakeControl(page, row.wControl, u"ComboBox", CBS_DROPDOWNLIST);
        } else if (row.wKind == kItemCheck) {
            MakeControl(page, row.wControl, u"Button", BS_AUTOCHECKBOX);
        } else if (row.wKind == kItemNumber) {
            MakeControl(page, row.wControl, u"Edit", 0);
        } else {
            continue;
        }
        controls.push_back({ row.wControl, row.wKind, 0 });
    }
    return controls;
}

// Shows the change on its control as the user's action leaves it: the combo lists the listed options with the
// chosen one selected; the check box is checked or not; the edit holds the number. False when the list offers
// no option now.
bool ShowOnControl(HWND page, const Change& change)
{
    const HWND control = GetDlgItem(page, change.control);
    switch (change.kind) {
    case kItemList: {
        SendMessageW(control, CB_RESETCONTENT, 0, 0);
        const auto* list = static_cast<const ITEM_LIST*>(GetItemValuePtr(change.control));
        bool found = false;
        for (WORD k = 0; list != nullptr && k < list->wCount; ++k) {
            ITEM_LIST_ENTRY option;
            std::memcpy(&option, NamedEntries(list) + k, sizeof option);
            if (option.wState != kOptionAvailable)
                continue;
            WCHAR name[std::size(option.szName) + 1] = {};
            std::memcpy(name, option.szName, sizeof option.szName);
            const LRESULT at = SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
            if (option.wValue == change.value) {
                SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
                found = true;
            }
        }
        return found;
    }
    case kItemCheck:
        SendMessageW(control, BM_SETCHECK, change.value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        return true;
    default:
        SetDlgItemInt(page, change.control, change.value, FALSE);
        return true;
    }
}

// The next change: a setting, and a listed option, the other check state or a number in range.
bool NextChange(std::mt19937& random, const std::vector<Change>& controls, Change& change)
{
    change = controls[random() % controls.size()];
    if (change.kind == kItemList) {
        const auto* list = static_cast<const ITEM_LIST*>(GetItemValuePtr(change.control));
        std::vector<WORD> listed;
        for (WORD k = 0; list != nullptr && k < list->wCount; ++k) {
            ITEM_LIST_ENTRY option;
            std::memcpy(&option, NamedEntries(list) + k, sizeof option);
            if (option.wState == kOptionAvailable && option.wValue != list->wCurrent)
                listed.push_back(option.wValue);
        }
        if (listed.empty())
            return false;
        change.value = listed[random() % listed.size()];
    } else if (change.kind == kItemCheck) {
        change.value = GetItemValue(change.control) != 0 ? 0 : 1;
    } else {
        const auto* record = static_cast<const VALUE_RECORD*>(GetItemValuePtr(change.control));
        const WORD low = record->wMinimum;
        const WORD high = std::max(record->wMaximum, low);
        change.value = static_cast<WORD>(low + random() % (high - low + 1u));
    }
    return true;
}

Result RunChanges(UI_STATE* state, int count, bool digest)
{
    Result result;
    result.digested = digest;
    const HWND page = CreateWindowExW(0, u"#32770", u"page", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                      nullptr);
    const std::vector<Change> controls = MakePage(page);
    std::mt19937 random(kSeed);
    std::string script;
    for (int i = 0; i < count * 4; ++i)
        script += random() % 4 == 0 ? "box\n  answer no\n" : "box\n  answer yes\n";
    host::SetUserScript(script);
    host::ClearShownRecord();
    InstructionCounter counter;
    for (int done = 0; done < count;) {
        Change change;
        if (!NextChange(random, controls, change) || !ShowOnControl(page, change))
            continue;
        state->CurrentDialogId = GetItemPage(change.control);
        counter.Start();
        const Clock::time_point start = Clock::now();
        ResolveControlChange(page, state, change.control);
        const Clock::time_point end = Clock::now();
        result.instructions.push_back(counter.Stop());
        result.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        result.applied += GetItemValue(change.control) == change.value ? 1 : 0;
        if (digest)
            AddResultsToDigest(result.digest, page, controls);
        ++done;
    }
    for (const std::string& line : host::ShownRecord()) {
        result.boxes += line.rfind("box ", 0) == 0 ? 1 : 0;
        AddToDigest(result.digest, line.data(), line.size());
    }
    host::ClearUserScript();
    host::ClearShownRecord();
    DestroyWindow(page);
    return result;
}

void Report(const char* what, Result result)
{
    std::sort(result.micros.begin(), result.micros.end());
    std::sort(result.instructions.begin(), result.instructions.end());
    const size_t n = result.micros.size();
    if (n == 0) {
        std::printf("%s: no change could be made\n", what);
        return;
    }
    double total = 0;
    for (double m : result.micros)
        total += m;
    std::printf("%s: %zu changes, %zu applied with the user's value, %zu messages\n", what, n, result.applied,
                result.boxes);
    std::printf("  time per change   median %8.1f us   mean %8.1f us   worst %8.1f us\n", result.micros[n / 2],
                total / static_cast<double>(n), result.micros[n - 1]);
    if (result.instructions.front() >= 0)
        std::printf("  instructions      median %8lld      worst %lld\n", result.instructions[n / 2],
                    result.instructions[n - 1]);
    else
        std::printf("  instructions      (no counter on this machine)\n");
    if (result.digested)
        std::printf("  results digest    %016llx\n", static_cast<unsigned long long>(result.digest));
    else
        std::printf("  results digest    (not taken under --profile)\n");
}

} // namespace

constexpr const char* kUsage =
    "usage: resolve_bench [--profile] [changes]\n"
    "  changes     how many user changes are resolved on each set of tables (default 3000)\n"
    "  --profile   samples both runs and prints the functions that took the most time\n";

int main(int argc, char** argv)
{
    if (AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    bool profile = false;
    long count = 3000;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--profile")
            profile = true;
        else if (!ReadCount(argv[i], 10000000, count))
            return RefuseArgument("resolve_bench", argv[i], "--profile and a count of changes, 1 to 10000000");
    }
    StartAgainWithInstructionCount(argv);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qn_resolve_bench_world";
    std::filesystem::remove_all(root);
    host::CreateWorld(root);
    host::InstallPrinter();
    std::u16string name = u"QN-804C";
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr)) {
        std::fprintf(stderr, "resolve_bench: no printer\n");
        return 1;
    }
    const LONG size = DocumentPropertiesW(nullptr, printer, name.data(), nullptr, nullptr, 0);
    std::vector<BYTE> devmode(size > 0 ? static_cast<size_t>(size) : sizeof(DEVMODEW));
    DocumentPropertiesW(nullptr, printer, name.data(), reinterpret_cast<DEVMODEW*>(devmode.data()), nullptr,
                        DM_OUT_BUFFER);
    if (devmode.size() != sizeof(DRIVER_DEVMODE)) {
        std::fprintf(stderr, "resolve_bench: the driver's devmode is not its own\n");
        return 1;
    }

    RES_MODULE_CELL* cell = OpenResModule();
    int status = 0;
    if (profile)
        StartSamplingProfile();
    for (int pass = 0; pass < 2; ++pass) {
        auto dm = std::make_unique<DRIVER_DEVMODE>();
        std::memcpy(dm.get(), devmode.data(), sizeof(DRIVER_DEVMODE));
        UI_STATE* state = nullptr;
        if (cell == nullptr || !BuildSheetState(cell, &state, dm.get(), printer) || state == nullptr) {
            std::fprintf(stderr, "resolve_bench: the sheet's working state cannot be built\n");
            status = 1;
            break;
        }
        BindItemValues(state);
        GeneratedRules rules;
        PROHIBITION_TABLES tables = {};
        if (pass == 1) {
            rules = GenerateRules(kSeed, kProductTableRows);
            tables = rules.Tables();
            UseProhibitionTables(&tables);
            InitUiTables();
            BuildConstraintIndex(state);
            BindItemValues(state);
        }
        UpdateControlRules(nullptr, state);
        EvaluateAllItems(state);
        Report(pass == 0 ? "product tables" : "generated tables (1,241 / 2,110 / 1,676 / 142 rows)",
               RunChanges(state, count, !profile));
        UseProhibitionTables(nullptr);
        InitUiTables();
        BindItemValues(nullptr);
        FreeUiState(&state);
    }
    if (profile)
        StopSamplingProfile(stdout, 30);
    CloseResModule(cell);
    ClosePrinter(printer);
    std::filesystem::remove_all(root);
    return status;
}
