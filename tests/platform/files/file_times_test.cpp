// file_times_test.cpp - GetFileTime and the conversions between file times and system times.
#include "files_test_util.h"
#include "host/world.h"
#include "support/world_fixture.h"

#include <chrono>
#include <cstring>

using FileTimes = WorldTest;

namespace {

// Splits a 64-bit tick count into FILETIME's low and high 32-bit halves.
FILETIME FileTime(uint64_t ticks)
{
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

uint64_t Ticks(const FILETIME& time)
{
    // Joins the halves back, so Ticks(FileTime(t)) is t for every t.
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The host's clock now, as a file time.
uint64_t NowTicks()
{
    // Whole microseconds since the Unix epoch; times ten gives 100-nanosecond file-time ticks, and
    // the constant moves the count to the file-time epoch of 1601.
    const auto sinceUnix = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<uint64_t>(sinceUnix.count()) * 10 + 116444736000000000ULL;
}

} // namespace

TEST(FileTimeConversion, ConvertsBothWaysAndNamesTheDayOfTheWeek)
{
    // The whole structure is compared byte for byte, so each case fixes the day of the week as
    // well.
    struct Case { uint64_t ticks; SYSTEMTIME time; };   // time: year, month, day of week, day, h, m, s, ms
    const Case cases[] = {
        {0,                     {1601, 1, 1, 1, 0, 0, 0, 0}      },   // a Monday
        {0x019DB1DED53E8000ULL, {1970, 1, 4, 1, 0, 0, 0, 0}      },
        {0x01BF82B162C9FC50ULL, {2000, 2, 2, 29, 12, 34, 56, 789}},   // a leap day
        {0x01DB5BE019BA18F0ULL, {2024, 12, 2, 31, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time.wYear << "-" << c.time.wMonth << "-" << c.time.wDay);
        SYSTEMTIME time;
        // Filling with 0xAB first makes any field the conversion leaves unset fail the byte
        // comparison instead of passing as zero by luck.
        std::memset(&time, 0xAB, sizeof time);
        const FILETIME ticks = FileTime(c.ticks);
        ASSERT_TRUE(FileTimeToSystemTime(&ticks, &time));
        EXPECT_EQ(std::memcmp(&time, &c.time, sizeof time), 0)
            << time.wYear << "-" << time.wMonth << "-" << time.wDay << " dow " << time.wDayOfWeek << " "
            << time.wHour << ":" << time.wMinute << ":" << time.wSecond << "." << time.wMilliseconds;

        SYSTEMTIME anyWeekday = c.time;
        anyWeekday.wDayOfWeek = 6;   // ignored on the way back
        FILETIME back = {};
        ASSERT_TRUE(SystemTimeToFileTime(&anyWeekday, &back));
        // The trip back lands on the exact tick count, milliseconds included.
        EXPECT_EQ(Ticks(back), c.ticks);
    }
}

TEST(FileTimeConversion, TheLargestFileTimeIsTheLastOneConverted)
{
    // The largest count a signed 64-bit value holds still converts; one tick more, with the high
    // bit set, is refused.
    const FILETIME largest = FileTime(0x7FFFFFFFFFFFFFFFULL);
    SYSTEMTIME time = {};
    ASSERT_TRUE(FileTimeToSystemTime(&largest, &time));
    EXPECT_EQ(time.wYear, 30828);
    EXPECT_EQ(time.wMonth, 9);
    EXPECT_EQ(time.wDay, 14);
    EXPECT_EQ(time.wMilliseconds, 477);

    const FILETIME beyond = FileTime(0x8000000000000000ULL);
    SetLastError(0);
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &time));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(FileTimeConversion, RefusesASystemTimeThatNamesNoMoment)
{
    // Each case breaks one rule: a year outside the accepted range, month 0 or 13, day 0 or past
    // the month's end, or an hour, minute, second or millisecond one past its top; year 30828 is
    // refused here although the largest file time converts into that year.
    const SYSTEMTIME cases[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0},
        {30828, 1, 0, 1, 0, 0, 0, 0},
        {2000, 13, 0, 1, 0, 0, 0, 0},
        {2000, 0, 0, 1, 0, 0, 0, 0},
        {2000, 1, 0, 0, 0, 0, 0, 0},
        {1900, 2, 0, 29, 0, 0, 0, 0},   // 1900 was no leap year
        {2000, 2, 0, 30, 0, 0, 0, 0},
        {2000, 4, 0, 31, 0, 0, 0, 0},
        {2000, 1, 0, 1, 24, 0, 0, 0},
        {2000, 1, 0, 1, 0, 60, 0, 0},
        {2000, 1, 0, 1, 0, 0, 60, 0},
        {2000, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const SYSTEMTIME& c : cases) {
        // The pointer difference is the case's index in the array.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FILETIME result = FileTime(0x1234);
        SetLastError(0);
        EXPECT_FALSE(SystemTimeToFileTime(&c, &result));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(Ticks(result), 0x1234u) << "a refused conversion writes nothing";
    }
}

TEST_F(FileTimes, LocalFileTimesFollowTheWorldsTimeZone)
{
    const FILETIME utc = FileTime(0x01BF82B162C9FC50ULL);
    FILETIME local = {};
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    EXPECT_EQ(Ticks(local), Ticks(utc)) << "every world starts at UTC";
    EXPECT_FALSE(FileTimeToLocalFileTime(&utc, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // One hour in 100-nanosecond ticks: 3600 seconds times ten million.
    constexpr uint64_t kHour = 3600ULL * 10000000;
    // -540 minutes makes local time nine hours ahead of UTC, so the bias is subtracted to get
    // local time.
    host::SetTimeZone(-540);
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    EXPECT_EQ(Ticks(local), Ticks(utc) + 9 * kHour);
    FILETIME back = {};
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(Ticks(back), Ticks(utc));
    // One hour after the epoch, read as local at UTC+9, would be eight hours before 1601 in UTC,
    // so it is refused.
    const FILETIME first = FileTime(kHour);
    EXPECT_FALSE(LocalFileTimeToFileTime(&first, &back)) << "no time lies before 1601 in UTC";
    // Restores the zero-minute zone the test started from.
    host::SetTimeZone(0);
}

TEST_F(FileTimes, SetFileTimeSetsWhatGetFileTimeAnswersThroughAWritingHandle)
{
    // The writer shares reading and the reader below shares writing, so both handles can be open
    // at once.
    const HANDLE writer = CreateFileW(u"C:\\TEMP\\stamp.txt", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    SYSTEMTIME when = {1999, 12, 5, 31, 23, 59, 58, 0};
    FILETIME written = {};
    ASSERT_TRUE(SystemTimeToFileTime(&when, &written));
    ASSERT_TRUE(SetFileTime(writer, nullptr, nullptr, &written));
    FILETIME answered = {};
    ASSERT_TRUE(GetFileTime(writer, nullptr, nullptr, &answered));
    EXPECT_EQ(Ticks(answered), Ticks(written));

    const HANDLE reader = CreateFileW(u"C:\\TEMP\\stamp.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // Read access alone cannot set times, so this fails with ERROR_ACCESS_DENIED.
    EXPECT_FALSE(SetFileTime(reader, nullptr, nullptr, &written));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_TRUE(GetFileTime(reader, nullptr, nullptr, &answered));
    EXPECT_EQ(Ticks(answered), Ticks(written)) << "every handle sees the file's times";
    CloseHandle(reader);
    CloseHandle(writer);
    // After CloseHandle the value names no handle, so the call fails with ERROR_INVALID_HANDLE.
    EXPECT_FALSE(SetFileTime(writer, nullptr, nullptr, &written));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(FileTimes, GetFileTimeAnswersTheHostTimesOfTheFile)
{
    // before and after bracket the creation so the file's times can be checked against the host
    // clock.
    const uint64_t before = NowTicks();
    const HANDLE file = CreateFileW(u"C:\\TEMP\\t.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0,
                                    nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // The write moves the last-write time past creation; its result is not checked.
    WriteFile(file, "x", 1, &written, nullptr);
    FILETIME created = {};
    FILETIME writtenAt = {};
    ASSERT_TRUE(GetFileTime(file, &created, nullptr, &writtenAt));   // each time is optional
    const uint64_t after = NowTicks();
    // Two seconds in 100-nanosecond ticks.
    constexpr uint64_t kSlack = 2 * 10000000ULL;   // file systems keep coarser clocks than the host
    EXPECT_GE(Ticks(writtenAt) + kSlack, before);
    EXPECT_LE(Ticks(writtenAt), after + kSlack);
    EXPECT_GE(Ticks(created) + kSlack, before);
    // Creation comes no later than the last write.
    EXPECT_LE(Ticks(created), Ticks(writtenAt) + kSlack);

    // A time set on the host is the time answered.
    const auto hostTime = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(HostPath(u"C:\\TEMP\\t.txt"), hostTime);
    ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &writtenAt));
    // The gap should be 365 days in ticks, within 1e8 ticks, which is ten seconds.
    EXPECT_NEAR(static_cast<double>(before - Ticks(writtenAt)), 365.0 * 24 * 3600 * 10000000, 1e8);
    CloseHandle(file);
}
