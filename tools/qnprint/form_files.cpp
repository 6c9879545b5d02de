// form_files.cpp - qnprint's form overlays in the world: the documents folder, a form file's facts, and the
// user's form list.
#include "form_files.h"

#include "host/text.h"
#include "host/world.h"
#include "settings/store/form_list.h"
#include "settings/store/list_schema.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/form_files.h"

#include <cstdio>
#include <vector>

std::u16string DocumentsFolder()
{
    // The buffer holds 256 characters and a terminator; when GetUserNameW fails, the name "user"
    // is used instead.
    WCHAR user[257] = {};
    DWORD cchUser = 257;
    if (!GetUserNameW(user, &cchUser))
        CopyTextCut(user, 257, u"user");
    const std::u16string folder = std::u16string(u"C:\\Documents and Settings\\") + user + u"\\My Documents";
    // The search starts past "C:\", so each later backslash ends one parent to create in order,
    // and the last pass, at npos, creates the whole folder; a failure for an existing folder is
    // ignored.
    for (size_t at = folder.find(u'\\', 3); ; at = folder.find(u'\\', at + 1)) {
        CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
        if (at == std::u16string::npos)
            break;
    }
    return folder;
}

std::u16string FormFilePath(const std::u16string& name)
{
    std::u16string path = DocumentsFolder() + u"\\" + name;
    // Only the name is searched, so "notes" becomes "notes.zfo" while "notes.prn" keeps its
    // extension.
    const size_t dot = name.find_last_of(u'.');
    if (dot == std::u16string::npos)
        path += u".zfo";
    return path;
}

std::string DescribeFormFile(const std::u16string& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return host::ToUtf8(path) + ": not there";
    const DWORD size = GetFileSize(file, nullptr);
    CloseHandle(file);
    const char* kinds[] = {"VQPDL", "PCL 5e", "PCL XL"};
    // FormFileKind's 0 to 2 index the names above; any other value, negative included, prints
    // "none".
    const signed char kind = FormFileKind(path.c_str());
    char line[64];
    std::snprintf(line, sizeof line, ", %lu bytes, kind %s", static_cast<unsigned long>(size),
                  kind >= 0 && kind <= 2 ? kinds[kind] : "none");
    return host::ToUtf8(path) + " (" + host::MapWindowsPath(path).string() + ")" + line;
}

bool RememberMadeForm(const std::u16string& printerName, const std::u16string& path)
{
    LIST_SCHEMA_SET schemas = {};
    // Each step runs only if the one before succeeded, but both frees below run on every path,
    // with the list possibly null.
    FORM_LIST* forms = LoadListSchemas(&schemas) ? NewFormList() : nullptr;
    bool stored = forms != nullptr && LoadFormList(forms, &schemas, printerName.c_str());
    if (stored) {
        // Only CreateFileName changes; the rest of the list is saved back as it was loaded.
        CopyText(&forms->CreateFileName, path.c_str());
        stored = SaveFormList(forms, &schemas, printerName.c_str()) != FALSE;
    }
    FreeFormList(&forms);
    FreeListSchemas(&schemas);
    return stored;
}
