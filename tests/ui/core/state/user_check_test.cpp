// user_check_test.cpp - the logged-on user test against the stored user, and the per-user settings it puts back.
#include "ui/core/state/user_check.h"

#include "host/faults.h"
#include "host/world.h"
#include "ui/core/item_state_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Tests CheckUserChanged, which compares the logged-on user reported by host::SetUserName with the
// user stored in the state. It is also checked through what it stores back: the name, the sum of
// its UTF-16 code units and its length byte. Store writes a stored user the way a devmode would
// bring it. Sum recomputes the expected sum. ResetOneShotSettings is then checked to clear the
// per-user fields only for the UserTestResult values that mean the user may have changed.
class UserCheck : public ItemStateTest {
protected:
    // The stored user as a devmode would bring it.
    void Store(const std::u16string& name, DWORD sum, BYTE length)
    {
        // The name passes through a zeroed 66-character buffer holding at most 65 characters, so
        // the stored text ends in at least one NUL.
        WCHAR field[66] = {};
        std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), 65) * sizeof(WCHAR));
        std::memcpy(&m_state->LogonUserName, field, sizeof field);
        m_state->LogonUserNameSum = sum;
        m_state->LogonUserNameLength = length;
    }

    // Adds UTF-16 code units in a DWORD; for example "taro" gives 116+97+114+111 = 438.
    static DWORD Sum(const std::u16string& name)
    {
        DWORD sum = 0;
        for (char16_t c : name)
            sum += c;
        return sum;
    }

    // Reads up to the field's first NUL or its end.
    std::u16string StoredName() { return FieldText(&m_state->LogonUserName); }
};

TEST_F(UserCheck, ComparesTheLoggedOnUserWithTheStoredOne)
{
    struct Case { std::u16string stored; std::u16string now; DWORD expected; };
    // Each row pairs a stored user with the current one: same name, both empty, first use, a
    // different user, and no current name.
    const Case cases[] = {
        {u"taro",  u"taro",  kUserSame},
        {u"",      u"",      kUserNoneEither},
        {u"",      u"taro",  kUserFirst},
        {u"taro",  u"hanako", kUserAnother},
        {u"taro",  u"",      kUserUnknownNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Store(c.stored, Sum(c.stored), static_cast<BYTE>(c.stored.size()));
        host::SetUserName(c.now);
        EXPECT_EQ(CheckUserChanged(nullptr, m_state), c.expected);
        // Whatever the result, the check stores the current user's name, sum and length, so the
        // next check compares against them.
        EXPECT_EQ(StoredName(), c.now);
        const DWORD sum = m_state->LogonUserNameSum;
        const BYTE length = m_state->LogonUserNameLength;
        EXPECT_EQ(sum, Sum(c.now));
        EXPECT_EQ(length, c.now.size());
    }
    // The same name with a sum or a length that does not fit is another user.
    host::SetUserName(u"taro");
    // The sum is one off from "taro", so the user counts as another even though the name matches.
    Store(u"taro", Sum(u"taro") + 1, 4);
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserAnother);
    // The stored length 5 does not match the name's 4, so the user again counts as another.
    Store(u"taro", Sum(u"taro"), 5);
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserAnother);
}

TEST_F(UserCheck, ALongNameKeepsThirtyTwoCharactersButCountsWhole)
{
    const std::u16string name = u"a-very-long-user-name-of-forty-characters";   // 41
    host::SetUserName(name);
    // An empty stored user makes any current name a first use.
    Store(u"", 0, 0);
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserFirst);
    // Only the first 32 characters are kept, while the sum and the length cover all 41.
    EXPECT_EQ(StoredName(), name.substr(0, 32));
    const DWORD sum = m_state->LogonUserNameSum;
    const BYTE length = m_state->LogonUserNameLength;
    EXPECT_EQ(sum, Sum(name));
    EXPECT_EQ(length, name.size());
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserSame) << "the same long name again";

    // Only the first 32 are compared: a name that differs after them is told apart by its sum.
    host::SetUserName(name.substr(0, 40) + u"X");
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserAnother);

    // Longer than the first buffer: still counted whole, and its length byte never matches.
    const std::u16string huge(300, u'q');
    // 300 characters is stored as a length byte of 300 & 0xFF = 44, which never equals 300.
    host::SetUserName(huge);
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserAnother);
    const DWORD hugeSum = m_state->LogonUserNameSum;
    const BYTE hugeLength = m_state->LogonUserNameLength;
    EXPECT_EQ(hugeSum, Sum(huge));
    EXPECT_EQ(hugeLength, 300 & 0xFF);
    EXPECT_EQ(StoredName(), huge.substr(0, 32));
    // The same huge name is still another user, because its stored length 44 does not match 300.
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserAnother);
}

TEST_F(UserCheck, NoUserNameAndShortMemory)
{
    host::SetUserName(u"taro");
    Store(u"taro", Sum(u"taro"), 4);
    // The first user-name fetch fails: the result is "unknown now" and the stored name is cleared.
    host::InjectFault(host::Fault::UserName, 1);
    EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserUnknownNow);
    host::ClearFaults();
    EXPECT_EQ(StoredName(), u"");

    // When any of the first three global allocations fails, the result is kUserTestFailed and the
    // stored user stays as it was.
    for (unsigned failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " fails");
        Store(u"taro", Sum(u"taro"), 4);
        host::InjectFault(host::Fault::GlobalAlloc, failing);
        EXPECT_EQ(CheckUserChanged(nullptr, m_state), kUserTestFailed);
        host::ClearFaults();
        EXPECT_EQ(StoredName(), u"taro") << "a failed test stores nothing";
    }
}

TEST_F(UserCheck, AnotherUserFindsThePerUserSettingsPutBack)
{
    // Fills every per-user field, turns both checks on and moves the output method one past its
    // default, so a reset is visible on each of them.
    auto fill = [&]() {
        std::memcpy(&m_state->UserId, u"user01", sizeof u"user01");
        std::memcpy(&m_state->BoxNumber, u"box9", sizeof u"box9");
        std::memcpy(&m_state->OutputBoxName, u"conf", sizeof u"conf");
        std::memcpy(&m_state->ScrambledPassword, u"pw", sizeof u"pw");
        std::memcpy(&m_state->JobId, u"job", sizeof u"job");
        m_state->Password_Check.wCurrent = 1;
        m_state->Password_Check.wCommitted = 1;
        m_state->Password_Check.wDefault = 0;
        m_state->JobComb_Check.wCurrent = 1;
        m_state->JobComb_Check.wDefault = 0;
        ITEM_LIST method;
        std::memcpy(&method, m_state->lpOutputMethod, sizeof method);
        method.wCurrent = static_cast<WORD>(method.wDefault + 1);
        std::memcpy(m_state->lpOutputMethod, &method, sizeof method);
    };
    // Failed, first, unknown-now and another reset the fields; no user on either side and the same
    // user keep them.
    const std::pair<DWORD, bool> cases[] = {
        {kUserTestFailed, true}, {kUserNoneEither, false}, {kUserSame, false},
        {kUserFirst, true}, {kUserUnknownNow, true}, {kUserAnother, true},
    };
    for (const auto& [result, reset] : cases) {
        SCOPED_TRACE(testing::Message() << "user test " << result);
        fill();
        m_state->UserTestResult = result;
        ResetOneShotSettings(nullptr, m_state);
        EXPECT_EQ(FieldText(&m_state->UserId).empty(), reset);
        EXPECT_EQ(FieldText(&m_state->BoxNumber).empty(), reset);
        EXPECT_EQ(FieldText(&m_state->OutputBoxName).empty(), reset);
        EXPECT_EQ(FieldText(&m_state->ScrambledPassword).empty(), reset);
        EXPECT_EQ(FieldText(&m_state->JobId).empty(), reset);
        const WORD confidential = m_state->Password_Check.wCurrent;
        const WORD confidentialApplied = m_state->Password_Check.wCommitted;
        const WORD imageSave = m_state->JobComb_Check.wCurrent;
        EXPECT_EQ(confidential, reset ? 0 : 1);
        EXPECT_EQ(confidentialApplied, reset ? 0 : 1);
        EXPECT_EQ(imageSave, reset ? 0 : 1);
        ITEM_LIST method;
        std::memcpy(&method, m_state->lpOutputMethod, sizeof method);
        // A reset puts the output method back on its default.
        EXPECT_EQ(method.wCurrent == method.wDefault, reset);
    }
}
