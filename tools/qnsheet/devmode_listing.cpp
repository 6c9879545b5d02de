// devmode_listing.cpp - the driver's part of a devmode, parameter by parameter, read as the driver reads it.
#include "devmode_listing.h"

#include "host/text.h"
#include "settings/devmode/devmode_identity.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/pagelist/page_slots.h"
#include "settings/paper/feature_query.h"
#include "settings/params/param_binding.h"
#include "settings/params/param_binding_table.h"
#include "settings/params/settings_key_table.h"
#include "settings/params/uiparam_table.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// The parameters no saved-settings key names, by the driver's names for their fields. Parameters of a feature
// not named here are called by their feature ("feature1000").
struct UNKEYED_NAME {
    WORD        wParamId;   // 0 ends the table
    const char* pszName;
};
constexpr UNKEYED_NAME kUnkeyedNames[] = {
    {  53, "FaxTimedSend"             },
    { 142, "lpUDPaperType2"           },
    { 148, "TimerHour"                },
    { 149, "TimerMinute"              },
    { 155, "UDPaperWidth2"            },
    { 156, "UDPaperLength2"           },
    { 210, "OutputBoxName"            },
    { 211, "ScrambledPassword"        },
    { 213, "printerWideText"          },
    { 221, "UserId"                   },
    { 222, "BoxNumber"                },
    { 224, "JobId"                    },
    { 225, "LogonUserNameSum"         },
    { 226, "LogonUserNameSumSaved"    },
    { 227, "LogonUserNameLength"      },
    { 228, "LogonUserNameLengthSaved" },
    { 229, "LogonUserName"            },
    { 231, "ManualMediaType"          },
    { 232, "zoomFitFlag"              },
    { 233, "byFinishingOrder"         },
    { 235, "pdlTypeAsBuilt"           },
    { 239, "lpCopierHardDiskCopy"     },
    {   0, nullptr                    },
};
constexpr WORD kScrambledPasswordParam = 211;
constexpr WORD kPageListsParam = 223;

std::string ParamName(const UIPARAM_ROW& row)
{
    for (const SETTINGS_KEY_ROW* key = GetSettingsKeyRows(); row.wKeyId != 0 && key->wKeyId != 0; ++key)
        if (key->wKeyId == row.wKeyId && key->szKey[0] != u'\0') {
            WCHAR name[std::size(key->szKey) + 1] = {};
            std::memcpy(name, key->szKey, sizeof key->szKey);
            return host::ToUtf8(name);
        }
    for (const UNKEYED_NAME* name = kUnkeyedNames; name->wParamId != 0; ++name)
        if (name->wParamId == row.wParamId)
            return name->pszName;
    return row.wFeature != kNoFeature ? "feature" + std::to_string(row.wFeature)
                                      : "parameter" + std::to_string(row.wParamId);
}

// The name of the option of that value in a list with names; empty when it has none.
std::string OptionName(const RES_MODULE_CELL* cell, WORD feature, WORD value)
{
    const LONG count = QueryFeature(cell, feature, FeatureQuery::OptionCount, nullptr, 0, 0);
    for (LONG i = 0; i < count; ++i) {
        if (static_cast<WORD>(QueryFeature(cell, feature, FeatureQuery::OptionValue, nullptr, static_cast<WORD>(i),
                                           0)) != value)
            continue;
        WCHAR name[128] = {};
        QueryFeature(cell, feature, FeatureQuery::OptionName, name, static_cast<WORD>(i), std::size(name));
        return host::ToUtf8(name);
    }
    return {};
}

// A text field, up to its terminator or its end.
std::string FieldText(const BYTE* field, DWORD cb)
{
    std::u16string text(cb / sizeof(WCHAR), u'\0');
    std::memcpy(text.data(), field, text.size() * sizeof(WCHAR));
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return "\"" + host::ToUtf8(text) + "\"";
}

// The scrambled password as the devmode holds it, in hexadecimal units: it is never shown in clear.
std::string ScrambledUnits(const BYTE* field, DWORD cb)
{
    std::string text;
    for (DWORD i = 0; i + 1 < cb; i += 2) {
        WCHAR unit = 0;
        std::memcpy(&unit, field + i, sizeof unit);
        if (unit == 0)
            break;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%s%04X", text.empty() ? "" : " ", static_cast<unsigned>(unit));
        text += hex;
    }
    return text.empty() ? "(none)" : text;
}

// A little-endian number of 1, 2 or 4 bytes; wider fields in hexadecimal bytes.
std::string FieldNumber(const BYTE* field, DWORD cb)
{
    if (cb == 1 || cb == 2 || cb == 4) {
        DWORD value = 0;
        std::memcpy(&value, field, cb);
        return std::to_string(value);
    }
    std::string text;
    for (DWORD i = 0; i < cb; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", field[i]);
        text += hex;
    }
    return text;
}

// Each page list that holds pages, "pagenumStr 2 = 2,5" (slot 2: the chapters), or one line saying none does.
void WritePageLists(std::ostream& out, const std::string& name, const DEVMODE_ENV_EXTRA& env)
{
    const PAGE_SLOT_RECORD* slots = GetPageSlotRecord(&env);
    bool any = false;
    for (BYTE slot = 1; slot <= kPageSlotCount; ++slot) {
        BYTE count = 0;
        WORD pages[kPageSlotCapacity] = {};
        if (!GetPageSlot(slots, slot, &count, pages) || count == 0)
            continue;
        WCHAR text[kPageSlotCapacity * 12] = {};
        PageNumbersToText(pages, count, text, std::size(text));
        out << name << " " << unsigned{slot} << " = " << host::ToUtf8(text) << "\n";
        any = true;
    }
    if (!any)
        out << name << " = (none)\n";
}

} // namespace

void WriteDriverFields(std::ostream& out, const DEVMODEW* dm)
{
    if (dm == nullptr || !IsOwnDevmode(dm))
        return;
    // The binder reads a copy: reading a retired layout or cover byte rewrites it.
    DRIVER_DEVMODE copy;
    std::memcpy(&copy, dm, sizeof copy);
    RES_MODULE_CELL* cell = OpenResModule();
    for (const UIPARAM_ROW* row = GetUiParamRows(); row->wParamId != 0; ++row) {
        const PARAM_BINDING_ROW* binding = FindParamBinding(row->wParamId);
        // Only the driver's own part: the public fields are listed by their own names.
        if (row->pfnBind == nullptr || binding == nullptr || binding->wDevmodeSize == 0 ||
            binding->wDevmodeOffset < sizeof(DEVMODEW))
            continue;
        const std::string name = ParamName(*row);
        WORD current = 0;
        void* field = nullptr;
        DWORD cbField = 0;
        PARAM_BIND_REQUEST request = {};
        request.wParamId = row->wParamId;
        request.pDevmode = &copy;
        request.pDevmodeField = &copy;
        request.pwCurrent = &current;
        request.ppDevmodeField = &field;
        request.pcbDevmodeField = &cbField;
        if (row->pfnBind(&request) == 0)
            continue;
        if (IsFeatureBackedKind(row->dwKind)) {
            const std::string option = (row->dwKind & PK_NAMED_LIST) != 0 && cell != nullptr
                                           ? OptionName(cell, row->wFeature, current)
                                           : std::string();
            // A range that reaches below zero (the density, the image shift) keeps its value as a signed word.
            const bool signedRange = (row->dwKind & PK_RANGE) != 0 && cell != nullptr &&
                                     QueryFeature(cell, row->wFeature, FeatureQuery::Minimum, nullptr, 0, 0) < 0;
            const long value = signedRange ? long{static_cast<SHORT>(current)} : long{current};
            out << name << " = " << value << (option.empty() ? "" : " (" + option + ")") << "\n";
            continue;
        }
        if (field == nullptr)
            continue;
        const auto* bytes = static_cast<const BYTE*>(field);
        if (row->wParamId == kPageListsParam) {
            WritePageLists(out, name, copy.dmPrivate.env);
        } else if (row->wParamId == kScrambledPasswordParam) {
            out << name << " = " << ScrambledUnits(bytes, cbField) << "\n";
        } else if ((row->dwKind & (PK_TEXT | PK_LONG_TEXT)) != 0) {
            out << name << " = " << FieldText(bytes, cbField) << "\n";
        } else {
            out << name << " = " << FieldNumber(bytes, cbField) << "\n";
        }
    }
    CloseResModule(cell);
}
