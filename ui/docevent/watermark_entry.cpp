// watermark_entry.cpp - the print copy of a watermark and the bounds of a stored entry.
#include "ui/docevent/watermark_entry.h"

#include "settings/store/list_schema.h"

#include <algorithm>
#include <cstring>

void CopyWatermarkFields(const WATERMARK_ENTRY* pEntry, WATERMARK_COPY* pCopy)
{
    if (pEntry == nullptr || pCopy == nullptr)
        return;
    WATERMARK_ENTRY entry;
    std::memcpy(&entry, pEntry, sizeof entry);
    WATERMARK_COPY copy = {};
    // The fields hold one unit more than the copy keeps: a field filled to its end loses its last unit.
    std::memcpy(copy.Text, entry.Text, kWatermarkTextChars * sizeof(WCHAR));
    std::memcpy(copy.Face, entry.Face, kWatermarkTextChars * sizeof(WCHAR));
    copy.Style = entry.Style;
    copy.Size = std::min(entry.Size, kWatermarkMaxSize);
    copy.Angle = std::clamp(entry.Angle, kWatermarkMinAngle, kWatermarkMaxAngle);
    copy.Density = static_cast<BYTE>(std::min(entry.Density, kWatermarkMaxDensity));
    copy.CenterX = entry.CenterX;
    copy.CenterY = entry.CenterY;
    *pCopy = copy;
}

UINT UsableWatermarkCount(const WATERMARK_LIST* pList)
{
    if (pList == nullptr || pList->lpEntries == nullptr)
        return 0;
    const SHORT stored = pList->WMarkListNum;
    return std::clamp<LONG>(stored, 1, static_cast<LONG>(kWatermarkCapacity));
}

BOOL GetWatermarkEntry(const PRIVATE_DEVMODE* pdmPrivate, WATERMARK_COPY* pCopy)
{
    return GetWatermarkEntryImpl(pdmPrivate, pCopy);
}

BOOL GetWatermarkEntryImpl(const PRIVATE_DEVMODE* pdmPrivate, WATERMARK_COPY* pCopy)
{
    if (pdmPrivate == nullptr || pCopy == nullptr)
        return FALSE;
    const BYTE index = pdmPrivate->WatermarkIndex;
    if (index == 0)
        return FALSE;
    // The name may fill its field without a NUL.
    DEVMODEW publicCopy;
    std::memcpy(&publicCopy, &pdmPrivate->dmPublicCopy, sizeof publicCopy);
    WCHAR printerName[CCHDEVICENAME + 1] = {};
    std::memcpy(printerName, publicCopy.dmDeviceName, sizeof publicCopy.dmDeviceName);

    WATERMARK_LIST* pList = NewWatermarkList();
    LIST_SCHEMA_SET schemas = {};
    BOOL copied = FALSE;
    if (pList != nullptr && LoadListSchemas(&schemas) && LoadWatermarkList(pList, &schemas, printerName)) {
        // The stored count says which entries are the user's: one beyond it is a stale key of a longer list.
        const SHORT count = pList->WMarkListNum;
        if (index < count && index < kWatermarkCapacity) {
            CopyWatermarkFields(pList->lpEntries + index, pCopy);
            copied = TRUE;
        }
    }
    FreeListSchemas(&schemas);
    FreeWatermarkList(&pList);
    return copied;
}
