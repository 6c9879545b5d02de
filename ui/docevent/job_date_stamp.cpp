// job_date_stamp.cpp - the next occurrence of a time of day, and the escapes that hand it to the graphics module.
#include "ui/docevent/job_date_stamp.h"
#include "ui/docevent/private_escape.h"

namespace {

constexpr WORD kHoursPerDay = 24;
constexpr WORD kMinutesPerHour = 60;
constexpr WORD kMonthsPerYear = 12;

WORD DaysInMonth(WORD year, WORD month)
{
    switch (month) {
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

bool IsTimeOfDay(WORD hour, WORD minute)
{
    return hour < kHoursPerDay && minute < kMinutesPerHour;
}

BOOL SendStamp(HDC hdc, ULONG iEsc, WORD hour, WORD minute)
{
    if (!IsTimeOfDay(hour, minute))
        return TRUE;
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    const DATE_STAMP stamp = NextTimeOccurrence(hour, minute, now);
    return SendPrivateEscape(hdc, iEsc, sizeof stamp, &stamp, 0, nullptr);
}

} // namespace

BOOL IsLeapYear(WORD year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? TRUE : FALSE;
}

DATE_STAMP NextTimeOccurrence(WORD hour, WORD minute, const SYSTEMTIME& now)
{
    DATE_STAMP stamp = {now.wYear, now.wMonth, now.wDay, hour, minute};
    const bool stillToCome = now.wHour < hour || (now.wHour == hour && now.wMinute <= minute);
    if (stillToCome)
        return stamp;
    if (stamp.wDay < DaysInMonth(stamp.wYear, stamp.wMonth)) {
        ++stamp.wDay;
        return stamp;
    }
    stamp.wDay = 1;
    if (stamp.wMonth < kMonthsPerYear) {
        ++stamp.wMonth;
        return stamp;
    }
    stamp.wMonth = 1;
    ++stamp.wYear;
    return stamp;
}

BOOL IsEmptyDateStamp(const DATE_STAMP& stamp)
{
    return stamp.wYear == 0 && stamp.wMonth == 0 && stamp.wDay == 0 && stamp.wHour == 0 && stamp.wMinute == 0;
}

BOOL SendJobDateStamp2(HDC hdc, WORD hour, WORD minute)
{
    return SendStamp(hdc, ESC_SET_DATE_STAMP2, hour, minute);
}

BOOL SendJobDateStamp(HDC hdc, WORD hour, WORD minute)
{
    return SendStamp(hdc, ESC_SET_DATE_STAMP, hour, minute);
}
