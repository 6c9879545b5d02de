#pragma once
// job_date_stamp.h - the date stamp of a held or timed job: the next date and time at which a given hour and
// minute of the day come round, as the graphics module keeps it (five u16: year, month, day, hour, minute).

#include "settings/base/private_escape_codes.h"
#include "win/windows.h"

#pragma pack(push, 1)
struct DATE_STAMP {                          // 10 bytes
    WORD wYear;                              // 0
    WORD wMonth;                             // 2      1-12
    WORD wDay;                               // 4
    WORD wHour;                              // 6
    WORD wMinute;                            // 8
};
#pragma pack(pop)
static_assert(sizeof(DATE_STAMP) == kEscDateStampBytes);
static_assert(offsetof(DATE_STAMP, wMonth) == 2);
static_assert(offsetof(DATE_STAMP, wDay) == 4);
static_assert(offsetof(DATE_STAMP, wHour) == 6);
static_assert(offsetof(DATE_STAMP, wMinute) == 8);

// Divisible by 4, and not by 100 unless by 400.
BOOL IsLeapYear(WORD year);

// Today's date with that hour and minute when the time of day has not passed yet (the current minute itself
// counts as not passed), else tomorrow's, across month and year ends. The hour and minute must be a time of
// day (hour below 24, minute below 60).
DATE_STAMP NextTimeOccurrence(WORD hour, WORD minute, const SYSTEMTIME& now);

// Whether the stamp holds nothing: the graphics module's stamps start all zero, and no box or cover shows one.
BOOL IsEmptyDateStamp(const DATE_STAMP& stamp);

// The next occurrence of hour:minute from the local time, sent as the timer print's stamp (SendJobDateStamp2)
// or as the fax's send time (SendJobDateStamp). An hour above 23 or a minute above 59 is no time of day: no
// stamp is sent and the answer is TRUE, so the stamp stays empty. FALSE only when the graphics module refuses
// the escape.
BOOL SendJobDateStamp2(HDC hdc, WORD hour, WORD minute);
BOOL SendJobDateStamp(HDC hdc, WORD hour, WORD minute);
