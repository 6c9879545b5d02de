#pragma once
// library_fixture.h - a built sheet whose user has a settings library: the index under the printer's per-user
// key read back as the registry holds it, saved-settings files written as another driver or program might have
// left them, the presets in the driver directory, and the temporary files the library leaves behind.

#include "host/faults.h"
#include "host/inspect.h"
#include "host/text.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/base/global_memory.h"
#include "settings/paper/custom_size_data.h"
#include "settings/params/custom_size_state.h"
#include "settings/params/settings_item.h"
#include "settings/params/settings_key_table.h"
#include "settings/params/ui_state.h"
#include "settings/registry/registry_paths.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/core/conflict_message_fixture.h"
#include "ui/library/library_store.h"
#include "ui/library/recall_options.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The library's sections of a saved-settings file; an empty text leaves its key out.
struct TestSettingsFile {
    std::u16string name = u"*Settings*";            // the stored name, quotes and all
    std::vector<std::u16string> comment = {u"**"};  // the comment's lines as stored
    std::u16string manufacture = u"ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.";
    std::u16string product = u"ORVANE TESSALY VQPDL Driver";
    std::u16string system = u"MS Windows 2000";
    std::u16string model = u"ORVANE TESSALY QN-804C VQPDL2 V";
    std::u16string version = u"04.02";
    std::u16string attributes;                      // the kind; none: a user's file
};

class LibraryTest : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        m_state->MayEdit = 1;
        std::filesystem::create_directories(host::MapWindowsPath(kFolder));
        // The presets the printer was installed with: each test puts those it needs.
        for (char digit = '0'; digit <= '4'; ++digit)
            std::filesystem::remove(host::MapWindowsPath(PathOf(kDriverFolder, u"Q73MZR3" + std::u16string(1, digit))));
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        host::OnWindowShown([this](HWND window, const std::string& name) {
            if (const auto it = m_shown.find(name); it != m_shown.end() && it->second)
                it->second(window);
        });
        host::OnWindowLeft([this](HWND window, const std::string& name) {
            if (const auto it = m_left.find(name); it != m_left.end() && it->second)
                it->second(window);
        });
    }

    void TearDown() override
    {
        host::OnWindowLeft(nullptr);
        host::OnWindowShown(nullptr);
        host::OnUserScriptFailure({});
        ConflictMessageTest::TearDown();
    }

    // Opens a library dialog on the sheet's state as a page does, with the user's steps in it.
    INT_PTR RunDialog(WORD dialog, DLGPROC proc, const std::string& steps)
    {
        host::ClearShownRecord();
        host::SetUserScript("dialog " + std::to_string(dialog) + "\n" + steps);
        return DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(dialog), nullptr, proc,
                               reinterpret_cast<LPARAM>(m_state));
    }

    static std::u16string ControlText(HWND dialog, int id)
    {
        WCHAR text[600] = {};
        GetDlgItemTextW(dialog, id, text, 600);
        return text;
    }
    static std::vector<std::u16string> ListRows(HWND dialog, int id)
    {
        std::vector<std::u16string> rows;
        for (LRESULT i = 0; i < SendDlgItemMessageW(dialog, id, LB_GETCOUNT, 0, 0); ++i) {
            WCHAR row[64] = {};
            SendDlgItemMessageW(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row));
            rows.emplace_back(row);
        }
        return rows;
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    static bool ReadOnly(HWND dialog, int id)
    {
        return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & ES_READONLY) != 0;
    }

    // A box a dialog showed, as the record shows it.
    static std::string BoxIn(WORD dialog, UINT idsCaption, const std::string& text, unsigned style)
    {
        const std::string box = Box(Res(idsCaption), text, style);
        return box.substr(0, box.rfind(" owner none")) + " owner dialog " + std::to_string(dialog);
    }

    // A path a file box gave, by the offsets of its name and extension, what its check makes of it and the
    // warning it shows (0: none).
    struct FileBoxCase {
        std::u16string path;
        WORD name;
        WORD extension;
        int result;
        UINT idsText;
    };
    // Runs the check over the cases without a dialog; each warning under its caption is answered.
    static void CheckFileBoxAnswers(int (*check)(HWND, LPCWSTR, WORD, WORD), UINT idsCaption,
                                    const std::vector<FileBoxCase>& cases)
    {
        for (const FileBoxCase& c : cases) {
            SCOPED_TRACE(host::ToUtf8(c.path));
            host::ClearShownRecord();
            AnswerBoxes("ok", c.idsText != 0 ? 1 : 0);
            EXPECT_EQ(check(nullptr, c.path.c_str(), c.name, c.extension), c.result);
            const std::vector<std::string> expected =
                c.idsText == 0 ? std::vector<std::string>{}
                               : std::vector<std::string>{Box(Res(idsCaption), Res(c.idsText), MB_ICONEXCLAMATION)};
            EXPECT_EQ(Boxes(), expected);
        }
    }

    // Saves the sheet's settings as it stands as a user's entry in the settings folder.
    void SaveEntry(const std::u16string& name, const std::u16string& comment = u"")
    {
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        ASSERT_NE(pLibrary, nullptr);
        UI_STATE* pClone = CopySettingsToTemp(pLibrary, m_state);
        ASSERT_NE(pClone, nullptr);
        EXPECT_TRUE(SaveSettingsAsEntry(pLibrary, pClone, kFolder, name.c_str(), comment.c_str()));
        EXPECT_TRUE(CommitLibraryIndex(pLibrary));
        DeleteTempSettings(pLibrary, pClone);
        SettingsLibraryClose(pLibrary);
    }

    // Gives each list group of the sheet's store something of its own, named by the tag (at most 16
    // characters): insert list 1 with two entries, its index paper and tab text, a form file, two watermarks,
    // a custom size's name and a fax cover subject. A saved file or a recall that lacks any group then differs
    // from a whole one, and states filled under two tags differ in every group.
    void FillStoredLists(const std::u16string& tag = u"Reports")
    {
        SETTINGS_STORE* pStore = m_state->pStore;
        ASSERT_NE(pStore, nullptr);
        ASSERT_TRUE(SettingsStoreHoldsEveryGroup(pStore));
        ASSERT_NE(pStore->lpInterSheet, nullptr);
        INTERSHEET_LIST& list = pStore->lpInterSheet->lpLists[0];
        CopyText(&list.Name, tag.c_str());
        list.PageListNum = 2;
        list.Mixplex = 1;
        for (int i = 0; i < 2; ++i) {
            INTERSHEET_ENTRY& entry = list.lpEntries[i];
            CopyText(&entry.Page, i == 0 ? u"3" : u"7-8");
            entry.Type = static_cast<SHORT>(1 + i);
            entry.Tray = 1;
            entry.Stat = 1;
            CopyText(&entry.TabText, (tag + (i == 0 ? u" annex" : u" index")).c_str());
            entry.TabTextFontSize = static_cast<SHORT>(10 + tag.size() + i);
        }
        list.lpIndexPaper->TabIndexNum = static_cast<BYTE>(tag.size() % 5 + 2);
        list.lpTabTextSetting->TabTextFontSize = static_cast<SHORT>(12 + tag.size());
        ASSERT_NE(pStore->lpForm, nullptr);
        CopyText(&pStore->lpForm->lpOverlayFiles[0], (u"C:\\Forms\\" + tag + u".zfo").c_str());
        pStore->lpForm->FormListNum = 1;
        ASSERT_NE(pStore->lpWatermark, nullptr);
        pStore->lpWatermark->WMarkListNum = 2;
        CopyText(&pStore->lpWatermark->lpEntries[1].Text, tag.c_str());
        pStore->lpWatermark->lpEntries[1].Angle = static_cast<LONG>(100 * tag.size());
        ASSERT_TRUE(SetCustomSizeName(m_state, 0, tag.c_str()));
        if (pStore->lpFaxCover != nullptr)
            CopyText(&pStore->lpFaxCover->Subject, tag.c_str());
    }

    // Two entries to recall, "Stored" and "Other" after it, whose settings differ from each other's and from
    // the sheet's in the copies and in every list group; the sheet's recall options then take every group.
    void SaveEntriesToRecall()
    {
        const struct {
            const char16_t* name;   // empty: the sheet as it stays
            const char16_t* tag;
            WORD copies;
        } states[] = {{u"Stored", u"Reports", 7}, {u"Other", u"Others", 3}, {u"", u"Sheet", 2}};
        for (const auto& state : states) {
            FillStoredLists(state.tag);
            m_state->Copies.wCurrent = state.copies;
            m_state->Sort_Check.wCurrent = state.copies == 7 ? 1 : 0;
            if (state.name[0] != u'\0')
                SaveEntry(state.name);
        }
        const BYTE every[kRecallFlagCount] = {1, 1, 1, 1, 0, 1, 1};
        SetRecallOptionValues(m_state, every);
    }

    // A list group of the sheet's store that a test takes out, as memory running short while the sheet was built
    // leaves it out, and puts back (empty) before the sheet goes.
    struct DroppedGroup {
        const char* name;
        std::function<void()> drop;
        std::function<void()> restore;
    };
    // The groups whose lists a saved-settings file carries.
    std::vector<DroppedGroup> GroupsWithKeys()
    {
        SETTINGS_STORE* pStore = m_state->pStore;
        return {
            {"insert lists", [=] { FreeInterSheetList(&pStore->lpInterSheet); },
             [=] { pStore->lpInterSheet = NewInterSheetList(); }},
            {"forms", [=] { FreeFormList(&pStore->lpForm); }, [=] { pStore->lpForm = NewFormList(); }},
            {"watermarks", [=] { FreeWatermarkList(&pStore->lpWatermark); },
             [=] { pStore->lpWatermark = NewWatermarkList(); }},
            {"custom sizes",
             [=] {
                 FreeLockedBlock(pStore->lpCustomSizes);
                 pStore->lpCustomSizes = nullptr;
             },
             [=] { pStore->lpCustomSizes = NewCustomSizeData(); }},
        };
    }

    // The sections of an INI file's text, each with its lines.
    static std::map<std::string, std::string> Sections(const std::string& text)
    {
        std::map<std::string, std::string> sections;
        std::string* current = &sections[""];
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(at, end - at);
            if (!line.empty() && line[0] == '[')
                current = &sections[line.substr(0, line.find(']') + 1)];
            else
                *current += line;
            at = end;
        }
        return sections;
    }
    // The names of the sections that one file lacks or holds otherwise than the other.
    static std::vector<std::string> SectionsDiffering(const std::string& a, const std::string& b)
    {
        const std::map<std::string, std::string> first = Sections(a);
        const std::map<std::string, std::string> second = Sections(b);
        std::vector<std::string> differing;
        for (const auto& [name, lines] : first)
            if (const auto it = second.find(name); it == second.end() || it->second != lines)
                differing.push_back(name);
        for (const auto& [name, lines] : second)
            if (first.find(name) == first.end())
                differing.push_back(name);
        return differing;
    }

    // The sheet's state as a recall leaves it: its values (main block and data block, which hold every
    // parameter) and the bytes of every list item a saved-settings key stands for (each slot of a list, in use
    // or not), in key-table order, with the key id, section number and index of each.
    struct SheetState {
        std::string values;
        std::string items;
        std::vector<std::array<unsigned, 4>> where;   // key id, section number, index, end of its bytes
    };
    SheetState TakeSheetState()
    {
        SheetState state;
        state.values.assign(reinterpret_cast<const char*>(m_state), m_state->cbMainBlock);
        state.values.append(reinterpret_cast<const char*>(m_state->pDataBlock), m_state->cbDataBlock);
        SETTINGS_KEY_ROW section = {};
        for (WORD row = 0; row < m_state->wKeyCount; ++row) {
            SETTINGS_KEY_ROW key;
            std::memcpy(&key, &m_state->pKeyRows[row].key, sizeof key);
            if (key.szSection[0] != u'\0')
                section = key;
            for (WORD number = section.wFirst; key.szKey[0] != u'\0' && number <= section.wLast; ++number)
                for (WORD index = key.wFirst; index <= key.wLast; ++index) {
                    SETTINGS_ITEM_FIELD field = {};
                    if (!GetSettingsItemField(m_state, row, number, index, &field))
                        continue;
                    state.items.append(reinterpret_cast<const char*>(field.pAddress), field.cbField);
                    state.where.push_back({key.wKeyId, number, index, static_cast<unsigned>(state.items.size())});
                }
        }
        return state;
    }
    // What differs between two states: the first value byte and the first list item; empty when nothing does.
    static std::string StateDifference(const SheetState& a, const SheetState& b)
    {
        std::string difference;
        const auto value = std::mismatch(a.values.begin(), a.values.end(), b.values.begin(), b.values.end());
        if (value.first != a.values.end() || value.second != b.values.end())
            difference = "values from byte " + std::to_string(value.first - a.values.begin()) + "; ";
        if (a.where != b.where)
            return difference + "other list items";
        const auto item = std::mismatch(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
        if (item.first == a.items.end())
            return difference;
        const auto at = static_cast<unsigned>(item.first - a.items.begin());
        const auto it = std::find_if(a.where.begin(), a.where.end(), [at](const auto& w) { return w[3] > at; });
        return difference + "list item of key " + std::to_string((*it)[0]) + " section " + std::to_string((*it)[1]) +
               " index " + std::to_string((*it)[2]);
    }

    // The display names of the user's library as an opening reads them.
    std::vector<std::u16string> LibraryNames()
    {
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        std::vector<std::u16string> names = Names(pLibrary);
        SettingsLibraryClose(pLibrary);
        return names;
    }

    // What a test looks at in a dialog by its name ("dialog 2520") as it is shown and as the user leaves it.
    std::map<std::string, std::function<void(HWND)>> m_shown;
    std::map<std::string, std::function<void(HWND)>> m_left;

    static constexpr const WCHAR* kFolder = u"C:\\Settings";
    static constexpr const WCHAR* kDriverFolder = u"C:\\WINDOWS\\system32\\spool\\drivers\\w32x86\\3";

    static std::u16string ProfilePath()
    {
        WCHAR path[kRegPathChars] = {};
        BuildPrinterRegPath(path, kRegPathChars, u"QN-804C", u"QN_UIPROFILE", nullptr);
        return path;
    }
    static std::u16string LocatePath() { return ProfilePath() + u"\\Locate Info"; }

    // The index as the registry holds it.
    static std::string Dump() { return host::RegistryDump(HKEY_CURRENT_USER, ProfilePath()); }
    // The same as its readers take it: each key with its values, whatever order the registry lists them in (an
    // index made over keys a refused delete left keeps their places in that order).
    static std::string SortedDump()
    {
        std::vector<std::vector<std::string>> keys;
        std::istringstream in(Dump());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("[", 0) == 0 || keys.empty())
                keys.emplace_back();
            keys.back().push_back(line);
        }
        for (std::vector<std::string>& key : keys)
            std::sort(key.begin() + 1, key.end());
        std::sort(keys.begin(), keys.end());
        std::string sorted;
        for (const std::vector<std::string>& key : keys)
            for (const std::string& line : key)
                sorted += line + "\n";
        return sorted;
    }

    // A value of the index ("Count", "count"), or -1 when it cannot be read as a number.
    static long IndexNumber(const std::u16string& subKey, const std::u16string& value)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, (LocatePath() + u"\\" + subKey).c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return -1;
        DWORD type = 0;
        DWORD number = 0;
        DWORD cb = sizeof number;
        const bool read = RegQueryValueExW(key, value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&number),
                                           &cb) == ERROR_SUCCESS && type == REG_DWORD;
        RegCloseKey(key);
        return read ? static_cast<long>(number) : -1;
    }
    static std::u16string IndexText(DWORD slot, const std::u16string& value)
    {
        const std::string digits = (slot < 10 ? "0" : "") + std::to_string(slot);
        const std::u16string path = LocatePath() + u"\\File Info " + std::u16string(digits.begin(), digits.end());
        HKEY hKey = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return u"(none)";
        WCHAR text[300] = {};
        DWORD cb = sizeof text - sizeof(WCHAR);
        DWORD type = 0;
        const bool read = RegQueryValueExW(hKey, value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text),
                                           &cb) == ERROR_SUCCESS;
        RegCloseKey(hKey);
        return read ? std::u16string(text) : u"(none)";
    }

    // Sets an index value by hand, as another program might.
    static void SetIndexNumber(const std::u16string& subKey, const std::u16string& value, DWORD number)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (LocatePath() + u"\\" + subKey).c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
        RegSetValueExW(key, value.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
        RegCloseKey(key);
    }
    static void SetIndexText(const std::u16string& subKey, const std::u16string& value, const std::u16string& text)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (LocatePath() + u"\\" + subKey).c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
        RegSetValueExW(key, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)));
        RegCloseKey(key);
    }

    static std::u16string PathOf(const std::u16string& folder, const std::u16string& name,
                                 const std::u16string& extension = u"zsf")
    {
        return folder + u"\\" + name + u"." + extension;
    }

    // Writes a file's library sections, as a driver (or someone else) left them.
    static void WriteFile(const std::u16string& path, const TestSettingsFile& file)
    {
        const auto put = [&](LPCWSTR section, LPCWSTR key, const std::u16string& text) {
            if (!text.empty())
                WritePrivateProfileStringW(section, key, text.c_str(), path.c_str());
        };
        put(u"QN_SETTING LIBRARY NAME", u"name", file.name);
        for (size_t i = 0; i < file.comment.size(); ++i) {
            const std::string key = std::to_string(i);
            put(u"QN_SETTING LIBRARY COMMENT", std::u16string(key.begin(), key.end()).c_str(), file.comment[i]);
        }
        const std::string lines = std::to_string(file.comment.size());
        put(u"QN_SETTING LIBRARY COMMENT", u"commentX", std::u16string(lines.begin(), lines.end()));
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"manufacture", file.manufacture);
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"product", file.product);
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"system", file.system);
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"model", file.model);
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"version", file.version);
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"usetversion", u"1");
        put(u"QN_SETTING LIBRARY DRIVERINFO", u"attributes", file.attributes);
    }

    // Preset n in the driver directory, under the display name given.
    static void PutPreset(int n, const std::u16string& name)
    {
        TestSettingsFile file;
        file.name = u"*" + name + u"*";
        file.attributes = u"0";
        const std::string digit = std::to_string(n);
        WriteFile(PathOf(kDriverFolder, u"Q73MZR3" + std::u16string(digit.begin(), digit.end())), file);
    }

    static std::string FileBytes(const std::u16string& path)
    {
        std::ifstream in(host::MapWindowsPath(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Exists(const std::u16string& path) { return std::filesystem::exists(host::MapWindowsPath(path)); }

    // The names of the files in the settings folder, in order.
    static std::vector<std::string> FolderFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(host::MapWindowsPath(kFolder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The temporary files of the library left in the user's temporary folder.
    static std::vector<std::string> TempFiles()
    {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(host::MapWindowsPath(u"C:\\TEMP"))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("zsf", 0) == 0 || name.rfind("ppp", 0) == 0)
                left.push_back(name);
        }
        return left;
    }

    // The display names of the library's entries, in display order.
    static std::vector<std::u16string> Names(const LIBRARY_CONTEXT* pLibrary)
    {
        std::vector<std::u16string> names;
        for (DWORD i = 0; pLibrary != nullptr && i < pLibrary->Count; ++i) {
            const LIBRARY_ENTRY* pEntry = pLibrary->Entries[pLibrary->Order[i]];
            names.push_back(pEntry != nullptr ? std::u16string(pEntry->Name) : u"(null)");
        }
        return names;
    }

    // A library of count entries of the user's ("E0", "E1", ...), their files written and indexed directly.
    void FillLibrary(int count)
    {
        SettingsLibraryClose(SettingsLibraryOpen(nullptr, m_state));   // the header and an empty index
        SetIndexNumber(u"Count", u"count", static_cast<DWORD>(count));
        for (int i = 0; i < count; ++i) {
            const std::string name = "E" + std::to_string(i);
            const std::string slot = (i < 10 ? "0" : "") + std::to_string(i);
            const std::u16string key = u"File Info " + host::FromUtf8(slot);
            TestSettingsFile file;
            file.name = u"*" + host::FromUtf8(name) + u"*";
            WriteFile(PathOf(kFolder, host::FromUtf8(name)), file);
            SetIndexNumber(u"Turn", host::FromUtf8(std::to_string(i)), static_cast<DWORD>(i));
            SetIndexText(key, u"Path", kFolder);
            SetIndexText(key, u"Name", host::FromUtf8(name));
            SetIndexText(key, u"Extent", u"zsf");
            SetIndexNumber(key, u"File Type", kEntryUser);
        }
    }

    // One file of an index an earlier driver wrote.
    struct IndexRecord {
        std::u16string folder;
        std::u16string name;
        DWORD kind;
    };
    // An index of the records, in order, in the slots of their positions, under the profile key at the path, with
    // the header of the driver that wrote it: this driver's names or the former driver's, and the version given.
    static void WriteIndexOf(const std::u16string& profile, bool formerNames, const std::u16string& version,
                             const std::vector<IndexRecord>& records)
    {
        const auto put = [](const std::u16string& path, LPCWSTR name, DWORD type, const void* data, DWORD cb) {
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      nullptr), ERROR_SUCCESS);
            RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), cb);
            RegCloseKey(key);
        };
        const auto text = [&](const std::u16string& path, LPCWSTR name, const std::u16string& value) {
            put(path, name, REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR)));
        };
        const auto number = [&](const std::u16string& path, LPCWSTR name, DWORD value) {
            put(path, name, REG_DWORD, &value, sizeof value);
        };
        text(profile, u"Manufacture",
             formerNames ? u"Orvane Corporation" : u"ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.");
        text(profile, u"Product", formerNames ? u"Orvane VQPDL Driver" : u"ORVANE TESSALY VQPDL Driver");
        text(profile, u"System", formerNames ? u"MS Windows NT/2000/XP" : u"MS Windows 2000");
        text(profile, u"Model", formerNames ? u"Orvane QN-804C VQPDL2 V" : u"ORVANE TESSALY QN-804C VQPDL2 V");
        text(profile, u"Version", version);
        number(profile, u"DrvVersion", 1025);
        number(profile, u"UsetVersion", 1);
        const std::u16string locate = profile + u"\\Locate Info";
        number(locate + u"\\Count", u"count", static_cast<DWORD>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string slot = (i < 10 ? "0" : "") + std::to_string(i);
            const std::u16string info = locate + u"\\File Info " + host::FromUtf8(slot);
            number(locate + u"\\Turn", host::FromUtf8(std::to_string(i)).c_str(), static_cast<DWORD>(i));
            text(info, u"Path", records[i].folder);
            text(info, u"Name", records[i].name);
            text(info, u"Extent", u"zsf");
            number(info, u"File Type", records[i].kind);
        }
    }

    // The dialog starts in the folder of the last save.
    static void RememberSaveFolder(const std::u16string& folder)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ProfilePath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr), ERROR_SUCCESS);
        RegSetValueExW(key, u"UsetSave SaveFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>((folder.size() + 1) * sizeof(WCHAR)));
        RegCloseKey(key);
    }

    // The first line of the comment an entry's file in the settings folder holds, as stored ("**": none).
    static std::u16string StoredComment(const std::u16string& name)
    {
        WCHAR line[64] = {};
        GetPrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"0", u"", line, 64, PathOf(kFolder, name).c_str());
        return line;
    }

    // The number of calls of the fault's kind that the action makes.
    static unsigned CountCalls(host::Fault fault, const std::function<void()>& action)
    {
        constexpr unsigned kFar = 100000;
        host::InjectFault(fault, kFar);
        action();
        const unsigned calls = kFar - host::FaultCountdown(fault);
        host::ClearFaults();
        return calls;
    }

    // The user answers the next count boxes, whatever they are, and with `then` one more box should it come (a
    // step left over at the top of the script is no failure until the script is read).
    static void AnswerBoxes(const char* answer, int count = 1, const char* then = nullptr)
    {
        std::string script;
        for (int i = 0; i < count; ++i)
            script += std::string("box\n  answer ") + answer + "\n";
        if (then != nullptr)
            script += std::string("box\n  answer ") + then + "\n";
        host::SetUserScript(script);
    }

    // The box that tells the user that the library cannot be opened now, with the text of its cause.
    static std::string NotOpenedBox(UINT idsText)
    {
        return Box(Res(kIdsLibraryCaption), Res(idsText), MB_ICONEXCLAMATION);
    }

    // The boxes shown, each as its caption's and text's resource ids would read.
    static std::string BoxOf(UINT idsCaption, const std::string& text, unsigned style)
    {
        return Box(Res(idsCaption), text, style);
    }
};
