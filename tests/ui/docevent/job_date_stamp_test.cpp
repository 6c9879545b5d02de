// job_date_stamp_test.cpp - the next occurrence of a time of day, across day, month and year ends.
#include "ui/docevent/job_date_stamp.h"

#include <gtest/gtest.h>

namespace {

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute)
{
    SYSTEMTIME now = {};
    now.wYear = year;
    now.wMonth = month;
    now.wDay = day;
    now.wHour = hour;
    now.wMinute = minute;
    now.wSecond = 59;
    return now;
}

TEST(NextTimeOccurrence, IsTodayUntilTheMinuteHasPassedThenTheNextDayAcrossMonthAndYearEnds)
{
    struct Case { SYSTEMTIME now; WORD hour, minute; DATE_STAMP expected; };
    const Case cases[] = {
        {At(2024, 5, 10,  9,  0), 10, 30, {2024, 5, 10, 10, 30}},   // later today
        {At(2024, 5, 10, 10, 30), 10, 30, {2024, 5, 10, 10, 30}},   // the minute itself has not passed
        {At(2024, 5, 10, 10, 31), 10, 30, {2024, 5, 11, 10, 30}},
        {At(2024, 5, 10, 11,  0), 10, 59, {2024, 5, 11, 10, 59}},   // a later hour, whatever its minute
        {At(2024, 5, 10, 23, 59),  0, 10, {2024, 5, 11,  0, 10}},
        {At(2024, 5, 10, 23, 59), 23, 59, {2024, 5, 10, 23, 59}},
        {At(2024, 4, 30, 12,  0),  8,  0, {2024, 5,  1,  8,  0}},   // a 30-day month
        {At(2024, 5, 30, 12,  0),  8,  0, {2024, 5, 31,  8,  0}},   // a 31-day month goes on
        {At(2024, 5, 31, 12,  0),  8,  0, {2024, 6,  1,  8,  0}},
        {At(2024, 12, 31, 23, 0),  1,  0, {2025, 1,  1,  1,  0}},
        {At(2023, 2, 28, 12,  0),  8,  0, {2023, 3,  1,  8,  0}},
        {At(2024, 2, 28, 12,  0),  8,  0, {2024, 2, 29,  8,  0}},   // leap year
        {At(2024, 2, 29, 12,  0),  8,  0, {2024, 3,  1,  8,  0}},
        {At(2000, 2, 28, 12,  0),  8,  0, {2000, 2, 29,  8,  0}},   // divisible by 400
        {At(1900, 2, 28, 12,  0),  8,  0, {1900, 3,  1,  8,  0}},   // by 100 only
        {At(2100, 2, 28, 12,  0),  8,  0, {2100, 3,  1,  8,  0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const DATE_STAMP stamp = NextTimeOccurrence(c.hour, c.minute, c.now);
        EXPECT_EQ(stamp.wYear, c.expected.wYear);
        EXPECT_EQ(stamp.wMonth, c.expected.wMonth);
        EXPECT_EQ(stamp.wDay, c.expected.wDay);
        EXPECT_EQ(stamp.wHour, c.expected.wHour);
        EXPECT_EQ(stamp.wMinute, c.expected.wMinute);
    }
}

} // namespace
