// form_page_test.cpp - the form page as a user drives it on the document sheet: the list of known form files
// with the columns of the printer language, its size and time texts and its sort, the files that leave the
// list, the checks of the file chosen or named, browsing, deleting, and what OK hands the job and the store.
#include "host/text.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/driver_version.h"
#include "settings/store/form_list.h"
#include "settings/store/list_schema.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "support/shown_boxes.h"
#include "ui/core/control_ids.h"
#include "ui/core/interface_module_fixture.h"
#include "ui/docevent/form_files.h"
#include "win/commctrl.h"
#include "win/prsht.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The leading bytes of the test's form files; the page tells a file's printer language from its
// contents. Printer language 0 lists the kVqpdl files, language 1 lists those of kPcl5e and
// kPclXl, and a file that starts otherwise is not listed as a form.
constexpr const char* kVqpdl = "rem lpFontSubTable = NULL;\n";
constexpr const char* kPcl5e = "\x1B&f16Y\x1B&f0X";
constexpr const char* kPclXl = ") HP-PCL XL;2;0\n";

// What the user saw of the page as the user left it.
struct FormPageView {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    int selected = -1;
    std::string folder;
    std::string name;
    int mode = 0;   // the radio checked: 1 none, 2 create, 3 print
};

std::string Utf8(const std::u16string& text)
{
    return host::ToUtf8(text);
}

// Reads back what the form page showed: the sheet's current page via PSM_GETCURRENTPAGEHWND, then
// the column headings, every cell, the selection, the folder and name texts, and the checked
// radio. It is called from the window-left hook, so it sees the controls just before the page
// goes.
FormPageView LookAtFormPage(HWND sheet)
{
    FormPageView view;
    const HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    const HWND list = GetDlgItem(page, kIdFormList);
    // A current page without the list gives an empty view.
    if (list == nullptr)
        return view;
    WCHAR text[300];
    // Columns are read until LVM_GETCOLUMNW fails, so their count comes from the list itself.
    for (int c = 0;; ++c) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 300;
        if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column)))
            break;
        view.columns.push_back(host::ToUtf8(text));
    }
    const LRESULT rows = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        // One cell per column, with subitem 0 the first column. The shared buffer is overwritten
        // for every cell, so each text is converted right away.
        for (size_t c = 0; c < view.columns.size(); ++c) {
            LVITEMW item = {};
            item.iSubItem = static_cast<int>(c);
            item.pszText = text;
            item.cchTextMax = 300;
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
            row.push_back(host::ToUtf8(text));
        }
        view.rows.push_back(row);
    }
    // LVM_GETNEXTITEM from -1 with LVNI_SELECTED gives the first selected row, or -1 when no row
    // is selected.
    view.selected = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                  MAKELPARAM(LVNI_SELECTED, 0)));
    GetDlgItemTextW(page, kIdFormFolder, text, 300);
    view.folder = host::ToUtf8(text);
    GetDlgItemTextW(page, kIdFormName, text, 300);
    view.name = host::ToUtf8(text);
    // If no radio is checked, mode stays 0.
    for (const auto& [radio, mode] : {std::pair{kIdNoForm, 1}, {kIdCreateForm, 2}, {kIdPrintForm, 3}})
        if (IsDlgButtonChecked(page, radio) == BST_CHECKED)
            view.mode = mode;
    return view;
}

class FormPage : public InterfaceModuleTest {
protected:
    void SetUp() override
    {
        InterfaceModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        // The resource strings are loaded before any expectation builds text with Res or Message.
        InitResStrings();
        // The two folders the tests write forms into; a form in C:\Other plays the form of another
        // folder in the checks.
        CreateDirectoryW(u"C:\\Forms", nullptr);
        CreateDirectoryW(u"C:\\Other", nullptr);
        // Each failing step of a user script becomes a test failure.
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        // Each time the window recorded as page 400 is left, its view is copied into m_left, where
        // every test reads what the page showed.
        host::OnWindowLeft([this](HWND window, const std::string& name) {
            if (name == "page 400")
                m_left = LookAtFormPage(window);
        });
        // The user's settings of this driver version, as the first sheet or job stores them.
        DRIVER_DEVMODE dm = {};
        ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                                      reinterpret_cast<PDEVMODEW>(&dm), nullptr, DM_OUT_BUFFER),
                  IDOK);
        CheckDriverVersion(&dm.dmPrivate);
        // The list schemas are needed by LoadFormList and SaveFormList in StoreForms and
        // StoredForms.
        ASSERT_TRUE(LoadListSchemas(&m_schemas));
    }

    void TearDown() override
    {
        // The hooks go first, since the window-left lambda captures this and must not outlive the
        // fixture.
        host::OnWindowLeft(nullptr);
        host::OnUserScriptFailure({});
        host::ClearUserScript();
        FreeListSchemas(&m_schemas);
        TermResStrings();
        InterfaceModuleTest::TearDown();
    }

    // The bytes padded with blanks to a size.
    static std::string Padded(const char* bytes, size_t size) { return bytes + std::string(size - std::strlen(bytes), ' '); }

    // A form file of those bytes, last written at that local time (year 0: now).
    static void WriteForm(const std::u16string& path, const std::string& bytes, SYSTEMTIME written = {})
    {
        // CREATE_ALWAYS replaces an existing file, so a test can rewrite a form. The given time is
        // taken as local, turned into UTC and set only as the last-write time, the third time
        // argument of SetFileTime.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << Utf8(path);
        DWORD cb = 0;
        ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &cb, nullptr));
        if (written.wYear != 0) {
            FILETIME local = {};
            FILETIME utc = {};
            ASSERT_TRUE(SystemTimeToFileTime(&written, &local));
            ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
            ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
        }
        CloseHandle(file);
    }

    static bool FileThere(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    // The user's known form files and the name of the form to make, as the registry holds them.
    void StoreForms(const std::vector<std::u16string>& paths, const std::u16string& create = u"", SHORT count = -1)
    {
        // The stored list is loaded first so its other fields keep their values; every overlay
        // slot is then emptied and the first ones filled. The count defaults to the number of
        // paths. A larger count stores a number the slots do not bear out, as
        // FormsThatAreGoneOrDoNotSuitThePrinterLeaveTheStoredList does with 100.
        FORM_LIST* forms = NewFormList();
        ASSERT_NE(forms, nullptr);
        ASSERT_TRUE(LoadFormList(forms, &m_schemas, kPrinterName));
        std::memset(forms->lpOverlayFiles, 0, kFormOverlayCapacity * sizeof *forms->lpOverlayFiles);
        for (size_t i = 0; i < paths.size(); ++i)
            CopyText(&forms->lpOverlayFiles[i], paths[i].c_str());
        forms->FormListNum = count >= 0 ? count : static_cast<SHORT>(paths.size());
        CopyText(&forms->CreateFileName, create.c_str());
        ASSERT_TRUE(SaveFormList(forms, &m_schemas, kPrinterName));
        FreeFormList(&forms);
    }
    struct Stored {
        std::vector<std::string> paths;
        std::string create;
    };
    // Reads FormListNum paths back in slot order, with the create name. Each goes into a zeroed
    // buffer one unit longer than kFormPathChars, so a path that fills its slot still ends.
    Stored StoredForms()
    {
        Stored stored;
        FORM_LIST* forms = NewFormList();
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; a null list gives empty results.
        EXPECT_NE(forms, nullptr);
        if (forms == nullptr)
            return stored;
        EXPECT_TRUE(LoadFormList(forms, &m_schemas, kPrinterName));
        for (SHORT i = 0; i < forms->FormListNum; ++i) {
            WCHAR path[kFormPathChars + 1] = {};
            std::memcpy(path, forms->lpOverlayFiles[i], kFormPathChars * sizeof(WCHAR));
            stored.paths.push_back(host::ToUtf8(path));
        }
        WCHAR create[kFormPathChars + 1] = {};
        std::memcpy(create, &forms->CreateFileName, kFormPathChars * sizeof(WCHAR));
        stored.create = host::ToUtf8(create);
        FreeFormList(&forms);
        return stored;
    }

    // Shows the document sheet on the form page, does the steps there and leaves with the last steps (OK by
    // default); the devmode handed back (zeros after Cancel).
    DRIVER_DEVMODE ShowFormPage(const std::string& steps, const std::string& leave = "  click 1\n",
                                const DRIVER_DEVMODE* input = nullptr)
    {
        // The record is cleared so that BoxTexts and ShownRecord see only this call. The script
        // opens the sheet, goes to page 400, runs the steps and leaves; DM_IN_BUFFER is passed
        // only with an input devmode.
        host::ClearShownRecord();
        host::SetUserScript("sheet\n  page 400\n" + steps + leave);
        DRIVER_DEVMODE in = input != nullptr ? *input : DRIVER_DEVMODE{};
        DRIVER_DEVMODE out = {};
        DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), reinterpret_cast<PDEVMODEW>(&out),
                            input != nullptr ? reinterpret_cast<PDEVMODEW>(&in) : nullptr,
                            DM_IN_PROMPT | DM_OUT_BUFFER | (input != nullptr ? DM_IN_BUFFER : 0));
        // The script is cleared so that leftover steps cannot answer a later call's boxes.
        host::ClearUserScript();
        return out;
    }

    static std::string Res(UINT id) { return host::ToUtf8(GetResString(id)); }
    // A step line answering the next box of that caption.
    static std::string AnswerBox(UINT idsCaption, const char* answer, const char* indent = "    ")
    {
        // The indent sets where the box step nests: four spaces under a two-space page step, and
        // eight under a save step at six, as the browsing test uses.
        return std::string(indent) + "box " + QuoteShownText(Res(idsCaption)) + "\n" + indent + "  answer " + answer + "\n";
    }
    // The text of a message made from its format and the path shortened.
    static std::string Message(UINT idsText, const std::u16string& path)
    {
        // The path is shortened with the same function before formatting, so the expected text
        // matches the shown one even for the 258-character name.
        WCHAR shortened[kShortenedPathChars];
        ShortenPathForDisplay(shortened, path.c_str());
        WCHAR text[1025] = {};
        wsprintfW(text, GetResString(idsText), shortened);
        return host::ToUtf8(text);
    }
    // The caption and text of the boxes shown, "caption: text".
    static std::vector<std::string> BoxTexts()
    {
        // Each record line starts with "box ", so parsing begins at index 4. The first two quoted
        // fields are the caption and the text. A backslash keeps the character after it, and n
        // turns into a newline. A line with fewer than two quoted fields adds nothing.
        std::vector<std::string> texts;
        for (const std::string& line : ShownBoxes()) {
            // box "caption" "text" style owner ...: the record's quoting undone.
            std::vector<std::string> parts;
            std::string part;
            bool quoted = false;
            for (size_t i = 4; i < line.size() && parts.size() < 2; ++i) {
                const char c = line[i];
                if (!quoted && c == '"') {
                    quoted = true;
                } else if (quoted && c == '\\' && i + 1 < line.size()) {
                    const char next = line[++i];
                    part.push_back(next == 'n' ? '\n' : next);
                } else if (quoted && c == '"') {
                    quoted = false;
                    parts.push_back(part);
                    part.clear();
                } else if (quoted) {
                    part.push_back(c);
                }
            }
            if (parts.size() == 2)
                texts.push_back(parts[0] + ": " + parts[1]);
        }
        return texts;
    }

    static std::u16string FieldPath(const WCHAR (&field)[260])
    {
        // The field holds 260 units with nothing proving a terminator; copying it into 261 zeroed
        // units ends it.
        WCHAR text[261] = {};
        std::memcpy(text, field, sizeof field);
        return text;
    }

    LIST_SCHEMA_SET m_schemas = {};
    // Set by the window-left hook each time page 400 is left, and read by a test after
    // ShowFormPage returns.
    FormPageView m_left;
};

TEST_F(FormPage, TheListShowsTheKnownFormsInTheColumnsOfThePrinterLanguage)
{
    host::SetTimeZone(-540);   // the times are shown in local time, nine hours ahead of the files' UTC
    // SYSTEMTIME fields run year, month, day of week, day, hour, minute, second, milliseconds.
    // This one is 1999-12-31 23:59 local time, shown as 99/12/31 23:59.
    WriteForm(u"C:\\Forms\\alpha.zfo", Padded(kVqpdl, 312), {1999, 12, 5, 31, 23, 59, 0, 0});
    WriteForm(u"C:\\Other\\beta.zfo", Padded(kVqpdl, 1336), {2000, 1, 6, 1, 0, 5, 0, 0});
    // Sizes 312 and 1336 show as 1KB and 2KB, while 2359 and 2360 fall on either side of a step
    // and show as 2KB and 3KB.
    WriteForm(u"C:\\Forms\\five.zfo", Padded(kPcl5e, 2359), {2004, 7, 3, 14, 9, 30, 0, 0});
    WriteForm(u"C:\\Forms\\xl.zfo", Padded(kPclXl, 2360), {2004, 7, 3, 14, 10, 0, 0, 0});
    StoreForms({u"C:\\Forms\\alpha.zfo", u"C:\\Other\\beta.zfo", u"C:\\Forms\\five.zfo", u"C:\\Forms\\xl.zfo"});

    // Language 0 gives four columns and lists only the kVqpdl files. Language 1 adds a kind
    // column, resource string 20534, between the folder and the size.
    SetPrinterLanguage(0);
    ShowFormPage("");
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(m_left.columns, (std::vector<std::string>{Res(29500), Res(29501), Res(29502), Res(29503)}));
    EXPECT_EQ(m_left.rows, (Rows{{"alpha.zfo", "C:\\Forms\\", "1KB", "99/12/31 23:59"},
                                 {"beta.zfo", "C:\\Other\\", "2KB", "00/01/01 0:05"}}))
        << "the VQPDL printer lists its own forms only";

    // The PCL forms were dropped from the stored list by the VQPDL printer's page: the list is stored again.
    StoreForms({u"C:\\Forms\\alpha.zfo", u"C:\\Forms\\five.zfo", u"C:\\Forms\\xl.zfo"});
    SetPrinterLanguage(1);
    ShowFormPage("");
    EXPECT_EQ(m_left.columns, (std::vector<std::string>{Res(29500), Res(29501), Res(20534), Res(29502), Res(29503)}));
    EXPECT_EQ(m_left.rows, (Rows{{"five.zfo", "C:\\Forms\\", "PCL 5e", "2KB", "04/07/14 9:30"},
                                 {"xl.zfo", "C:\\Forms\\", "PCL XL", "3KB", "04/07/14 10:00"}}))
        << "a PCL printer lists the forms of both PCL languages, with their kind";
}

TEST_F(FormPage, FormsThatAreGoneOrDoNotSuitThePrinterLeaveTheStoredList)
{
    WriteForm(u"C:\\Forms\\alpha.zfo", kVqpdl);
    WriteForm(u"C:\\Forms\\pcl.zfo", kPcl5e);
    WriteForm(u"C:\\Forms\\text.zfo", "Dear customer,\n");
    WriteForm(u"C:\\Forms\\beta.zfo", kVqpdl);
    // The stored count says more than the list holds: the slots themselves tell the known files.
    StoreForms({u"C:\\Forms\\alpha.zfo", u"C:\\Forms\\gone.zfo", u"C:\\Forms\\pcl.zfo", u"C:\\Forms\\text.zfo",
                u"C:\\Forms\\beta.zfo"},
               u"", 100);
    // Only alpha and beta remain: gone.zfo does not exist, pcl.zfo is of another language and
    // text.zfo does not begin like a form. The stored list is rewritten with the two rows despite
    // its stored count of 100.
    SetPrinterLanguage(0);
    ShowFormPage("");
    ASSERT_EQ(m_left.rows.size(), 2u);
    EXPECT_EQ(m_left.rows[0][0], "alpha.zfo");
    EXPECT_EQ(m_left.rows[1][0], "beta.zfo");
    EXPECT_EQ(StoredForms().paths, (std::vector<std::string>{"C:\\Forms\\alpha.zfo", "C:\\Forms\\beta.zfo"}));
    EXPECT_TRUE(FileThere(u"C:\\Forms\\pcl.zfo")) << "a form of another language is only left off the list";
}

TEST_F(FormPage, SortingByTimeKnowsTheCenturyAndTheChosenFormFollowsItsRow)
{
    // Shown with two-digit years, alpha's 99 would sort after 00 and 01 as text. Descending by
    // real time puts gamma (2001) first and alpha (1999) last.
    WriteForm(u"C:\\Forms\\beta.zfo", kVqpdl, {2000, 1, 6, 1, 0, 0, 0, 0});
    WriteForm(u"C:\\Forms\\gamma.zfo", kVqpdl, {2001, 3, 4, 1, 12, 0, 0, 0});
    WriteForm(u"C:\\Forms\\alpha.zfo", kVqpdl, {1999, 12, 5, 31, 23, 0, 0, 0});
    StoreForms({u"C:\\Forms\\beta.zfo", u"C:\\Forms\\alpha.zfo", u"C:\\Forms\\gamma.zfo"});
    SetPrinterLanguage(0);
    // The time column clicked twice: newest first, the last year of the old century after the new one's.
    const DRIVER_DEVMODE dm = ShowFormPage("  click 403\n  pick 412 \"alpha.zfo\"\n  column 412 3\n  column 412 3\n");
    std::vector<std::string> names;
    for (const auto& row : m_left.rows)
        names.push_back(row[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"gamma.zfo", "beta.zfo", "alpha.zfo"}));
    EXPECT_EQ(m_left.selected, 2);
    EXPECT_EQ(m_left.name, "alpha.zfo");
    EXPECT_EQ(dm.dmPrivate.lpOverlay, kOverlayPrint);
    // bOverlayIndex is alpha's position after the sort, the same position the stored list gives
    // it.
    EXPECT_EQ(dm.dmPrivate.bOverlayIndex, 2);
    EXPECT_EQ(FieldPath(dm.dmPrivate.FormOverlayPath), u"C:\\Forms\\alpha.zfo") << "the form the user chose";
    EXPECT_EQ(StoredForms().paths,
              (std::vector<std::string>{"C:\\Forms\\gamma.zfo", "C:\\Forms\\beta.zfo", "C:\\Forms\\alpha.zfo"}))
        << "stored in the order the user left the rows";

    // By name, the first click sorts ascending.
    ShowFormPage("  click 403\n  column 412 0\n");
    names.clear();
    for (const auto& row : m_left.rows)
        names.push_back(row[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha.zfo", "beta.zfo", "gamma.zfo"}));
}

TEST_F(FormPage, TheFileChosenOrNamedIsCheckedWhenThePageIsLeft)
{
    WriteForm(u"C:\\Forms\\alpha.zfo", kVqpdl);
    WriteForm(u"C:\\Other\\alpha.zfo", kVqpdl);
    StoreForms({u"C:\\Forms\\alpha.zfo"});
    SetPrinterLanguage(0);
    // 258 characters, or 262 once the page adds the extension.
    const std::string longName(258, 'n');
    struct Case {
        const char* what;
        const char* mode;          // the radio clicked
        std::string typed;
        UINT idsCaption;
        UINT idsText;
        std::u16string named;      // the path the message names
    };
    const Case cases[] = {
        {"only an extension",           "403", ".zfo",                  29510, 29515, u".zfo"},
        {"a wildcard",                  "403", "*.zfo",                 29510, 29515, u"*.zfo"},
        {"no such row",                 "403", "missing",               29510, 29515, u"C:\\Forms\\missing.zfo"},
        {"too long with its extension", "403", longName,                29510, 29520, host::FromUtf8(longName)},
        {"a form of another folder",    "403", "C:\\Other\\alpha.zfo",  29510, 29515, u"C:\\Other\\alpha.zfo"},
        {"not a form file",             "402", "C:\\Forms\\new.txt",    29511, 29516, u"C:\\Forms\\new.txt"},
        {"a folder that is not there",  "402", "C:\\NoSuch\\new.zfo",   29511, 29520, u"C:\\NoSuch\\new.zfo"},
        {"no folder to make it in",     "402", "new",                   29511, 29514, u"new.zfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string typed;
        // Each backslash is doubled for the script's quoted text, so a path such as
        // C:\Other\alpha.zfo reaches the edit as written.
        for (char ch : c.typed) {
            if (ch == '\\')
                typed.push_back('\\');
            typed.push_back(ch);
        }
        // Each case types into 410, clicks OK and answers the one box. It then leaves with Cancel,
        // because a refused OK keeps the page.
        ShowFormPage(std::string("  click ") + c.mode + "\n  type 410 \"" + typed + "\"\n  click 1\n" +
                         AnswerBox(c.idsCaption, "ok", "    "),
                     "  click 2\n");
        // Exactly one box per case, from the first check that fails. In print mode a bare name
        // gets the shown folder and the extension (missing becomes C:\Forms\missing.zfo); in
        // create mode, with no folder, new becomes new.zfo.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(c.idsCaption) + ": " + Message(c.idsText, c.named)});
    }
}

TEST_F(FormPage, ANewFormIsNamedWithItsExtensionAndReplacesAFileOnlyWhenTheUserAgrees)
{
    WriteForm(u"C:\\Forms\\alpha.zfo", kVqpdl);
    StoreForms({u"C:\\Forms\\alpha.zfo"});
    SetPrinterLanguage(0);

    // An existing file: No keeps the page.
    ShowFormPage("  click 402\n  type 410 \"C:\\\\Forms\\\\alpha.zfo\"\n  click 1\n" + AnswerBox(29511, "no"),
                 "  click 2\n");
    // In create mode, naming an existing file asks first; answering no refuses OK, so the sheet is
    // left with Cancel.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(29511) + ": " + Message(29518, u"C:\\Forms\\alpha.zfo")});

    // letter gets .zfo added, and no box shows because no file of that name exists yet.
    const DRIVER_DEVMODE dm = ShowFormPage("  click 402\n  type 410 \"C:\\\\Forms\\\\letter\"\n");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(m_left.name, "letter.zfo");
    EXPECT_EQ(m_left.folder, "C:\\Forms\\");
    // kOverlayCreate and the full path go to the job, and the store keeps the path as the create
    // name.
    EXPECT_EQ(dm.dmPrivate.lpOverlay, kOverlayCreate);
    EXPECT_EQ(FieldPath(dm.dmPrivate.FormOverlayPath), u"C:\\Forms\\letter.zfo");
    EXPECT_EQ(StoredForms().create, "C:\\Forms\\letter.zfo");

    // Once the form is made, the next page lists it and forgets the name.
    WriteForm(u"C:\\Forms\\letter.zfo", kVqpdl);
    // Opened again once the file exists, the page adds it to the list and clears the stored create
    // name.
    ShowFormPage("");
    ASSERT_EQ(m_left.rows.size(), 2u);
    EXPECT_EQ(m_left.rows[1][0], "letter.zfo");
    EXPECT_EQ(StoredForms().create, "");
}

TEST_F(FormPage, BrowsingAddsAFormToPrintOverOrNamesOneToMake)
{
    WriteForm(u"C:\\Forms\\alpha.zfo", kVqpdl);
    WriteForm(u"C:\\Other\\beta.zfo", kVqpdl);
    WriteForm(u"C:\\Other\\pcl.zfo", kPcl5e);
    StoreForms({u"C:\\Forms\\alpha.zfo"});
    SetPrinterLanguage(0);

    // 404 and 405 are checked on the way and show in the devmode as OverlayPrompt and
    // env.OverlayOrder_Check. The browse button 411 opens the open dialog, and beta is named
    // without its extension, which the page adds.
    DRIVER_DEVMODE dm = ShowFormPage("  click 403\n  check 404\n  check 405\n  click 411\n    open\n"
                                     "      file \"C:\\\\Other\\\\beta\"\n");
    EXPECT_EQ(m_left.mode, 3);
    // The browsed file joins the list as the second row and is selected, with its folder shown.
    EXPECT_EQ(m_left.rows.size(), 2u);
    EXPECT_EQ(m_left.selected, 1);
    EXPECT_EQ(m_left.folder, "C:\\Other\\");
    EXPECT_EQ(dm.dmPrivate.lpOverlay, kOverlayPrint);
    EXPECT_EQ(dm.dmPrivate.OverlayPrompt, 1);
    EXPECT_EQ(dm.dmPrivate.env.OverlayOrder_Check, 1);
    EXPECT_EQ(dm.dmPrivate.bOverlayIndex, 1);
    EXPECT_EQ(FieldPath(dm.dmPrivate.FormOverlayPath), u"C:\\Other\\beta.zfo");
    EXPECT_EQ(StoredForms().paths, (std::vector<std::string>{"C:\\Forms\\alpha.zfo", "C:\\Other\\beta.zfo"}));
    const std::vector<std::string> shown = host::ShownRecord();
    const auto dialog = std::find_if(shown.begin(), shown.end(), [](const std::string& line) { return line.rfind("open ", 0) == 0; });
    ASSERT_NE(dialog, shown.end());
    EXPECT_NE(dialog->find("\"" + Res(29510) + "\""), std::string::npos) << *dialog;
    EXPECT_NE(dialog->find("folder \"C:\\\\Forms\\\\\" filter \"Form files (*.zfo)|*.zfo\""), std::string::npos)
        << *dialog << ": the folder of the form shown, the filter cut at its separator";

    // A PCL form is no form of this printer: refused, and the list stays.
    ShowFormPage("  click 403\n  click 411\n    open\n      file \"C:\\\\Other\\\\pcl.zfo\"\n" + AnswerBox(29510, "ok"),
                 "  click 2\n");
    // Message 29521 refuses the file for its language, and the list keeps its two rows.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(29510) + ": " + Message(29521, u"C:\\Other\\pcl.zfo")});
    EXPECT_EQ(m_left.rows.size(), 2u);

    // A form to make: the save dialog starts at the root without a folder shown, and asks to create the file.
    dm = ShowFormPage("  click 402\n  click 411\n    save\n      file \"made\"\n" + AnswerBox(29511, "yes", "        "));
    // Saving made gets .zfo added. The page shows and stores the root in lower case, as the dialog
    // gave it.
    EXPECT_EQ(m_left.mode, 2);
    EXPECT_EQ(m_left.name, "made.zfo");
    EXPECT_EQ(m_left.folder, "c:\\");
    EXPECT_EQ(dm.dmPrivate.lpOverlay, kOverlayCreate);
    EXPECT_EQ(FieldPath(dm.dmPrivate.FormOverlayPath), u"c:\\made.zfo");
    EXPECT_EQ(StoredForms().create, "c:\\made.zfo");
}

TEST_F(FormPage, AFullListTakesNoFurtherForm)
{
    std::vector<std::u16string> paths;
    // The loop writes each of the 100 files, so none leaves the list as missing and the list is
    // full.
    for (int i = 0; i < 100; ++i) {
        paths.push_back(u"C:\\Forms\\f" + host::FromUtf8(std::to_string(i)) + u".zfo");
        WriteForm(paths.back(), kVqpdl);
    }
    WriteForm(u"C:\\Other\\extra.zfo", kVqpdl);
    StoreForms(paths);
    SetPrinterLanguage(0);
    ShowFormPage("  click 403\n  click 411\n    open\n      file \"C:\\\\Other\\\\extra.zfo\"\n" +
                     AnswerBox(29510, "ok"),
                 "  click 2\n");
    // Text 29523 is the whole message, with no path, and both the list and the store stay at 100.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(29510) + ": " + Res(29523)});
    EXPECT_EQ(m_left.rows.size(), 100u);
    EXPECT_EQ(StoredForms().paths.size(), 100u);
}

TEST_F(FormPage, DeletingRemovesTheFileTheRowShowsAndRewritesTheStoredList)
{
    // Two files of one name in two folders, so the delete must go by the row's folder, not by the
    // name.
    WriteForm(u"C:\\Forms\\same.zfo", kVqpdl);
    WriteForm(u"C:\\Other\\same.zfo", kVqpdl);
    WriteForm(u"C:\\Forms\\last.zfo", kVqpdl);
    StoreForms({u"C:\\Forms\\same.zfo", u"C:\\Other\\same.zfo", u"C:\\Forms\\last.zfo"});
    SetPrinterLanguage(0);

    // pick 412 #1 selects the second row, the C:\Other file, and answering yes to the 29512 box
    // deletes it.
    ShowFormPage("  click 403\n  pick 412 #1\n  click 406\n" + AnswerBox(29512, "yes"));
    EXPECT_FALSE(FileThere(u"C:\\Other\\same.zfo")) << "the file of the row chosen";
    EXPECT_TRUE(FileThere(u"C:\\Forms\\same.zfo")) << "not the file of the same name elsewhere";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(29512) + ": " + Message(29519, u"C:\\Other\\same.zfo")});
    ASSERT_EQ(m_left.rows.size(), 2u);
    // The selection then falls on the first row, same.zfo in C:\Forms.
    EXPECT_EQ(m_left.name, "same.zfo");
    EXPECT_EQ(m_left.folder, "C:\\Forms\\");
    EXPECT_EQ(StoredForms().paths, (std::vector<std::string>{"C:\\Forms\\same.zfo", "C:\\Forms\\last.zfo"}));

    // No, then a name that is no row (the row chosen already is no new choice: the name stays as typed), then
    // every row: the last leaves no folder to show.
    ShowFormPage("  click 403\n  click 406\n" + AnswerBox(29512, "no") + "  type 410 \"other.zfo\"\n  click 406\n" +
                     AnswerBox(29510, "ok") + "  pick 412 #1\n  click 406\n" + AnswerBox(29512, "yes") +
                     "  click 406\n" + AnswerBox(29512, "yes") + "  click 401\n");
    // Four boxes: the no, the refusal of other.zfo (29515, with the folder added), and two yes
    // answers that delete both remaining files.
    EXPECT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(BoxTexts()[1], Res(29510) + ": " + Message(29515, u"C:\\Forms\\other.zfo"));
    EXPECT_TRUE(m_left.rows.empty());
    // With no row left, the folder shows resource text 29540 and the name shows the wildcard.
    EXPECT_EQ(m_left.folder, Res(29540));
    EXPECT_EQ(m_left.name, "*.zfo");
    EXPECT_FALSE(FileThere(u"C:\\Forms\\same.zfo"));
    EXPECT_FALSE(FileThere(u"C:\\Forms\\last.zfo"));
    EXPECT_TRUE(StoredForms().paths.empty());
}

TEST_F(FormPage, APclPrinterRefusesAFormOfTheOtherPclWhenThePageIsLeft)
{
    // A kPclXl form on printer language 1 is refused on OK with 29522; on language 3 the same form
    // passes without a box and is handed to the job.
    WriteForm(u"C:\\Forms\\xl.zfo", kPclXl);
    StoreForms({u"C:\\Forms\\xl.zfo"});
    SetPrinterLanguage(1);
    ShowFormPage("  click 403\n  click 1\n" + AnswerBox(29510, "ok"), "  click 2\n");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res(29510) + ": " + Message(29522, u"C:\\Forms\\xl.zfo")});

    SetPrinterLanguage(3);
    const DRIVER_DEVMODE dm = ShowFormPage("  click 403\n");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(FieldPath(dm.dmPrivate.FormOverlayPath), u"C:\\Forms\\xl.zfo");
}

} // namespace
