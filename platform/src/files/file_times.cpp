// file_times.cpp - GetFileTime and SetFileTime, and the conversions between file times, local file times and
// system times. A file time counts 100-nanosecond ticks since 1601-01-01 00:00 UTC; a local file time counts
// them in the world's time zone.
#include "common/world_state.h"
#include "files/file_table.h"
#include "files/host_errors.h"
#include "win/winbase.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <sys/stat.h>

using platform::FilesMutex;

namespace {

// Ten thousand 100-nanosecond ticks make a millisecond, so a day is 864,000,000,000 ticks.
constexpr uint64_t kTicksPerMillisecond = 10000;
constexpr uint64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr uint64_t kTicksPerDay = 86400 * kTicksPerSecond;
constexpr uint64_t kLargestFileTime = 0x7FFFFFFFFFFFFFFFULL;   // the conversions refuse times past it

// Day zero of the tick count, as a chrono calendar day, so the two-way conversions can count whole
// days from it.
constexpr std::chrono::sys_days kFileTimeEpoch = std::chrono::year{1601} / 1 / 1;

uint64_t Ticks(const FILETIME& time)
{
    // The high half is shifted up 32 bits and the low half is ORed in, so {low 5, high 1} reads as
    // 4294967301.
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromTicks(uint64_t ticks)
{
    // The inverse of Ticks: the low 32 bits go first in the struct and the high 32 second.
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

constexpr int64_t kTicksPerMinute = 60 * static_cast<int64_t>(kTicksPerSecond);
// The whole days from 1601 to 1970 in seconds: 134774 days times 86400.
constexpr int64_t kSecondsFrom1601To1970 = 11644473600LL;

// A file time moved by the world's bias (toLocal: UTC to local); false when it would leave the valid range.
bool ShiftByBias(const FILETIME& in, bool toLocal, FILETIME& out)
{
    // The bias is in minutes. With a bias of -540, the shift is -540 times 600,000,000 ticks, and
    // toLocal adds 9 hours.
    const int64_t shift = static_cast<int64_t>(platform::Identity().timeZoneBias) * kTicksPerMinute;
    // Masking keeps the cast to int64_t non-negative before the shift is applied. An input with
    // the top bit set is turned away on the next line.
    const int64_t ticks = static_cast<int64_t>(Ticks(in) & kLargestFileTime) + (toLocal ? -shift : shift);
    // An input past kLargestFileTime fails, and so does a result before 1601.
    if (Ticks(in) > kLargestFileTime || ticks < 0)
        return false;
    out = FromTicks(static_cast<uint64_t>(ticks));
    return true;
}

// A file time as the host's time since 1970; times before 1970 stay at 1970.
struct timespec HostTime(const FILETIME& time)
{
    // Whole seconds since 1970; a negative result means a time before 1970.
    const int64_t seconds = static_cast<int64_t>(Ticks(time) / kTicksPerSecond) - kSecondsFrom1601To1970;
    struct timespec host = {};
    host.tv_sec = seconds < 0 ? 0 : static_cast<time_t>(seconds);
    // The ticks left over after the whole seconds become nanoseconds. For example, 1234567 ticks
    // make tv_nsec 123456700.
    host.tv_nsec = seconds < 0 ? 0 : static_cast<long>(Ticks(time) % kTicksPerSecond * 100);
    return host;
}

} // namespace

BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                        LPFILETIME lpLastWriteTime)
{
    // The lock is held for the whole call, so the handle can't be closed between the lookup and
    // the query.
    std::lock_guard lock(FilesMutex());
    const auto file = platform::FileHandles().Find(hFile);
    if (file == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    platform::HostEntry entry;
    // The error comes from the host's errno, read right after the failed query.
    if (!platform::QueryOpenFile(file->fd, entry)) {
        SetLastError(platform::ErrorFromErrno(errno));
        return FALSE;
    }
    // Each output is optional: a null pointer skips only that time.
    if (lpCreationTime != nullptr)
        *lpCreationTime = entry.creationTime;
    if (lpLastAccessTime != nullptr)
        *lpLastAccessTime = entry.lastAccessTime;
    if (lpLastWriteTime != nullptr)
        *lpLastWriteTime = entry.lastWriteTime;
    return TRUE;
}

BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime, const FILETIME* lpLastAccessTime,
                        const FILETIME* lpLastWriteTime)
{
    std::lock_guard lock(FilesMutex());
    const auto file = platform::FileHandles().Find(hFile);
    if (file == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Setting times needs a handle opened with write access, even when all three pointers are
    // null.
    if ((file->access & platform::kAccessWrite) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The host keeps no creation time that can be set: it is taken and not kept, as some file systems do.
    (void)lpCreationTime;
    // UTIME_OMIT leaves a time as it is on the host. A null pointer keeps its time; slot 0 is the
    // access time and slot 1 the write time.
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (lpLastAccessTime != nullptr)
        times[0] = HostTime(*lpLastAccessTime);
    if (lpLastWriteTime != nullptr)
        times[1] = HostTime(*lpLastWriteTime);
    if (futimens(file->fd, times) != 0) {
        SetLastError(platform::ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime)
{
    // The null checks come before ShiftByBias, so it never dereferences a null pointer.
    if (lpFileTime == nullptr || lpLocalFileTime == nullptr || !ShiftByBias(*lpFileTime, true, *lpLocalFileTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime)
{
    if (lpLocalFileTime == nullptr || lpFileTime == nullptr || !ShiftByBias(*lpLocalFileTime, false, *lpFileTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime)
{
    // A time with the top bit set fails before any date arithmetic.
    if (lpFileTime == nullptr || lpSystemTime == nullptr || Ticks(*lpFileTime) > kLargestFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const uint64_t ticks = Ticks(*lpFileTime);
    // The day number is added to 1601-01-01, and chrono turns it into a year, month and day with
    // leap years counted.
    const std::chrono::sys_days day = kFileTimeEpoch + std::chrono::days(ticks / kTicksPerDay);
    const std::chrono::year_month_day date(day);
    // The ticks within the day, which give the hour, minute, second and millisecond. For example,
    // 3661 seconds and 50,000 ticks give 01:01:01.005.
    const uint64_t inDay = ticks % kTicksPerDay;
    const uint64_t seconds = inDay / kTicksPerSecond;
    SYSTEMTIME time = {};
    time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    // The weekday comes from the same day, so the caller's day of week always agrees with the
    // date.
    time.wDayOfWeek = static_cast<WORD>(std::chrono::weekday(day).c_encoding());   // 0 = Sunday
    time.wHour = static_cast<WORD>(seconds / 3600);
    time.wMinute = static_cast<WORD>(seconds / 60 % 60);
    time.wSecond = static_cast<WORD>(seconds % 60);
    time.wMilliseconds = static_cast<WORD>(inDay % kTicksPerSecond / kTicksPerMillisecond);
    *lpSystemTime = time;
    return TRUE;
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime)
{
    if (lpSystemTime == nullptr || lpFileTime == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SYSTEMTIME& time = *lpSystemTime;
    // The date is built before it is checked, so date.ok() can reject a date such as February 30
    // or February 29 in a year that isn't a leap year.
    const std::chrono::year_month_day date{std::chrono::year{time.wYear}, std::chrono::month{time.wMonth},
                                           std::chrono::day{time.wDay}};
    // The day of the week is ignored, as on Windows; everything else must name a real moment.
    if (time.wYear < 1601 || time.wYear > 30827 || !date.ok() || time.wHour > 23 || time.wMinute > 59
        || time.wSecond > 59 || time.wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The day count since 1601 is never negative here, because years before 1601 were rejected.
    // 1970-01-01 gives 134774.
    const auto days = static_cast<uint64_t>((std::chrono::sys_days(date) - kFileTimeEpoch).count());
    const uint64_t seconds = (time.wHour * 60ULL + time.wMinute) * 60 + time.wSecond;
    // The day, second and millisecond ticks are added. Midnight on 1970-01-01 comes to
    // 116444736000000000.
    const uint64_t ticks = days * kTicksPerDay + seconds * kTicksPerSecond + time.wMilliseconds * kTicksPerMillisecond;
    // Days late in year 30827 can still go past kLargestFileTime, so the sum is checked again.
    if (ticks > kLargestFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpFileTime = FromTicks(ticks);
    return TRUE;
}
