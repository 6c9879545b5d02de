// user_id_dialog_test.cpp - the user-ID and password dialogs as a user drives them on a built sheet state, and
// the scrambling under which passwords are kept.
#include "ui/pages/common/user_id_dialog.h"

#include "host/faults.h"
#include "host/text.h"
#include "host/ui.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "support/shown_boxes.h"
#include "ui/core/conflict_message_fixture.h"
#include "ui/core/control_ids.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::u16string Scrambled(const std::u16string& plain)
{
    std::u16string out = plain;
    for (auto& c : out)
        c = static_cast<char16_t>(c ^ 0xFFFF);
    return out;
}

// What the user sees of the dialog at one moment.
struct DialogView {
    bool userIdEditShown = false;
    bool userIdTextShown = false;
    bool maskedShown = false;
    bool plainShown = false;
    bool userIdEnabled = false;
    bool passwordEnabled = false;   // label and both edits alike
    bool hideEnabled = false;
    UINT hideCheck = 0;
    std::u16string userId;
    std::u16string userIdText;
    std::u16string masked;
    std::u16string plain;
    int focus = 0;
};

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

DialogView Look(HWND dialog)
{
    DialogView view;
    view.userIdEditShown = Shown(dialog, kIdUserIdEdit);
    view.userIdTextShown = Shown(dialog, kIdUserIdText);
    view.maskedShown = Shown(dialog, kIdPasswordEdit);
    view.plainShown = Shown(dialog, kIdPasswordPlainEdit);
    view.userIdEnabled = Enabled(dialog, kIdUserIdEdit);
    view.passwordEnabled = Enabled(dialog, kIdPasswordLabel) && Enabled(dialog, kIdPasswordEdit) &&
                           Enabled(dialog, kIdPasswordPlainEdit);
    EXPECT_EQ(view.passwordEnabled, Enabled(dialog, kIdPasswordEdit)) << "the password controls go together";
    view.hideEnabled = Enabled(dialog, kIdHidePassword);
    view.hideCheck = IsDlgButtonChecked(dialog, kIdHidePassword);
    view.userId = ControlText(dialog, kIdUserIdEdit);
    view.userIdText = ControlText(dialog, kIdUserIdText);
    view.masked = ControlText(dialog, kIdPasswordEdit);
    view.plain = ControlText(dialog, kIdPasswordPlainEdit);
    view.focus = GetFocus() != nullptr ? GetDlgCtrlID(GetFocus()) : 0;
    return view;
}

} // namespace

// A built sheet on its setup page, whose boxes are composed from the resource texts as the user reads them.
class UserIdDialog : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        host::OnWindowShown([this](HWND window, const std::string& name) {
            if (name.rfind("dialog ", 0) == 0) {
                m_opened = Look(window);
                if (m_onShown)
                    m_onShown(window);
            }
        });
        host::OnWindowLeft([this](HWND window, const std::string& name) {
            if (name.rfind("dialog ", 0) == 0)
                m_left = Look(window);
        });
        ASSERT_NE(m_state->lpOutput, nullptr);
        ASSERT_NE(m_state->lpHardDisk, nullptr);
        m_state->lpOutput->wCurrent = 2;     // print
        m_state->lpHardDisk->wCurrent = 2;
        SetLogonName(u"taro", 4);
        StoreUserId(u"");
        StorePassword(u"");
        m_state->UnDisplayPassword_Check.wCurrent = 1;
        m_state->UserDialogMode = 0;
    }

    void TearDown() override
    {
        host::OnWindowLeft(nullptr);
        host::OnUserScriptFailure({});
        ConflictMessageTest::TearDown();
    }

    // Opens the template as the setup page does, with the mode it belongs to, and lets the script drive it.
    INT_PTR Open(WORD templateId, const std::string& steps)
    {
        m_state->UserDialogMode = templateId == kConfidentialOutputDialog ? 1 : 0;
        host::ClearShownRecord();
        host::SetUserScript("dialog " + std::to_string(templateId) + "\n" + steps);
        return DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(templateId), nullptr, UserIdDlgProc,
                               reinterpret_cast<LPARAM>(m_state));
    }

    void SetLogonName(const std::u16string& name, BYTE length)
    {
        WCHAR field[66] = {};
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 65), field);
        std::memcpy(&m_state->LogonUserName, field, sizeof field);
        m_state->LogonUserNameLength = length;
    }
    // Fields as a devmode brings them: all 11 units may be used, without a terminator.
    void StoreUserId(const std::u16string& id)
    {
        WCHAR field[11] = {};
        std::copy_n(id.begin(), std::min<std::size_t>(id.size(), 11), field);
        std::memcpy(&m_state->UserId, field, sizeof field);
    }
    void StorePassword(const std::u16string& plain)
    {
        const std::u16string scrambled = Scrambled(plain);
        WCHAR field[11] = {};
        std::copy_n(scrambled.begin(), std::min<std::size_t>(scrambled.size(), 11), field);
        std::memcpy(&m_state->ScrambledPassword, field, sizeof field);
    }
    std::u16string StoredUserId() { return FieldTextForTest(&m_state->UserId); }
    std::u16string StoredPassword() { return Scrambled(FieldTextForTest(&m_state->ScrambledPassword)); }
    WORD StoredHide() { return m_state->UnDisplayPassword_Check.wCurrent; }

    // The record of an entry's error box over the dialog.
    static std::string ErrorBox(WORD templateId, UINT idsName, UINT idsRule)
    {
        return "box " + Quote(Format(kIdsEntryErrorCaption, GetResString(idsName))) + " " +
               Quote(Format(kIdsInvalidCharacters, GetResString(idsName)) + Res(idsRule)) +
               " 0x00000030 owner dialog " + std::to_string(templateId);
    }
    static std::string UserIdBox(WORD templateId = kUserSettingsDialog)
    {
        return ErrorBox(templateId, kIdsUserIdName, kIdsDigitsOnly);
    }
    static std::string PasswordBox(WORD templateId = kUserSettingsDialog)
    {
        return ErrorBox(templateId, kIdsPasswordName, kIdsLettersAndDigitsOnly);
    }
    static long Beeps(const std::string& type)
    {
        const auto shown = host::ShownRecord();
        return std::count(shown.begin(), shown.end(), "beep " + type);
    }

    DialogView m_opened;
    DialogView m_left;
    std::function<void(HWND)> m_onShown;
};

TEST(ScramblePassword, IsItsOwnInverseAndNeverWritesPastElevenUnits)
{
    struct Case { std::u16string plain; };
    const Case cases[] = {{u""}, {u"a"}, {u"Abc12345"}, {u"0123456789"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.plain));
        WCHAR scrambled[16];
        std::fill(std::begin(scrambled), std::end(scrambled), u'#');
        ScramblePassword(c.plain.c_str(), scrambled);
        EXPECT_EQ(std::u16string(scrambled), Scrambled(c.plain));
        EXPECT_EQ(scrambled[c.plain.size() + 1], u'#') << "nothing after the terminator";
        WCHAR back[16] = {};
        ScramblePassword(scrambled, back);
        EXPECT_EQ(std::u16string(back), c.plain);
    }

    // Eleven units and more: eleven are written, no terminator; a zeroed 12-unit buffer still ends.
    const std::u16string longText = u"abcdefghijklmn";
    WCHAR out[16];
    std::fill(std::begin(out), std::end(out), u'#');
    ScramblePassword(longText.c_str(), out);
    EXPECT_EQ(std::u16string(out, 11), Scrambled(longText.substr(0, 11)));
    EXPECT_EQ(out[11], u'#');
    WCHAR twelve[12] = {};
    ScramblePassword(longText.c_str(), twelve);
    EXPECT_EQ(twelve[11], u'\0');

    WCHAR fromNull[2] = {u'#', u'#'};
    ScramblePassword(nullptr, fromNull);
    EXPECT_EQ(fromNull[0], u'\0');
}

TEST(ScramblePassword, FieldsAreReadWithoutTheirTerminatorAndWrittenWithOne)
{
    // A full field without a terminator unscrambles to its eleven units.
    const std::u16string eleven = u"abcdefghijk";
    const std::u16string scrambledEleven = Scrambled(eleven);
    WCHAR field[11];
    std::copy_n(scrambledEleven.begin(), 11, field);
    WCHAR plain[12];
    std::fill(std::begin(plain), std::end(plain), u'#');
    UnscramblePassword(&field, plain);
    EXPECT_EQ(std::u16string(plain), eleven);

    // Storing cuts at ten units and leaves no stale unit behind.
    StoreScrambledPassword(&field, u"abcdefghijklmn");
    EXPECT_EQ(std::u16string(field, 10), Scrambled(u"abcdefghij"));
    EXPECT_EQ(field[10], u'\0');
    StoreScrambledPassword(&field, u"pw");
    EXPECT_EQ(std::u16string(field, 3), Scrambled(u"pw") + u'\0');
    EXPECT_TRUE(std::all_of(field + 3, field + 11, [](WCHAR c) { return c == 0; }));
}

TEST_F(UserIdDialog, OpensWithTheStoredValuesInTheEditThatIsShown)
{
    struct Case { WORD dialog; WORD hide; std::u16string userId; };
    const Case cases[] = {
        {kUserSettingsDialog, 1, u"1234"},
        {kUserSettingsDialog, 0, u""},
        {kConfidentialOutputDialog, 1, u"1234"},
        {kConfidentialOutputDialog, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        StoreUserId(c.userId);
        StorePassword(u"pw42");
        m_state->UnDisplayPassword_Check.wCurrent = c.hide;
        EXPECT_EQ(Open(c.dialog, "  click 2\n"), IDCANCEL);
        const bool confidential = c.dialog == kConfidentialOutputDialog;
        EXPECT_EQ(m_opened.userIdEditShown, !confidential);
        EXPECT_EQ(m_opened.userIdTextShown, confidential);
        EXPECT_EQ(m_opened.userId, c.userId);
        if (confidential) {
            EXPECT_EQ(m_opened.userIdText, c.userId.empty() ? std::u16string(GetResString(kIdsNotSet)) : c.userId);
        }
        EXPECT_EQ(m_opened.maskedShown, c.hide == 1);
        EXPECT_EQ(m_opened.plainShown, c.hide == 0);
        EXPECT_EQ(m_opened.masked, u"pw42");
        EXPECT_EQ(m_opened.plain, u"pw42");
        EXPECT_EQ(m_opened.hideCheck, c.hide == 1 ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_TRUE(m_opened.hideEnabled);
        EXPECT_TRUE(m_opened.passwordEnabled);
        // The user starts in the first entry that is shown.
        EXPECT_EQ(m_opened.focus, !confidential ? kIdUserIdEdit : c.hide == 1 ? kIdPasswordEdit : kIdPasswordPlainEdit);
    }
}

TEST_F(UserIdDialog, OkStoresOnlyADigitUserIdAndALetterOrDigitPassword)
{
    // The key filters refuse such characters as they are typed; a paste (after the stored "77") is caught at OK.
    struct Case {
        const char* steps;
        std::vector<std::string> boxes;
        INT_PTR result;
        std::u16string userId;
        std::u16string password;
    };
    // Escape cancels where the focus is, so the focus the box gave back is still seen as the dialog goes.
    const std::string okThenCancel = "  click 1\n    box\n      answer ok\n  key escape\n";
    const Case cases[] = {
        {"  type 1806 \"1234\"\n  paste 1802 \"Pass99\"\n  click 1\n", {}, IDOK, u"1234", u"Pass99"},
        {"  key 1806 home\n  key 1806 delete\n  key 1806 delete\n  click 1\n", {}, IDOK, u"", u""},
        {"  paste 1806 \"12a\"\n  paste 1802 \"Pass99\"\n", {UserIdBox()}, IDCANCEL, u"77", u"old1"},
        {"  paste 1802 \"ab-c\"\n", {PasswordBox()}, IDCANCEL, u"77", u"old1"},
        // The user ID is checked first; its box empties the password too.
        {"  paste 1806 \"1 2\"\n  paste 1802 \"a b\"\n", {UserIdBox()}, IDCANCEL, u"77", u"old1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        StoreUserId(u"77");
        StorePassword(u"old1");
        const std::string steps = c.boxes.empty() ? c.steps : std::string(c.steps) + okThenCancel;
        EXPECT_EQ(Open(kUserSettingsDialog, steps), c.result);
        EXPECT_EQ(ShownBoxes(), c.boxes);
        EXPECT_EQ(StoredUserId(), c.userId);
        EXPECT_EQ(StoredPassword(), c.password);
        if (c.boxes.empty())
            continue;
        // The dialog stayed open with the offending entries emptied and the user put back into them.
        EXPECT_EQ(m_left.masked, u"");
        EXPECT_EQ(m_left.plain, u"");
        if (c.boxes.front() == UserIdBox()) {
            EXPECT_EQ(m_left.userId, u"");
            EXPECT_EQ(m_left.focus, kIdUserIdEdit);
        } else {
            EXPECT_EQ(m_left.userId, u"77");
            EXPECT_EQ(m_left.focus, kIdPasswordEdit);
        }
        EXPECT_EQ(Beeps("0x00000030"), 1);
    }
}

TEST_F(UserIdDialog, ThePasswordBoxPutsTheUserIntoTheEditShown)
{
    m_state->UnDisplayPassword_Check.wCurrent = 0;
    Open(kUserSettingsDialog, "  paste 1808 \"x_y\"\n  click 1\n    box\n      answer ok\n  key escape\n");
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{PasswordBox()});
    EXPECT_EQ(m_left.focus, kIdPasswordPlainEdit);
    EXPECT_EQ(m_left.plain, u"");
}

TEST_F(UserIdDialog, TheHideBoxCopiesTheClearPasswordWhenTickedAndEmptiesBothWhenUnticked)
{
    // Ticked: what was typed in clear moves into the masked edit and is stored, hidden.
    m_state->UnDisplayPassword_Check.wCurrent = 0;
    EXPECT_EQ(Open(kUserSettingsDialog, "  type 1808 \"abc12\"\n  check 1807\n  click 1\n"), IDOK);
    EXPECT_TRUE(m_left.maskedShown);
    EXPECT_FALSE(m_left.plainShown);
    EXPECT_EQ(m_left.masked, u"abc12");
    EXPECT_EQ(StoredPassword(), u"abc12");
    EXPECT_EQ(StoredHide(), 1);

    // Unticked: a password typed masked is never revealed; the user types it again in clear.
    m_state->UnDisplayPassword_Check.wCurrent = 1;
    StorePassword(u"secret1");
    EXPECT_EQ(Open(kUserSettingsDialog, "  type 1802 \"abc\"\n  uncheck 1807\n  click 2\n"), IDCANCEL);
    EXPECT_FALSE(m_left.maskedShown);
    EXPECT_TRUE(m_left.plainShown);
    EXPECT_EQ(m_left.masked, u"");
    EXPECT_EQ(m_left.plain, u"");
    EXPECT_EQ(StoredPassword(), u"secret1") << "Cancel writes nothing";
    EXPECT_EQ(StoredHide(), 1);

    EXPECT_EQ(Open(kUserSettingsDialog, "  uncheck 1807\n  type 1808 \"xyz\"\n  click 1\n"), IDOK);
    EXPECT_EQ(StoredPassword(), u"xyz");
    EXPECT_EQ(StoredHide(), 0);
}

TEST_F(UserIdDialog, WithoutAWholeLogonNameThePasswordIsTypedMaskedOnly)
{
    struct Case { std::u16string name; BYTE length; bool masked; };
    const Case cases[] = {
        {u"taro", 4, false},
        {u"", 0, true},
        {u"abcdefghijklmnopqrstuvwxyzabcdef", 32, false},
        {u"abcdefghijklmnopqrstuvwxyzabcdef", 33, true},   // recorded cut at 32
        {u"taro", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        SetLogonName(c.name, c.length);
        m_state->UnDisplayPassword_Check.wCurrent = 0;
        EXPECT_EQ(Open(kUserSettingsDialog, "  click 1\n"), IDOK);
        EXPECT_EQ(m_opened.maskedShown, c.masked);
        EXPECT_EQ(m_opened.plainShown, !c.masked);
        EXPECT_EQ(m_opened.hideEnabled, !c.masked);
        EXPECT_EQ(m_opened.hideCheck, c.masked ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(StoredHide(), c.masked ? 1 : 0);
    }
}

TEST_F(UserIdDialog, FaxOutputOrTheHardDiskSettingLockThePasswordButNotTheUserId)
{
    struct Case { WORD output; WORD hardDisk; bool locked; };
    const Case cases[] = {{2, 2, false}, {1, 2, true}, {2, 1, true}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "output " << c.output << ", hard disk " << c.hardDisk);
        m_state->lpOutput->wCurrent = c.output;
        m_state->lpHardDisk->wCurrent = c.hardDisk;
        StoreUserId(u"1");
        StorePassword(u"keep1");
        EXPECT_EQ(Open(kUserSettingsDialog, "  type 1806 \"42\"\n  click 1\n"), IDOK);
        EXPECT_EQ(m_opened.passwordEnabled, !c.locked);
        EXPECT_EQ(m_opened.hideEnabled, !c.locked);
        EXPECT_TRUE(m_opened.userIdEnabled);
        EXPECT_EQ(StoredUserId(), u"42");
        // Typing the user ID empties the password edits, locked or not: the stored password follows them.
        EXPECT_EQ(StoredPassword(), u"");
    }
    // Locked, the password edit takes no typing.
    m_state->lpHardDisk->wCurrent = 1;
    host::OnUserScriptFailure({});
    Open(kUserSettingsDialog, "  type 1802 \"abc\"\n  click 2\n");
    EXPECT_FALSE(host::UserScriptFailures().empty()) << "a disabled edit cannot be typed into";
}

TEST_F(UserIdDialog, TheFirstChangeOfTheUserIdEmptiesThePasswordsOnce)
{
    struct Case { const char* steps; std::u16string userId; std::u16string password; long refusedBeeps; };
    const Case cases[] = {
        // Typed digits: the first empties the passwords; what is typed after stays.
        {"  type 1806 \"3\"\n  type 1802 \"new1\"\n  type 1806 \"45\"\n", u"45", u"new1", 0},
        // A paste and a Delete that deletes count as changes too.
        {"  paste 1806 \"9\"\n", u"129", u"", 0},
        {"  key 1806 home\n  key 1806 delete\n", u"2", u"", 0},
        // Delete at the end and a refused letter change nothing.
        {"  key 1806 end\n  key 1806 delete\n", u"12", u"old1", 0},
        {"  type 1806 \"a\"\n", u"12", u"old1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        StoreUserId(u"12");
        StorePassword(u"old1");
        EXPECT_EQ(Open(kUserSettingsDialog, std::string(c.steps) + "  click 1\n"), IDOK);
        EXPECT_EQ(StoredUserId(), c.userId);
        EXPECT_EQ(StoredPassword(), c.password);
        EXPECT_EQ(Beeps("0x0000000A"), c.refusedBeeps);
    }
}

TEST_F(UserIdDialog, KeyFiltersTakeOnlyTheirCharactersUpToEight)
{
    struct Case { int edit; const char* typed; std::u16string kept; long beeps; };
    const Case cases[] = {
        {kIdPasswordEdit, "ab-9Z", u"ab9Z", 1},
        {kIdPasswordEdit, "123456789", u"12345678", 1},
        {kIdUserIdEdit, "12a3.", u"123", 2},
        {kIdUserIdEdit, "1234567890", u"12345678", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StorePassword(u"");
        StoreUserId(u"");
        EXPECT_EQ(Open(kUserSettingsDialog, "  type " + std::to_string(c.edit) + " \"" + c.typed + "\"\n  click 1\n"),
                  IDOK);
        EXPECT_EQ(c.edit == kIdUserIdEdit ? StoredUserId() : StoredPassword(), c.kept);
        EXPECT_EQ(Beeps("0x0000000A"), c.beeps);
    }
    // A full edit takes a character that replaces its selection (typing selects everything first).
    StorePassword(u"12345678");
    EXPECT_EQ(Open(kUserSettingsDialog, "  type 1802 \"x\"\n  click 1\n"), IDOK);
    EXPECT_EQ(StoredPassword(), u"x");
}

TEST_F(UserIdDialog, TheConfidentialDialogKeepsTheUserIdItCannotEditAsItCame)
{
    StoreUserId(u"ab");   // not digits: from a foreign devmode
    StorePassword(u"old1");
    EXPECT_EQ(Open(kConfidentialOutputDialog, "  type 1802 \"new2\"\n  click 1\n"), IDOK);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(m_opened.userIdText, u"ab");
    EXPECT_EQ(StoredUserId(), u"ab");
    EXPECT_EQ(StoredPassword(), u"new2");

    // Its password is checked all the same.
    Open(kConfidentialOutputDialog, "  paste 1802 \"n-w\"\n  click 1\n    box\n      answer ok\n  click 2\n");
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{PasswordBox(kConfidentialOutputDialog)});
    EXPECT_EQ(StoredPassword(), u"new2");
}

TEST_F(UserIdDialog, StoredFieldsWithoutTerminatorAreReadWithinTheirRoom)
{
    StoreUserId(u"12345678901");          // all 11 units
    StorePassword(u"abcdefghijk");
    m_state->bOverlayIndex = 0x5A;        // the fields' neighbours
    const WCHAR after[10] = {u'n', u'e', u'x', u't'};
    std::memcpy(&m_state->BoxNumber, after, sizeof after);
    m_state->UnDisplayPassword_Check.wCurrent = 0;
    EXPECT_EQ(Open(kUserSettingsDialog, "  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.plain, u"abcdefghijk");
    EXPECT_EQ(m_opened.userId, u"12345678901");
    EXPECT_EQ(StoredUserId(), u"1234567890") << "cut to ten and terminated";
    EXPECT_EQ(StoredPassword(), u"abcdefghij");
    EXPECT_EQ(m_state->bOverlayIndex, 0x5A);
    EXPECT_EQ(FieldTextForTest(&m_state->BoxNumber), u"next");
}

TEST_F(UserIdDialog, AnErrorBoxWithoutMemoryShowsNothingAndEmptiesNothing)
{
    for (unsigned nth : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "allocation " << nth << " fails");
        StoreUserId(u"");
        StorePassword(u"");
        m_onShown = [nth](HWND) { host::InjectFault(host::Fault::GlobalAlloc, nth); };
        EXPECT_EQ(Open(kUserSettingsDialog, "  paste 1806 \"1x\"\n  paste 1802 \"pw1\"\n  click 1\n  click 2\n"),
                  IDCANCEL);
        EXPECT_EQ(host::FaultCountdown(host::Fault::GlobalAlloc), 0u) << "the fault came";
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(m_left.userId, u"1x");
        EXPECT_EQ(m_left.masked, u"pw1");
        host::ClearFaults();
    }
    // The same for the password's box.
    m_onShown = [](HWND) { host::InjectFault(host::Fault::GlobalAlloc, 2); };
    Open(kUserSettingsDialog, "  paste 1802 \"p-w\"\n  click 1\n  click 2\n");
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(m_left.masked, u"p-w");
}

TEST_F(UserIdDialog, WithoutItsContextTheDialogStaysEmptyAndWritesNothing)
{
    StoreUserId(u"12");
    StorePassword(u"old1");
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Open(kUserSettingsDialog, "  click 1\n"), IDCANCEL);
    EXPECT_EQ(host::FaultCountdown(host::Fault::GlobalAlloc), 0u);
    EXPECT_EQ(m_opened.userId, u"");
    EXPECT_EQ(StoredUserId(), u"12");
    EXPECT_EQ(StoredPassword(), u"old1");
}
