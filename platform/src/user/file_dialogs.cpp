// file_dialogs.cpp - the common file dialogs, answered by the user's script ("open" or "save", with
// `file "path"` or `cancel`). A name without a folder is taken in the dialog's initial folder, and gets the
// default extension when it has none. The path is put in the caller's buffer within its size, with the offsets
// of its name and extension; a buffer too small, a file or folder that must exist and does not, a save over an
// existing file and a new file that the user does not confirm are handled as the dialogs do. Every dialog shown
// is recorded with its title, owner, initial folder, filter and the name it opened with.
#include "user/dialog_manager.h"
#include "common/text_util.h"
#include "win/commdlg.h"

namespace platform {
namespace {

thread_local DWORD t_extendedError = 0;

bool Exists(const std::u16string& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const std::u16string& path)
{
    const size_t slash = path.find_last_of(u"\\/");
    if (slash == std::u16string::npos)
        return true;
    const std::u16string folder = path.substr(0, slash + 1);
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A caller's text of at most limit characters, up to its terminator.
std::u16string Bounded(LPCWSTR text, size_t limit)
{
    std::u16string out;
    for (size_t i = 0; text != nullptr && i < limit && text[i] != u'\0'; ++i)
        out.push_back(text[i]);
    return out;
}

// The filter's pairs of description and patterns, as "Text files|*.txt|All|*.*"; the list ends at two NULs.
std::u16string FilterText(LPCWSTR filter)
{
    constexpr size_t kLongestFilter = 4096;
    std::u16string out;
    size_t i = 0;
    while (filter != nullptr && i < kLongestFilter && filter[i] != u'\0') {
        const std::u16string part = Bounded(filter + i, kLongestFilter - i);
        out += (out.empty() ? u"" : u"|") + part;
        i += part.size() + 1;
    }
    return out;
}

// Where the file name starts in a path.
size_t NameOffset(const std::u16string& path)
{
    const size_t slash = path.find_last_of(u"\\/:");
    return slash == std::u16string::npos ? 0 : slash + 1;
}

// The path the user's answer names: a name without a folder lies in the initial folder, and a name without an
// extension gets the default one (its first three characters).
std::u16string AnsweredPath(const OPENFILENAMEW& ofn, const std::u16string& answer)
{
    std::u16string path = answer;
    std::u16string folder = Bounded(ofn.lpstrInitialDir, MAX_PATH);
    if (answer.find_first_of(u"\\/:") == std::u16string::npos && !folder.empty()) {
        if (folder.back() != u'\\')
            folder.push_back(u'\\');
        path = folder + answer;
    }
    const std::u16string defaultExtension = Bounded(ofn.lpstrDefExt, 3);
    const size_t dot = path.find_last_of(u'.');
    if ((dot == std::u16string::npos || dot < NameOffset(path)) && !defaultExtension.empty())
        path += u"." + defaultExtension;
    return path;
}

// Puts the chosen path in the caller's record; false (with the extended error) when it does not fit.
bool Answer(OPENFILENAMEW& ofn, const std::u16string& path)
{
    const size_t nameAt = NameOffset(path);
    const std::u16string defaultExtension = Bounded(ofn.lpstrDefExt, 3);
    if (ofn.lpstrFile == nullptr || path.size() + 1 > ofn.nMaxFile) {
        // The size the buffer needs, in characters, in its first two bytes (when there are two).
        if (ofn.lpstrFile != nullptr && ofn.nMaxFile >= 1)
            ofn.lpstrFile[0] = static_cast<WCHAR>(std::min<size_t>(path.size() + 1, 0xFFFF));
        t_extendedError = FNERR_BUFFERTOOSMALL;
        return false;
    }
    std::copy(path.begin(), path.end(), ofn.lpstrFile);
    ofn.lpstrFile[path.size()] = u'\0';
    const size_t extensionDot = path.find_last_of(u'.');
    ofn.nFileOffset = static_cast<WORD>(nameAt);
    ofn.nFileExtension = extensionDot != std::u16string::npos && extensionDot >= nameAt
                             ? static_cast<WORD>(extensionDot + 1)
                             : 0;
    // Told back when the user typed an extension other than the default one.
    const std::u16string extension = ofn.nFileExtension != 0 ? path.substr(ofn.nFileExtension) : std::u16string();
    if (!defaultExtension.empty() && !EqualsNoCase(extension, defaultExtension))
        ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    else
        ofn.Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        const std::u16string name = path.substr(nameAt);
        const size_t n = std::min<size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::copy_n(name.data(), n, ofn.lpstrFileTitle);
        ofn.lpstrFileTitle[n] = u'\0';
    }
    return true;
}

BOOL RunFileDialog(LPOPENFILENAMEW ofn, bool save)
{
    t_extendedError = 0;
    if (ofn == nullptr || (ofn->lStructSize != sizeof(OPENFILENAMEW) && ofn->lStructSize != OPENFILENAME_SIZE_VERSION_400W)) {
        t_extendedError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (ofn->hwndOwner != nullptr && !IsWindow(ofn->hwndOwner)) {
        t_extendedError = CDERR_INITIALIZATION;
        return FALSE;
    }
    const std::u16string title = ofn->lpstrTitle != nullptr ? std::u16string(View(ofn->lpstrTitle))
                                                            : (save ? u"Save As" : u"Open");
    const char* kind = save ? "save" : "open";
    RecordShown(std::string(kind) + " " + QuoteText(title) + " owner " +
                (ofn->hwndOwner != nullptr ? DescribeWindow(ofn->hwndOwner) : std::string("none")) + " folder " +
                QuoteText(Bounded(ofn->lpstrInitialDir, MAX_PATH)) + " filter " +
                QuoteText(FilterText(ofn->lpstrFilter)) + " name " + QuoteText(Bounded(ofn->lpstrFile, ofn->nMaxFile)));
    const HWND owner = ofn->hwndOwner != nullptr ? TopLevelOf(ofn->hwndOwner) : nullptr;
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    const HWND focusBefore = GetFocus();
    if (disableOwner)
        EnableWindow(owner, FALSE);
    bool expected = false;
    ScriptFrame* frame = OpenScriptFrame(save ? ShownKind::SaveFile : ShownKind::OpenFile, u"", nullptr, expected);
    bool done = false;
    BOOL result = FALSE;
    RunModalLoop(
        frame, expected, kind, [&] { return done; }, [&] { done = true; },
        [&](const ScriptNode& step, std::string& reason) {
            if (step.verb == "cancel") {
                done = true;
                return true;
            }
            const std::u16string answer = step.args[0].substr(1);
            if (answer.empty()) {
                reason = "no file name";
                return false;
            }
            const std::u16string path = AnsweredPath(*ofn, answer);
            if ((ofn->Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) != 0 && !FolderExists(path)) {
                reason = "the folder does not exist";
                return false;
            }
            if (!save && (ofn->Flags & OFN_FILEMUSTEXIST) != 0 && !Exists(path)) {
                reason = "the file does not exist";
                return false;
            }
            if ((ofn->Flags & OFN_CREATEPROMPT) != 0 && !Exists(path)) {
                // The dialog asks before it names a file that is not there; No leaves it open for another name.
                const std::u16string question = path + u" does not exist.\nDo you want to create it?";
                if (MessageBoxW(nullptr, question.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
                    return true;
            }
            if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) != 0 && Exists(path)) {
                // The dialog asks before it replaces a file; No leaves it open for another name.
                const std::u16string question = path + u" already exists.\nDo you want to replace it?";
                if (MessageBoxW(nullptr, question.c_str(), title.c_str(), MB_YESNO | MB_ICONWARNING) != IDYES)
                    return true;
            }
            result = Answer(*ofn, path) ? TRUE : FALSE;
            done = true;
            return true;
        });
    CloseScriptFrame(frame);
    if (disableOwner)
        EnableWindow(owner, TRUE);
    if (IsWindow(focusBefore))
        SetFocus(focusBefore);
    return result;
}

} // namespace
} // namespace platform

BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW lpofn)
{
    return platform::RunFileDialog(lpofn, false);
}

BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW lpofn)
{
    return platform::RunFileDialog(lpofn, true);
}

DWORD WINAPI CommDlgExtendedError(void)
{
    return platform::t_extendedError;
}
