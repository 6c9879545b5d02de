// fax_destinations.cpp - a fax job's destinations from its phone book.
#include "ui/docevent/fax_destinations.h"

#include <cstring>

void BuildDestinationList(const BYTE* pPhoneBook, FAX_DESTINATION_LIST* pList)
{
    std::memset(pList, 0, sizeof *pList);
    DWORD count = 0;
    std::memcpy(&count, pPhoneBook, sizeof count);
    if (count > kPhoneBookRows)
        count = kPhoneBookRows;
    pList->dwCount = count;
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* pRow = pPhoneBook + sizeof count + i * kPhoneBookRowBytes;
        FAX_DESTINATION destination = {};
        for (DWORD t = 0; t < kPhoneBookTexts; ++t)
            PhoneBookTextToWide(&destination.szText[t], pRow + t * kPhoneBookTextBytes);
        std::memcpy(destination.switches, pRow + kPhoneBookSwitchesAt, sizeof destination.switches);
        std::memcpy(&pList->rows[i], &destination, sizeof destination);
    }
}
