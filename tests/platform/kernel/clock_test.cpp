// clock_test.cpp - local and system time from the world's clock, the tick count and the performance counter.
#include "host/world.h"
#include "support/world_fixture.h"
#include "win/windows.h"

#include <chrono>
#include <thread>

using Clock = WorldTest;

// SYSTEMTIME has no equality operator, so each of its eight fields is compared.
static bool SameTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDayOfWeek == b.wDayOfWeek && a.wDay == b.wDay
        && a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond
        && a.wMilliseconds == b.wMilliseconds;
}

TEST_F(Clock, AFixedClockAnswersBothCallsWithTheWeekdayOfItsDate)
{
    // The fields run year, month, weekday, day, hour, minute, second and milliseconds.
    host::SetClock(SYSTEMTIME{2024, 2, 0, 29, 13, 5, 9, 250});   // the weekday given is wrong on purpose
    // wDayOfWeek counts from Sunday as 0, so Thursday is 4.
    const SYSTEMTIME expected{2024, 2, 4, 29, 13, 5, 9, 250};      // 29 February 2024 was a Thursday
    SYSTEMTIME local = {};
    SYSTEMTIME system = {};
    GetLocalTime(&local);
    GetSystemTime(&system);
    EXPECT_TRUE(SameTime(local, expected)) << local.wYear << "-" << local.wMonth << "-" << local.wDay
                                           << " weekday " << local.wDayOfWeek;
    EXPECT_TRUE(SameTime(system, expected)) << "every world starts at UTC";
    GetLocalTime(nullptr);   // nothing to write to: no crash
}

TEST_F(Clock, TheTimeZoneSetsLocalTimeApartFromUtc)
{
    // The argument is a bias in minutes, and UTC is local time plus the bias.
    host::SetTimeZone(-540);                                       // nine hours east
    // The clock's time reads back as local time. UTC is then 08:30 + (-540) minutes, which is
    // 23:30 the day before, rolling back the month and the year too.
    host::SetClock(SYSTEMTIME{2000, 1, 0, 1, 8, 30, 0, 0});
    SYSTEMTIME local = {};
    SYSTEMTIME system = {};
    GetLocalTime(&local);
    GetSystemTime(&system);
    EXPECT_TRUE(SameTime(local, SYSTEMTIME{2000, 1, 6, 1, 8, 30, 0, 0}));
    EXPECT_TRUE(SameTime(system, SYSTEMTIME{1999, 12, 5, 31, 23, 30, 0, 0})) << system.wYear << "-" << system.wMonth
                                                                          << "-" << system.wDay << " "
                                                                          << system.wHour;
    // The zone is put back to UTC.
    host::SetTimeZone(0);
}

TEST_F(Clock, TheRealClockIsTheHostsUtcTime)
{
    // A fixed clock is set first, so the test sees UseRealClock replace it.
    host::SetClock(SYSTEMTIME{2001, 1, 1, 1, 0, 0, 0, 0});
    host::UseRealClock();
    using namespace std::chrono;
    // The answer keeps only whole milliseconds. Flooring the lower bound to a whole second keeps
    // it at or below the answer even when both fall in the same millisecond.
    const auto before = floor<seconds>(system_clock::now());
    SYSTEMTIME now = {};
    GetSystemTime(&now);
    const auto after = system_clock::now();

    // The answer's fields are rebuilt into a time point with the chrono calendar types.
    const sys_days date{year{now.wYear} / month{now.wMonth} / day{now.wDay}};
    const auto answered = date + hours{now.wHour} + minutes{now.wMinute} + seconds{now.wSecond}
                        + milliseconds{now.wMilliseconds};
    EXPECT_GE(answered, before);
    EXPECT_LE(answered, after);
    // c_encoding also gives Sunday as 0, the same scale as wDayOfWeek.
    EXPECT_EQ(now.wDayOfWeek, weekday{date}.c_encoding());
}

TEST_F(Clock, TickCountAdvancesInMilliseconds)
{
    const DWORD start = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const DWORD elapsed = GetTickCount() - start;   // unsigned difference: right across a wrap too
    // The 25 ms bound allows for the tick count's step. The 10000 ms bound catches a count in the
    // wrong unit.
    EXPECT_GE(elapsed, 25u);
    EXPECT_LT(elapsed, 10000u);
}

TEST_F(Clock, PerformanceCounterAdvancesAtItsStatedFrequency)
{
    LARGE_INTEGER frequency = {};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    ASSERT_GT(frequency.QuadPart, 0);
    LARGE_INTEGER again = {};
    ASSERT_TRUE(QueryPerformanceFrequency(&again));
    EXPECT_EQ(again.QuadPart, frequency.QuadPart) << "fixed for the process's life";

    LARGE_INTEGER start = {}, end = {};
    ASSERT_TRUE(QueryPerformanceCounter(&start));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(QueryPerformanceCounter(&end));
    // The counter's difference over its frequency gives the elapsed time in seconds.
    const double seconds =
        static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    EXPECT_GE(seconds, 0.025);
    EXPECT_LT(seconds, 10.0);

    SetLastError(0);
    // A null output is refused with ERROR_NOACCESS rather than written through.
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
    SetLastError(0);
    EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
}
