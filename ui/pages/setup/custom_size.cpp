// custom_size.cpp - the services of the user-defined paper sizes: typed sizes, checks, names, rights and the
// fit to the paper source.
#include "ui/pages/setup/custom_size.h"

#include "settings/paper/custom_size_entry.h"
#include "settings/paper/custom_size_limits.h"
#include "settings/paper/custom_size_units.h"
#include "settings/paper/paper_ids.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/custom_size_state.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/message_text.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/pages/common/edit_keys.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// A typed size that has not ended within this many characters is not a size.
constexpr std::size_t kParseLimit = 32;
// Digits of a fraction that count; the fraction is read in hundred-thousandths.
constexpr std::size_t kFractionDigits = 5;
// What the key filter reads of an edit's text, and how far the decimal rule counts.
constexpr std::size_t kKeyFilterChars = 29;
constexpr std::size_t kDecimalRuleChars = 10;
// Digits an inch size keeps after its '.'.
constexpr UINT kDecimalPlaces = 3;
// A source's name in the warning: at most 31 characters.
constexpr UINT kSourceNameChars = 32;
// Characters of a size's name with its terminator.
constexpr UINT kNameChars = std::size(CUSTOM_SIZE_ENTRY{}.name);
// The warning's text starts in a block of this many characters and grows when it needs more.
constexpr UINT kWarningChars = 512;
// What wsprintfW writes at most, with the terminator: a range's format comes from the resource library.
constexpr UINT kFormatChars = 1025;

// The letters of the unit words "mm" and "inch" that end a size's text.
static bool IsUnitLetter(WCHAR c)
{
    return std::u16string_view(u"inchm").find(c) != std::u16string_view::npos;
}

static ULONGLONG Saturate(ULONGLONG value)
{
    return std::min<ULONGLONG>(value, 0xFFFFFFFFull);
}

DWORD ParseDecimalThousandths(LPCWSTR pszText)
{
    const std::size_t length = BoundedTextLength(pszText, kParseLimit);
    if (length == kParseLimit)
        return 0;
    const std::u16string_view text(pszText != nullptr ? pszText : u"", length);
    const std::size_t dot = std::min(text.find(u'.'), length);

    std::size_t i = 0;
    while (i < dot && !IsDigit(text[i]))
        ++i;
    ULONGLONG whole = 0;
    for (; i < dot && IsDigit(text[i]); ++i)
        whole = Saturate(whole * 10 + (text[i] - u'0'));

    // The fraction in hundred-thousandths, then rounded half up to thousandths: "3456" is 34560, which gives 346.
    ULONGLONG fraction = 0;
    std::size_t digits = 0;
    for (i = dot + 1; i < length && digits < kFractionDigits && IsDigit(text[i]); ++i, ++digits)
        fraction = fraction * 10 + (text[i] - u'0');
    for (; digits < kFractionDigits; ++digits)
        fraction *= 10;
    return static_cast<DWORD>(Saturate(whole * 1000 + (fraction + 50) / 100));
}

BOOL IsDecimalKeyAllowed(LPCWSTR pszText, UINT caret)
{
    const std::u16string_view text(pszText != nullptr ? pszText : u"",
                                   BoundedTextLength(pszText, kDecimalRuleChars));
    const std::size_t dot = text.find(u'.');
    if (dot == std::u16string_view::npos || caret <= dot)
        return TRUE;
    const auto decimals = std::count_if(text.begin() + dot + 1, text.end(), IsDigit);
    return decimals < static_cast<std::ptrdiff_t>(kDecimalPlaces);
}

BOOL IsSizeKeyAllowed(WORD unit, LPCWSTR pszText, UINT selStart, UINT selEnd, WCHAR key)
{
    if (IsEditCommandKey(key))
        return TRUE;
    const std::u16string_view text(pszText != nullptr ? pszText : u"", BoundedTextLength(pszText, kKeyFilterChars));
    // A selection beyond what was read stands at its end.
    const std::size_t start = std::min<std::size_t>(selStart, text.size());
    const std::size_t end = std::clamp<std::size_t>(selEnd, start, text.size());
    const bool printable = key >= 0x20;

    if (printable && text.size() > GetSizeEditLimit(unit) && start == end)
        return FALSE;
    if (key == u'0' && start == 1 && text[0] == u'0')
        return FALSE;
    if (start == 0 && (key == u'0' || key == u'.'))
        return FALSE;
    // The unit word stays whole: nothing is typed or rubbed out right after one of its letters.
    if (start > 0 && IsUnitLetter(text[start - 1]))
        return FALSE;
    if (!printable)
        return TRUE;
    if (unit == kCustomSizeUnitMm)
        return IsDigit(key);
    if (key < u'.' || key == u'/' || key > u'9')
        return FALSE;
    if (key == u'.') {
        // A '.' inside the selection is replaced, so it is no second one.
        const bool before = text.substr(0, start).find(u'.') != std::u16string_view::npos;
        const bool after = text.substr(end).find(u'.') != std::u16string_view::npos;
        return !before && !after;
    }
    return IsDecimalKeyAllowed(pszText, static_cast<UINT>(start));
}

BOOL FitTypedSize(WORD unit, DWORD thousandths, WORD wMaximum, WORD* pwValue)
{
    if (pwValue == nullptr)
        return FALSE;
    const DWORD value = unit == kCustomSizeUnitMm ? thousandths / 1000 : thousandths;
    if (value > wMaximum) {
        *pwValue = wMaximum;
        return TRUE;
    }
    *pwValue = static_cast<WORD>(value);
    return FALSE;
}

UINT GetSizeRangeMessage(HWND hDlg, UI_STATE* pState)
{
    WORD trays = 0;
    const BOOL fits = pState != nullptr && SelectFirstAvailableTray(hDlg, pState, &trays);
    return fits && trays >= 2 ? kIdsCustomSizeOutsideTray : kIdsCustomSizeOutsideRange;
}

UINT CheckCustomSizeName(const UI_STATE* pState, UINT index)
{
    WCHAR name[kNameChars] = {};
    if (GetCustomSizeName(pState, index, name) <= 1)
        return kIdsCustomSizeNameEmpty;
    for (UINT other = 0; other < kCustomSizeCount; ++other) {
        WCHAR otherName[kNameChars] = {};
        if (other != index && GetCustomSizeName(pState, other, otherName) != 0
            && std::u16string_view(otherName) == name)
            return kIdsCustomSizeNameTaken;
    }
    return 0;
}

BOOL FormatCustomSizeName(const UI_STATE* pState, UINT number, LPWSTR pszOut, UINT cchOut, UINT mode)
{
    if (number < 1 || number > kCustomSizeCount || pszOut == nullptr || cchOut == 0)
        return FALSE;
    if (mode == kCustomNameNothing)
        return TRUE;
    if (mode != kCustomNameOnly && mode != kCustomNameWithSize)
        return FALSE;
    if (mode == kCustomNameWithSize && cchOut < kCustomNameWithSizeChars)
        return FALSE;
    const UINT index = number - 1;
    WCHAR name[kNameChars] = {};
    if (GetCustomSizeName(pState, index, name) == 0)
        return FALSE;
    if (mode == kCustomNameOnly) {
        CopyTextCut(pszOut, cchOut, name);
        return TRUE;
    }
    const WORD unit = GetCustomSizeUnit(pState, index);
    const auto width = static_cast<DWORD>(GetCustomSizeValue(pState, index, kCustomSizeWidthKey, nullptr));
    const auto length = static_cast<DWORD>(GetCustomSizeValue(pState, index, kCustomSizeLengthKey, nullptr));
    WCHAR text[kCustomNameWithSizeChars + 8];   // the longest, 16 + 37 characters, with room to spare
    if (unit == kCustomSizeUnitMm)
        wsprintfW(text, u"%s(%ld x %ldmm)", name, static_cast<LONG>(ConvertThousandthInchToMm(unit, width)),
                  static_cast<LONG>(ConvertThousandthInchToMm(unit, length)));
    else
        wsprintfW(text, u"%s(%ld.%03ld x %ld.%03ldinch)", name, static_cast<LONG>(width / 1000),
                  static_cast<LONG>(width % 1000), static_cast<LONG>(length / 1000), static_cast<LONG>(length % 1000));
    CopyTextCut(pszOut, cchOut, text);
    return TRUE;
}

BOOL CanWritePrinterData(HANDLE hPrinter)
{
    if (hPrinter == nullptr)
        return FALSE;
    WCHAR valueName[] = u"DUMMY";
    DWORD zero = 0;
    if (SetPrinterDataW(hPrinter, valueName, REG_DWORD, reinterpret_cast<LPBYTE>(&zero), sizeof zero)
        != ERROR_SUCCESS)
        return FALSE;
    DeletePrinterDataW(hPrinter, valueName);
    return TRUE;
}

BOOL CanChangeCustomSizes(const UI_STATE* pState)
{
    return pState != nullptr && pState->HostFlag == 0 && CanWritePrinterData(pState->hPrinter);
}

// One dimension as the warning shows it: " 210 mm" from 1/100 mm, " 8.267 inch " from thousandths.
static void FormatDimension(WORD unit, DWORD value, WCHAR (&out)[32])
{
    if (unit == kCustomSizeUnitMm)
        wsprintfW(out, u" %ld mm", static_cast<LONG>(value / 100));
    else
        wsprintfW(out, u" %ld.%03ld inch ", static_cast<LONG>(value / 1000), static_cast<LONG>(value % 1000));
}

static void FormatRange(WORD unit, LONG minimum, LONG maximum, WCHAR (&out)[kFormatChars])
{
    if (unit == kCustomSizeUnitMm)
        wsprintfW(out, GetResString(kIdsMillimetreRange), minimum / 100, maximum / 100);
    else
        wsprintfW(out, GetResString(kIdsInchRange), minimum / 1000, minimum % 1000, maximum / 1000, maximum % 1000);
}

BOOL WarnCustomSizeOutOfRange(HWND hDlg, const UI_STATE* pState)
{
    if (pState == nullptr)
        return FALSE;
    const CustomSizeFit fit = MeasureEffectivePaper(pState);
    if (!IsOutsideSource(fit))
        return FALSE;
    const LPCWSTR paperName = GetPaperName(fit.paper);
    WCHAR sourceName[kSourceNameChars];
    CopyTextCut(sourceName, std::size(sourceName), GetResString(static_cast<UINT>(fit.pSource->nameStringId)));
    WCHAR width[32];
    WCHAR length[32];
    WCHAR widthRange[kFormatChars];
    WCHAR lengthRange[kFormatChars];
    FormatDimension(fit.unit, fit.width, width);
    FormatDimension(fit.unit, fit.length, length);
    FormatRange(fit.unit, fit.range.minWidth, fit.range.maxWidth, widthRange);
    FormatRange(fit.unit, fit.range.minLength, fit.range.maxLength, lengthRange);

    MessageText text(kWarningChars);
    text.AppendFormat(GetResString(kIdsCustomSizeOutsideSource), paperName != nullptr ? paperName : u"", sourceName,
                      width, length, widthRange, lengthRange);
    if (!text)
        return FALSE;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxW(hDlg, text.get(), GetResString(kIdsCustomSizeSourceCaption), MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}
