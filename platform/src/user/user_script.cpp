// user_script.cpp - the user's script: reading it, following it window by window as the modal loops ask,
// and the record of what was shown and what went wrong.
#include "user/user_script.h"
#include "user/controls.h"
#include "user/dialog_manager.h"
#include "common/text_util.h"
#include "common/world_state.h"
#include "host/ui.h"
#include "win/commctrl.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace platform {
namespace {

// One open window's place in the script. While a step of this window runs, a window it opens is
// matched against that step's own lines at nextOfRunning rather than against the window's next
// line; that is how "click 1" followed by an indented "box" expects the box to come from that
// click.
struct ScriptFrameData {
    const ScriptNode* node = nullptr;     // the window's line (the script's root for the bottom frame); null:
                                          // a window the script did not expect
    size_t next = 0;                      // the next of node's lines to run
    const ScriptNode* running = nullptr;  // the step running now
    size_t nextOfRunning = 0;             // the next window the running step expects
    HWND window = nullptr;
    std::string name;
};

}  // namespace

// ScriptFrame adds nothing to ScriptFrameData. It stands outside the unnamed namespace so that
// pointers to it can be handed out by OpenScriptFrame and taken back by the other frame functions.
struct ScriptFrame : ScriptFrameData {};

namespace {

// All of the script's state, shared by the reading, following and recording functions below.
// frames is a stack that follows the nested modal windows, and its back is the window open
// innermost.
struct ScriptState {
    ScriptNode root;
    std::vector<std::unique_ptr<ScriptFrame>> frames;   // frames[0] is the root's
    std::vector<std::string> failures;
    std::vector<std::string> shown;
    // Called with each failure as it is recorded, on top of failures keeping it. An empty function
    // means nobody is told.
    std::function<void(const std::string&)> report;
    std::function<void(HWND, const std::string&)> shownHook;
    std::function<void(HWND, const std::string&)> leftHook;
    PageSelector pageSelector = nullptr;
};

// Built on first use and never destroyed, so a call made from any static initializer or destructor
// still finds it.
ScriptState& State()
{
    static auto* state = new ScriptState;
    return *state;
}

// Destroys every frame, so any ScriptFrame pointer handed out before is gone. It then puts back a
// root frame with next 0, so the script is followed again from its first top-level window.
void ResetFrames()
{
    ScriptState& state = State();
    state.frames.clear();
    auto root = std::make_unique<ScriptFrame>();
    root->node = &state.root;
    root->name = "script";
    state.frames.push_back(std::move(root));
}

// A world reset forgets the script, its failures and the shown record. The report function, both
// window hooks and the page selector are kept.
const bool kForgetsScriptWithTheWorld = (OnWorldReset([] {
                                             ScriptState& state = State();
                                             state.root = {};
                                             state.failures.clear();
                                             state.shown.clear();
                                             ResetFrames();
                                         }),
                                         true);

// ---- reading --------------------------------------------------------------------------------------------

[[noreturn]] void Refuse(int line, const std::string& why)
{
    throw std::invalid_argument("line " + std::to_string(line) + ": " + why);
}

// Splits a line at spaces only. A quoted text becomes one token that keeps its opening quote as a
// mark and drops the closing one. Inside it, \n gives a newline and a backslash before any other
// character gives that character, so `"a \"b\""` becomes the token `"a "b"`. A quote inside an
// unquoted token starts nothing.
std::vector<std::string> Tokens(const std::string& text, int line)
{
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::string token;
        if (text[i] == '"') {
            token.push_back('"');
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char c = text[i++];
                if (c == '\\' && i < text.size()) {
                    const char escaped = text[i++];
                    token.push_back(escaped == 'n' ? '\n' : escaped);
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token.push_back(c);
                }
            }
            if (!closed)
                Refuse(line, "a text without its closing quote");
        } else {
            while (i < text.size() && text[i] != ' ')
                token.push_back(text[i++]);
        }
        tokens.push_back(token);
    }
    return tokens;
}

// The whole text must be a number: decimal, or hexadecimal after 0x or 0X. "0x" alone is tried as
// decimal, stops at the x and is refused. Leading signs are accepted by strtol.
bool IsNumber(const std::u16string& arg, long* value = nullptr)
{
    const std::string text = Utf16ToUtf8(arg);
    if (text.empty())
        return false;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long parsed = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    if (end == nullptr || *end != '\0')
        return false;
    if (value != nullptr)
        *value = parsed;
    return true;
}

// An empty quoted text "" still yields the token `"` and so still counts as text.
bool IsText(const std::string& token)
{
    return !token.empty() && token[0] == '"';
}

// A key name the script may use and the key code PressKey is given for it.
struct KeyName {
    const char* name;
    UINT vk;
};
// Names are matched exactly and in lower case, and the null entry ends the scan. Codes above 0xFF
// are not sent as key messages by PressKey. They act only through the dialog manager or the
// context-menu branch.
constexpr KeyName kKeyNames[] = {
    {"tab", VK_TAB},       {"backtab", 0x109},     {"enter", VK_RETURN}, {"escape", VK_ESCAPE},
    {"up", VK_UP},         {"down", VK_DOWN},      {"left", VK_LEFT},    {"right", VK_RIGHT},
    {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT},  {"home", VK_HOME},    {"end", VK_END},
    {"delete", VK_DELETE}, {"space", VK_SPACE},    {"f1", VK_F1},        {"backspace", VK_BACK},
    {"shift+f10", kShiftF10}, {"apps", VK_APPS},
    {nullptr, 0},
};

// Returns 0 for a name not in the table; no entry has code 0, so ReadLine treats 0 as "no such
// key".
UINT FindKey(const std::u16string& name)
{
    const std::string text = Utf16ToUtf8(name);
    for (const KeyName* key = kKeyNames; key->name != nullptr; ++key)
        if (text == key->name)
            return key->vk;
    return 0;
}

struct ButtonName {
    const char* name;
    int id;
};
// Button names for "answer", mapped to the standard Win32 command ids, none of which is 0; the
// null entry ends the scan.
constexpr ButtonName kButtonNames[] = {
    {"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},       {"retry", IDRETRY},
    {"ignore", IDIGNORE}, {"yes", IDYES},     {"no", IDNO},             {"close", IDCLOSE},
    {"help", IDHELP},   {"tryagain", IDTRYAGAIN}, {"continue", IDCONTINUE}, {nullptr, 0},
};

// Returns 0 for an unknown name, which ReadLine refuses.
int FindButton(const std::u16string& name)
{
    const std::string text = Utf16ToUtf8(name);
    for (const ButtonName* button = kButtonNames; button->name != nullptr; ++button)
        if (text == button->name)
            return button->id;
    return 0;
}

// What each verb takes: 'n' a number, 't' a text, 'x' a number or text, 'k' a key name, 'b' a button name,
// 'p' a number or "#index" or a text; where it may stand.
struct VerbRow {
    // The name as written in the script, matched exactly.
    const char* verb;
    // One letter per argument, so the string's length is the count ReadLine demands; "drag" takes
    // "nnnnn", a control id and then from x, y and to x, y.
    const char* args;
    const char* within;   // the windows it may be a step of; null: a window line
};
// Rows whose within is null are window lines; their one argument, when given, is the id or caption
// the shown window must have. The null row ends the scan.
constexpr VerbRow kVerbs[] = {
    {"dialog", "n", nullptr},
    {"box", "t", nullptr},
    {"menu", "n", nullptr},
    {"open", "", nullptr},
    {"save", "", nullptr},
    {"sheet", "", nullptr},
    {"click", "n", "dialog box sheet menu"},
    {"check", "n", "dialog sheet"},
    {"uncheck", "n", "dialog sheet"},
    {"type", "nt", "dialog sheet"},
    {"paste", "nt", "dialog sheet"},
    {"key", "k", "dialog box sheet"},
    {"pick", "np", "dialog sheet"},
    {"dblclick", "np", "dialog sheet"},
    {"drop", "n", "dialog sheet"},
    {"context", "n", "dialog sheet"},
    {"scroll", "nn", "dialog sheet"},
    {"column", "nn", "dialog sheet"},
    {"spin", "nn", "dialog sheet"},
    {"point", "nnn", "dialog sheet"},
    {"drag", "nnnnn", "dialog sheet"},
    {"page", "n", "sheet"},
    {"answer", "b", "box"},
    {"command", "n", "menu"},
    {"dismiss", "", "menu"},
    {"file", "t", "open save"},
    {"cancel", "", "open save"},
    {nullptr, nullptr, nullptr},
};

// A linear, case-sensitive search; null for an unknown verb.
const VerbRow* FindVerb(const std::string& verb)
{
    for (const VerbRow* row = kVerbs; row->verb != nullptr; ++row)
        if (verb == row->verb)
            return row;
    return nullptr;
}

// Pads the list and the name with spaces so only whole words match: "box" is found in " dialog box
// sheet menu " but "dia" is not. Called only for rows with a within list; CheckPlacement returns
// before it for window lines.
bool Within(const VerbRow& row, const std::string& window)
{
    const std::string list = std::string(" ") + row.within + " ";
    return list.find(" " + window + " ") != std::string::npos;
}

// Called only with a line that has a non-space character, so tokens holds at least the verb.
ScriptNode ReadLine(const std::vector<std::string>& tokens, int line)
{
    ScriptNode node;
    node.line = line;
    node.verb = tokens[0];
    const VerbRow* row = FindVerb(node.verb);
    if (row == nullptr)
        Refuse(line, "unknown step \"" + node.verb + "\"");
    std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    // The shape to check the arguments against, before the two exceptions below.
    std::string shape = row->args;
    // "key NAME" on the focused control, or "key ID NAME".
    if (node.verb == "key" && args.size() == 2)
        shape = "nk";
    // A window line without its caption or id expects whichever window of that kind comes next.
    if (row->within == nullptr && args.empty())
        shape.clear();
    // After the shape is settled, a window line either has its one argument or none, and every
    // step has exactly its count.
    if (args.size() != shape.size())
        Refuse(line, "\"" + node.verb + "\" takes " + std::to_string(shape.size()) + " argument(s)");
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::u16string value = Utf8ToUtf16(IsText(arg) ? arg.substr(1) : arg);
        bool ok = true;
        switch (shape[i]) {
        // A number in quotes, such as "5", is text and is refused here.
        case 'n': ok = !IsText(arg) && IsNumber(value); break;
        case 't': ok = IsText(arg); break;
        case 'k': ok = !IsText(arg) && FindKey(value) != 0; break;
        case 'b': ok = !IsText(arg) && FindButton(value) != 0; break;
        // "#3" is an index (value "#3", then "3" checked as a number); any quoted text is an item
        // name to look up at run time.
        case 'p': ok = IsText(arg) || (arg.size() > 1 && arg[0] == '#' && IsNumber(value.substr(1))); break;
        default: ok = false; break;
        }
        if (!ok)
            Refuse(line, "\"" + arg + "\" is not what \"" + node.verb + "\" takes there");
        // Text arguments are stored with a leading quote, e.g. "OK" as `"OK`, so Matches, NodeName
        // and RunControlStep can tell text from a number.
        node.args.push_back(IsText(arg) ? u"\"" + value : value);
    }
    return node;
}

// A window line may stand anywhere: at the top, in a window (shown as that window opens) or below a step
// (shown by that step). A step stands directly in a window that has it.
void CheckPlacement(const ScriptNode& node, const ScriptNode* parent, const ScriptNode* window)
{
    // row is never null here, since ReadLine refused unknown verbs. Example: "type" under a "box"
    // is refused, as its list reads "dialog sheet".
    const VerbRow* row = FindVerb(node.verb);
    if (row->within == nullptr)
        return;
    if (window == nullptr)
        Refuse(node.line, "\"" + node.verb + "\" outside a window");
    if (parent != nullptr && !parent->IsWindow())
        Refuse(node.line, "a step below a step; only a window it opens may stand there");
    if (!Within(*row, window->verb))
        Refuse(node.line, "\"" + node.verb + "\" is no step of a " + window->verb);
}

// Depth first, carrying the nearest window line above each node; the root starts with none, so a
// step at the top is refused here too.
void CheckTree(const ScriptNode& node, const ScriptNode* window)
{
    for (const ScriptNode& child : node.children) {
        CheckPlacement(child, &node, window);
        CheckTree(child, child.IsWindow() ? &child : window);
    }
}

// Builds a tree from indentation: each line becomes a child of the nearest earlier line indented
// less. With indents 0, 2, 4, 2, the last line pops the 4 and the first 2 and joins the 0 line.
// Levels need not be even steps.
ScriptNode ReadScript(std::string_view script)
{
    ScriptNode root;
    root.line = 0;
    // The root's indent of -1 is below any line's, so it is never popped.
    std::vector<std::pair<int, ScriptNode*>> open = {{-1, &root}};
    int number = 0;
    size_t start = 0;
    // Each pass takes one line. The last line without a newline ends at the break below, and text
    // ending in a newline yields one final empty line, which is skipped.
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        std::string text(script.substr(start, end - start));
        start = end + 1;
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const size_t first = text.find_first_not_of(' ');
        // Blank lines and lines whose first non-space is '#' are skipped but still counted, so
        // reported numbers match the script's text.
        if (first == std::string::npos || text[first] == '#')
            continue;
        if (text.find('\t') != std::string::npos && text.find('\t') < first)
            Refuse(number, "a tab in the indentation; indent with spaces");
        // The indent counts leading spaces only.
        const int indent = static_cast<int>(first);
        ScriptNode node = ReadLine(Tokens(text.substr(first), number), number);
        // Every earlier child of the parent chosen next has an indent at least this line's and is
        // popped here. Growing parent->children below therefore moves no node the stack still
        // points at.
        while (open.back().first >= indent)
            open.pop_back();
        ScriptNode* parent = open.back().second;
        // Reported here with the step's own line, before CheckTree would refuse it.
        if (parent == &root && !node.IsWindow())
            Refuse(number, "a step outside a window");
        parent->children.push_back(std::move(node));
        open.push_back({indent, &parent->children.back()});
        if (end == script.size())
            break;
    }
    // Placement rules need the finished tree, so they are checked once, after every line is read.
    CheckTree(root, nullptr);
    return root;
}

// ---- following ----------------------------------------------------------------------------------------

std::string KindName(ShownKind kind)
{
    // A kind outside these cases gives "window", which no script line names, so Matches fails for
    // it.
    switch (kind) {
    case ShownKind::Dialog:   return "dialog";
    case ShownKind::Box:      return "box";
    case ShownKind::Menu:     return "menu";
    case ShownKind::OpenFile: return "open";
    case ShownKind::SaveFile: return "save";
    case ShownKind::Sheet:    return "sheet";
    }
    return "window";
}

// Rebuilds a line's text for messages: texts through QuoteText, numbers and names as read. For
// example, `type 5 "a"` prints as type 5 "a".
std::string NodeName(const ScriptNode& node)
{
    std::string name = node.verb;
    for (const auto& arg : node.args)
        name += " " + (arg.starts_with(u"\"") ? QuoteText(arg.substr(1)) : Utf16ToUtf8(arg));
    return name;
}

// A window line without arguments matches any window of its kind. A text argument must equal the
// key exactly (a box's caption). Numbers compare by value, so "0x65" matches a key of "101".
bool Matches(const ScriptNode& node, ShownKind kind, const std::u16string& key)
{
    if (node.verb != KindName(kind))
        return false;
    if (node.args.empty())
        return true;
    const std::u16string& arg = node.args[0];
    if (arg.starts_with(u"\""))
        return arg.substr(1) == key;
    long expected = 0;
    long shown = 0;
    return IsNumber(arg, &expected) && IsNumber(key, &shown) && expected == shown;
}

// For example, box "Save changes?", dialog 101 or, with an empty key, just open.
std::string ShownName(ShownKind kind, const std::u16string& key)
{
    if (kind == ShownKind::Box)
        return "box " + QuoteText(key);
    return key.empty() ? KindName(kind) : KindName(kind) + " " + Utf16ToUtf8(key);
}

} // namespace

// Unknown verbs are not window lines; ReadLine has refused them in any script that was read.
bool ScriptNode::IsWindow() const
{
    const VerbRow* row = FindVerb(verb);
    return row != nullptr && row->within == nullptr;
}

// Called as a window opens. The candidate is the running step's next expected window, or else the
// frame's next line if that line is a window line. A matching candidate is consumed. Otherwise the
// failure is reported, the candidate stays for a later window, and the new frame's node is null,
// so none of its steps run. A frame is pushed either way; the pointer stays valid until
// CloseScriptFrame or a reset.
ScriptFrame* OpenScriptFrame(ShownKind kind, const std::u16string& key, HWND window, bool& expected)
{
    ScriptState& state = State();
    // A state that was never reset has no frames; this builds the root frame on demand.
    if (state.frames.empty())
        ResetFrames();
    ScriptFrame& parent = *state.frames.back();
    auto frame = std::make_unique<ScriptFrame>();
    frame->window = window;
    frame->name = ShownName(kind, key);
    expected = false;
    const ScriptNode* candidate = nullptr;
    if (parent.running != nullptr) {
        if (parent.nextOfRunning < parent.running->children.size())
            candidate = &parent.running->children[parent.nextOfRunning];
    } else if (parent.node != nullptr && parent.next < parent.node->children.size() &&
               parent.node->children[parent.next].IsWindow()) {
        candidate = &parent.node->children[parent.next];
    }
    if (candidate != nullptr && Matches(*candidate, kind, key)) {
        expected = true;
        frame->node = candidate;
        if (parent.running != nullptr)
            ++parent.nextOfRunning;
        else
            ++parent.next;
    } else {
        std::string message = "unexpected " + frame->name;
        if (candidate != nullptr)
            message += " (line " + std::to_string(candidate->line) + " expects " + NodeName(*candidate) + ")";
        ReportScriptFailure(message);
    }
    state.frames.push_back(std::move(frame));
    return state.frames.back().get();
}

// For a frame opened before its window's handle was known; null is ignored.
void SetScriptFrameWindow(ScriptFrame* frame, HWND window)
{
    if (frame != nullptr)
        frame->window = window;
}

// Null, or only the root left, does nothing. The leftover steps are reported before any pop, since
// popping destroys the frame. The loop then pops down to the frame; if the frame is not on the
// stack, everything above the root goes.
void CloseScriptFrame(ScriptFrame* frame)
{
    ScriptState& state = State();
    if (frame == nullptr || state.frames.size() < 2)
        return;
    if (frame->node != nullptr && frame->next < frame->node->children.size())
        ReportScriptFailure(frame->name + " closed with its steps from line " +
                            std::to_string(frame->node->children[frame->next].line) + " left");
    // The frame and any left open above it (a window whose loop ended without closing its frame) go.
    while (state.frames.size() > 1) {
        const bool last = state.frames.back().get() == frame;
        state.frames.pop_back();
        if (last)
            break;
    }
}

// Runs at most one step per call. It returns true when a step ran, even one that failed, and false
// when the frame has none left or is unexpected, so a modal loop knows when to stop asking. next
// is advanced before the runner, so a loop nested inside it does not run the same step again.
bool RunNextScriptStep(ScriptFrame* frame, const StepRunner& runner)
{
    if (frame == nullptr || frame->node == nullptr)
        return false;
    const auto& lines = frame->node->children;
    while (frame->next < lines.size()) {
        const ScriptNode& step = lines[frame->next++];
        // A window line reached here never opened while this frame was innermost; it is reported
        // and skipped.
        if (step.IsWindow()) {
            ReportScriptFailure("line " + std::to_string(step.line) + ": " + NodeName(step) +
                                " expected in " + frame->name + " but not shown");
            continue;
        }
        // Set during the runner so a window it opens is matched against this step's lines in
        // OpenScriptFrame.
        frame->running = &step;
        frame->nextOfRunning = 0;
        std::string reason;
        if (!runner(step, reason))
            ReportScriptFailure("line " + std::to_string(step.line) + ": " + NodeName(step) + " in " + frame->name +
                                ": " + reason);
        // Whatever lines of the step no window has claimed are reported once the step is done.
        for (size_t i = frame->nextOfRunning; i < step.children.size(); ++i)
            ReportScriptFailure("line " + std::to_string(step.children[i].line) + ": " + NodeName(step.children[i]) +
                                " expected but not shown");
        frame->running = nullptr;
        return true;
    }
    return false;
}

// Used by "page" steps only; with none set, every page step fails.
void SetPageSelector(PageSelector selector)
{
    State().pageSelector = selector;
}

// The visible control of that id in the window (a sheet's shown page first, as only it is visible), else any.
static HWND FindControl(HWND window, long id)
{
    // The first hidden match met is kept as a fallback in case no visible one follows.
    HWND hidden = nullptr;
    for (const HWND member : WindowTree(window)) {
        const auto record = FindWindowRecord(member);
        if (member == window || record == nullptr || !record->IsChild() || record->id != id)
            continue;
        if (ReallyVisible(member))
            return member;
        if (hidden == nullptr)
            hidden = member;
    }
    return hidden;
}

// The items a list control holds, as its own count message answers; -1 for a control that holds none.
static int ItemCount(HWND control)
{
    // Names longer than the buffer are cut short by GetClassNameW. Classes other than these four
    // give -1.
    WCHAR name[32] = {};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    const std::u16string_view cls(name);
    const UINT message = EqualsNoCase(cls, u"ComboBox")           ? CB_GETCOUNT
                         : EqualsNoCase(cls, u"ListBox")          ? LB_GETCOUNT
                         : EqualsNoCase(cls, WC_LISTVIEWW)        ? LVM_GETITEMCOUNT
                         : EqualsNoCase(cls, WC_TABCONTROLW)      ? TCM_GETITEMCOUNT
                                                                  : 0;
    return message != 0 ? static_cast<int>(SendMessageW(control, message, 0, 0)) : -1;
}

// Returns false with reason set when the step cannot be done. The caller reports it with the
// step's line.
bool RunControlStep(HWND window, const ScriptNode& step, std::string& reason)
{
    long id = 0;
    if (step.verb == "answer") {
        // "answer yes" clicks the control whose id is IDYES, through the same checks as "click".
        id = FindButton(step.args[0]);
    } else if (step.verb == "page") {
        IsNumber(step.args[0], &id);
        if (State().pageSelector == nullptr || !State().pageSelector(window, static_cast<UINT>(id))) {
            reason = "no page of that template";
            return false;
        }
        return true;
    } else if (step.verb == "key" && step.args.size() == 1) {
        const HWND focus = GetFocus();
        if (focus == nullptr || (focus != window && !IsChild(window, focus))) {
            reason = "nothing in the window has the focus";
            return false;
        }
        // The comma expression sets reason and yields false.
        return host::PressKey(focus, FindKey(step.args[0])) || (reason = "the key went nowhere", false);
    } else {
        // The result is not needed: ReadLine already checked the first argument is a number.
        IsNumber(step.args[0], &id);
    }
    const HWND control = FindControl(window, id);
    if (control == nullptr) {
        reason = "no control " + std::to_string(id);
        return false;
    }
    if (!ReallyVisible(control)) {
        reason = "control " + std::to_string(id) + " is hidden";
        return false;
    }
    if (!ReallyEnabled(control)) {
        reason = "control " + std::to_string(id) + " is disabled";
        return false;
    }
    bool done = false;
    if (step.verb == "click" || step.verb == "answer") {
        done = host::ClickWindow(control);
    } else if (step.verb == "context") {
        done = host::RightClickWindow(control);
    } else if (step.verb == "check" || step.verb == "uncheck") {
        // A click happens only when the state differs. Example: "check" on a box already
        // BST_CHECKED is done with no click. An indeterminate box counts as unchecked, so "check"
        // clicks it once and "uncheck" leaves it alone.
        const LRESULT state = SendMessageW(control, BM_GETCHECK, 0, 0);
        done = (state == BST_CHECKED) == (step.verb == "check") || host::ClickWindow(control);
    } else if (step.verb == "type") {
        // substr(1) drops the text mark ReadLine put on.
        done = host::TypeText(control, std::u16string_view(step.args[1]).substr(1));
    } else if (step.verb == "paste") {
        done = host::PasteText(control, std::u16string_view(step.args[1]).substr(1));
    } else if (step.verb == "key") {
        done = host::PressKey(control, FindKey(step.args[1]));
    } else if (step.verb == "pick" || step.verb == "dblclick") {
        const std::u16string& what = step.args[1];
        // With a text name but no UserControl, index stays -1. The range check or PickItem then
        // fails it.
        long index = -1;
        if (what.starts_with(u"#")) {
            IsNumber(what.substr(1), &index);
        } else if (auto* user = FindWindowRecord(control)->Control<UserControl>()) {
            index = user->FindItem(control, what.substr(1));
            if (index < 0) {
                reason = "no item " + QuoteText(what.substr(1));
                return false;
            }
        }
        // The range is checked only for classes ItemCount knows. Example: #5 on a three-item list
        // gives "no item #5: the list has 3 items (#0 to #2)".
        if (const int count = ItemCount(control); count >= 0 && (index < 0 || index >= count)) {
            reason = "no item #" + std::to_string(index) + ": the list has " + std::to_string(count) +
                     (count == 1 ? " item" : " items");
            if (count > 0)
                reason += " (#0 to #" + std::to_string(count - 1) + ")";
            return false;
        }
        done = step.verb == "pick" ? host::PickItem(control, static_cast<int>(index))
                                   : host::DoubleClickItem(control, static_cast<int>(index));
    } else if (step.verb == "drop") {
        // The list held open is shown to the host (which saves the window's picture with it) and recorded.
        done = host::DropDownList(control);
        // Only a list that opened is counted and recorded, e.g. "list 1001 of dialog 101: 12
        // items, first shown #0". It is closed again after the hook, so the window goes on as
        // before.
        if (done) {
            const int count = ItemCount(control);
            const LRESULT top = SendMessageW(control, CB_GETTOPINDEX, 0, 0);
            RecordShown("list " + std::to_string(id) + " of " + DescribeWindow(TopLevelOf(control)) + ": " +
                        std::to_string(count) + (count == 1 ? " item" : " items") + ", first shown #" +
                        std::to_string(top));
            NotifyWindowShown(TopLevelOf(control), "list " + std::to_string(id));
            host::CloseDropDownList(control);
        }
    } else if (step.verb == "column") {
        long column = -1;
        IsNumber(step.args[1], &column);
        done = host::ClickColumnHeader(control, static_cast<int>(column));
    } else if (step.verb == "scroll" || step.verb == "spin") {
        long position = 0;
        IsNumber(step.args[1], &position);
        done = host::ScrollTo(control, static_cast<int>(position));
    } else if (step.verb == "point" || step.verb == "drag") {
        // "point" fills only values[0] and [1]; "drag" fills all four, and the unused "to" of a
        // point stays 0, 0.
        long values[4] = {};
        for (size_t i = 1; i < step.args.size(); ++i)
            IsNumber(step.args[i], &values[i - 1]);
        const POINT from = {static_cast<LONG>(values[0]), static_cast<LONG>(values[1])};
        const POINT to = {static_cast<LONG>(values[2]), static_cast<LONG>(values[3])};
        done = step.verb == "point" ? host::PointMouse(control, from) : host::DragMouse(control, from, to);
    }
    // The general reason is used only when no branch gave a more exact one.
    if (!done && reason.empty())
        reason = "control " + std::to_string(id) + " cannot do that";
    return done;
}

// Kept until ClearShownRecord or a world reset; setting or clearing a script does not touch it.
void RecordShown(const std::string& line)
{
    State().shown.push_back(line);
}

void ReportScriptFailure(const std::string& message)
{
    ScriptState& state = State();
    state.failures.push_back(message);
    if (state.report)
        state.report(message);
}

// A no-op while no hook is set.
void NotifyWindowShown(HWND window, const std::string& name)
{
    if (State().shownHook)
        State().shownHook(window, name);
}

void NotifyWindowLeft(HWND window, const std::string& name)
{
    // The hook is skipped once the window has been destroyed.
    if (State().leftHook && IsWindow(window))
        State().leftHook(window, name);
}

// Children are described through their parent, e.g. "control 5 in dialog 101". The standard dialog
// class #32770 is named by its text alone.
std::string DescribeWindow(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return "no window";
    if (const DialogState* dialog = DialogStateOf(hwnd); dialog != nullptr && dialog->templateId != 0)
        return "dialog " + std::to_string(dialog->templateId);
    if (window->IsChild())
        return "control " + std::to_string(window->id) + " in " + DescribeWindow(window->parent);
    if (EqualsNoCase(window->cls->name, u"#32770"))
        return "window " + QuoteText(window->text);
    return "window " + QuoteText(window->text) + " of class " + QuoteText(window->cls->name);
}

// Produces text that Tokens reads back to the same string, except that carriage returns are
// dropped. Bytes of multi-byte UTF-8 characters never equal '"', '\\' or '\n', so they pass
// through unchanged.
std::string QuoteText(std::u16string_view text)
{
    std::string quoted = "\"";
    for (const char c : Utf16ToUtf8(text)) {
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '\r')
            continue;
        quoted.push_back(c);
    }
    return quoted + "\"";
}

std::string Hex(unsigned long value, int digits)
{
    char text[16];
    // For example, Hex(255, 4) gives "0x00FF"; digits is a minimum width, not a limit.
    std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
    return text;
}

} // namespace platform

namespace host {

void SetUserScript(std::string_view script)
{
    // ReadScript throws before anything here is changed, so a refused script leaves the previous
    // one, its failures and its frames in place.
    platform::ScriptNode root = platform::ReadScript(script);
    platform::State().root = std::move(root);
    platform::State().failures.clear();
    // Frames opened under the old script are destroyed, so none of their pointers may be used
    // again.
    platform::ResetFrames();
}

void ClearUserScript()
{
    // With an empty root, every window shown afterwards is reported as unexpected.
    platform::State().root = {};
    platform::State().failures.clear();
    platform::ResetFrames();
}

std::vector<std::string> UserScriptFailures()
{
    platform::ScriptState& state = platform::State();
    std::vector<std::string> failures = state.failures;
    // Top-level lines not yet reached count as failures only when no window is open, since an open
    // window may still lead to them.
    if (!state.frames.empty() && state.frames.size() == 1) {
        const platform::ScriptFrame& root = *state.frames.front();
        for (size_t i = root.next; i < state.root.children.size(); ++i)
            failures.push_back("line " + std::to_string(state.root.children[i].line) + ": " +
                               platform::NodeName(state.root.children[i]) + " expected but not shown");
    }
    return failures;
}

void OnUserScriptFailure(std::function<void(const std::string&)> report)
{
    // Replaces any earlier function; an empty one stops the reports.
    platform::State().report = std::move(report);
}

std::vector<std::string> ShownRecord()
{
    // A copy, so later records do not change what the caller holds.
    return platform::State().shown;
}

void ClearShownRecord()
{
    platform::State().shown.clear();
}

void OnWindowShown(std::function<void(HWND window, const std::string& name)> shown)
{
    // Replaces any earlier hook; an empty function turns it off.
    platform::State().shownHook = std::move(shown);
}

void OnWindowLeft(std::function<void(HWND window, const std::string& name)> left)
{
    platform::State().leftHook = std::move(left);
}

} // namespace host
