// setting_text.cpp - settings by label, value and option name.
#include "setting_text.h"

#include "host/text.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"

#include <cstring>

std::string Label(WORD control)
{
    const LPCWSTR label = GetItemLabel(control);
    return label != nullptr && label[0] != 0 ? host::ToUtf8(label) : std::string("control");
}

bool SettingRange(WORD control, SHORT* pMinimum, SHORT* pMaximum)
{
    const LONG kind = GetItemKind(control);
    const void* field = GetItemValuePtr(control);
    if ((kind != kItemNumber && kind != kItemTrackbar) || field == nullptr)
        return false;
    VALUE_RECORD record;
    std::memcpy(&record, field, sizeof record);
    *pMinimum = static_cast<SHORT>(record.wMinimum);
    *pMaximum = static_cast<SHORT>(record.wMaximum);
    return true;
}

std::string OutOfRangeText(WORD control, WORD value, SHORT minimum, SHORT maximum)
{
    const SHORT signedValue = static_cast<SHORT>(value);
    if (signedValue >= minimum && signedValue <= maximum)
        return {};
    return std::to_string(control) + " " + Label(control) + " takes " + std::to_string(minimum) + " to " +
           std::to_string(maximum);
}

std::string ValueText(WORD control, WORD value)
{
    const LONG kind = GetItemKind(control);
    if (kind == kItemList || kind == kItemRadio) {
        const LPCWSTR name = GetOptionValueName(control, value);
        if (name != nullptr && name[0] != 0)
            return host::ToUtf8(name) + " (" + std::to_string(value) + ")";
    }
    SHORT minimum = 0;
    SHORT maximum = 0;
    if (SettingRange(control, &minimum, &maximum) && minimum < 0)
        return std::to_string(static_cast<SHORT>(value));
    return std::to_string(value);
}

std::map<WORD, WORD> Values()
{
    std::map<WORD, WORD> values;
    const UI_ITEM* rows = GetUiItemRows();
    for (WORD i = 0; i < GetUiTableCounts().wItems; ++i)
        if (ItemCarriesValue(rows[i].wKind))
            values[rows[i].wControl] = GetItemValue(rows[i].wControl);
    return values;
}
