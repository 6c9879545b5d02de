// summary_generators.cpp - the summary's generators: paper sizes with their dimensions, switches with their
// details, page lists, the insert-sheet lists, the form list and the watermark, written line by line from the
// summarised state's items and stores.
#include "ui/library/summary_generators.h"

#include "settings/base/global_memory.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/paper/custom_size_entry.h"
#include "settings/paper/custom_size_units.h"
#include "settings/paper/feature_table.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/custom_size_state.h"
#include "settings/store/intersheet_bounds.h"
#include "settings/store/settings_store.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/item_queries.h"
#include "ui/library/summary_value_texts.h"
#include "ui/pages/covers/cover_insert_dialog.h"
#include "ui/pages/finishing/chapter_pages.h"

#include <cstring>

namespace {

// What a line may hold: wsprintfW writes at most 1,024 characters.
constexpr UINT kLineChars = 1025;
// Characters of a value's text, with its terminator.
constexpr UINT kValueChars = 256;
// The line that sets the lists apart from the settings above them: 67 hyphens.
constexpr WCHAR kRule[] = u"-------------------------------------------------------------------";
static_assert(sizeof kRule / sizeof(WCHAR) == 68);
constexpr WCHAR kNoText[] = u"--";

// The separator after the labels of the lines whose values line up with the others'.
constexpr WORD kLabelSeparator = 1;
constexpr WORD kFontSeparator = 6;

// The insert-sheet lists: entries a list's lines show, and the tab text's cut.
constexpr UINT kListedInsertSheets = 20;
constexpr std::size_t kTabTextShown = 19;
constexpr SHORT kPrintKindTabSheet = 3;      // printed on a tab: its binding is shown
constexpr SHORT kPrintKindChapter = 5;       // starts a chapter: no tray of its own

// The items whose values the generators read beyond their row's own.
constexpr WORD kItemOrientation = 106;
constexpr WORD kItemOriginalSize = 111;
constexpr WORD kItemOutputPaper = 114;
constexpr WORD kItemPaperType = 122;
constexpr WORD kItemSimpleFinishing = 123;
constexpr WORD kItemInterleafTray = 2024;
constexpr WORD kItemBindingPosition = 2304;
constexpr WORD kItemSameMargins = 2315;
constexpr WORD kItemFrontMargin = 2306;
constexpr WORD kItemBackMargin = 2310;
constexpr WORD kItemMarginMode = 2301;
constexpr WORD kItemFrontCover = 201;
constexpr WORD kItemFrontCoverTray = 212;
constexpr WORD kItemBackCover = 205;
constexpr WORD kItemBackCoverTray = 214;
constexpr WORD kItemCoverPaperType = 231;
constexpr WORD kItemCoverInsert = 240;
constexpr WORD kItemCoverInsertTray = 2802;
constexpr WORD kItemInsertSheets = 215;
constexpr WORD kItemNup = 302;
constexpr WORD kItemNupPages = 303;
constexpr WORD kItemNupOrder = 304;
constexpr WORD kItemNupBorder = 306;
constexpr WORD kItemDuplex = 310;
constexpr WORD kItemDuplexBinding = 311;
constexpr WORD kItemChapters = 314;
constexpr WORD kItemStaple = 319;
constexpr WORD kItemStaplePosition = 320;
constexpr WORD kItemPunch = 321;
constexpr WORD kItemPunchKind = 322;
constexpr WORD kItemImageShift = 328;
constexpr WORD kItemFormConfirm = 404;
constexpr WORD kItemFormTransparent = 405;
constexpr WORD kItemWatermark = 501;
constexpr WORD kItemFirstPageOnly = 506;
constexpr WORD kItemScreening = 603;
constexpr WORD kItemDitherPattern = 606;

// The media type of transparencies with interleaves, and the graphics mode in which printer fonts are used.
constexpr WORD kTransparencyWithInterleaves = 127;
constexpr WORD kVectorGraphics = 2;

struct VALUE_TEXT {
    WCHAR sz[kValueChars];
};

// The lines of one generator, written at the position through one scratch line from the global heap: without
// it the generator writes nothing.
class SummaryLines {
public:
    SummaryLines(WCHAR* pText, UINT position)
        : m_text(pText), m_position(position), m_line(kLineChars * sizeof(WCHAR))
    {
    }
    bool Ready() const { return m_text != nullptr && static_cast<bool>(m_line); }
    UINT Position() const { return m_position; }

    // The arguments are texts and numbers only; the formats are the generators' own.
    template <typename... Args>
    void Line(LPCWSTR pszFormat, Args... args)
    {
        WCHAR* line = m_line.as<WCHAR>();
        line[0] = u'\0';
        wsprintfW(line, pszFormat, args...);
        Text(line);
    }
    void Text(LPCWSTR pszText) { m_position = AppendSummaryText(m_text, m_position, pszText); }
    void Separator(WORD wIndex) { Text(GetSummarySeparator(wIndex)); }
    void Rule() { Line(u"\r\n%s", kRule); }
    // "\r\n  label" + separator 1 + "\tvalue": a value that lines up with those below it.
    void AlignedLine(LPCWSTR pszLead, UINT idsLabel, LPCWSTR pszValue)
    {
        Line(u"%s%s", pszLead, GetResString(idsLabel));
        Separator(kLabelSeparator);
        Line(u"\t%s", pszValue);
    }

private:
    WCHAR* m_text;
    UINT m_position;
    LockedBlock m_line;
};

// A generator of one line: the format with its values, or nothing without a state or a scratch line.
template <typename... Args>
UINT WriteOneLine(WCHAR* pText, UINT position, const UI_STATE* pState, LPCWSTR pszFormat, Args... args)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Line(pszFormat, args...);
    return out.Position();
}

LPCWSTR Res(UINT ids)
{
    return GetResString(ids);
}

VALUE_TEXT OnOff(WORD wItem)
{
    VALUE_TEXT value = {};
    GetOnOffText(wItem, value.sz, kValueChars);
    return value;
}

VALUE_TEXT Option(WORD wItem)
{
    VALUE_TEXT value = {};
    GetItemOptionText(wItem, value.sz, kValueChars);
    return value;
}

int Number(WORD wItem)
{
    SHORT value = 0;
    GetItemNumber(wItem, &value);
    return value;
}

bool IsOn(WORD wItem)
{
    return GetItemValue(wItem) == 1;
}

LPCWSTR ValueText(SummaryValueList list, LONG value)
{
    const UINT ids = FindSummaryValueText(list, value);
    return ids != 0 ? Res(ids) : kNoText;
}

LONG ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? static_cast<LONG>(pList->wCurrent) : -1;
}

// A text field of a stored list, which need not end inside its field.
template <std::size_t N>
VALUE_TEXT FieldText(const WCHAR (*field)[N])
{
    static_assert(N < kValueChars);
    WCHAR bounded[N + 1];
    ReadTextField(field, bounded);
    VALUE_TEXT value = {};
    CopyTextCut(value.sz, kValueChars, bounded);
    return value;
}

// The pages of a slot of the state's page lists, at most `most` of them, as text of `cch` characters (empty
// when they would not fit).
VALUE_TEXT PageListText(const UI_STATE* pState, BYTE slot, SHORT most, std::size_t cch)
{
    VALUE_TEXT value = {};
    BYTE count = 0;
    WORD pages[kPageSlotCapacity] = {};
    if (!GetPageSlot(&pState->pagenumStr, slot, &count, pages))
        return value;
    const SHORT shown = count < most ? static_cast<SHORT>(count) : most;
    PageNumbersToText(pages, shown, value.sz, cch < kValueChars ? cch : kValueChars);
    return value;
}

// The paper's line after its label: a custom size with its dimensions, any other paper with its size text.
UINT SummarizePaper(WCHAR* pText, UINT position, UI_STATE* pState, const ITEM_LIST* pList, UINT idsLabel,
                    WORD wItem, UINT mode)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    const auto paper = static_cast<SHORT>(ListValue(pList));
    if (pList != nullptr && IsCustomPaperId(paper)) {
        out.Line(u"\r\n%s\t", Res(idsLabel));
        return FormatCustomSizeLine(pText, pState, out.Position(), static_cast<WORD>(paper), mode);
    }
    const LPCWSTR size = pList != nullptr ? GetPaperSizeText(paper) : nullptr;
    out.Line(u"\r\n%s\t%s  %s", Res(idsLabel), Option(wItem).sz, size != nullptr ? size : u"");
    return out.Position();
}

// A switch of the finishing tab, and its option on the same line while it is on.
UINT SummarizeSwitchWithOption(WCHAR* pText, UINT position, UI_STATE* pState, UINT idsLabel, WORD wSwitch,
                               WORD wOption)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.AlignedLine(u"\r\n  ", idsLabel, OnOff(wSwitch).sz);
    if (IsOn(wSwitch))
        out.Line(u"\t%s", Option(wOption).sz);
    return out.Position();
}

// A cover's line: its switch and, while it is on, its kind and its tray.
UINT SummarizeCover(WCHAR* pText, UINT position, UI_STATE* pState, LPCWSTR pszLead, UINT idsLabel, WORD wSwitch,
                    const ITEM_LIST* pKind, WORD wTray)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.AlignedLine(pszLead, idsLabel, OnOff(wSwitch).sz);
    if (IsOn(wSwitch)) {
        out.Line(u"\t%s", ValueText(SummaryValueList::CoverKind, ListValue(pKind)));
        out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryPaperTray), Option(wTray).sz);
    }
    return out.Position();
}

// The state's ten named insert lists; null while the lists are no function of this build or the store lacks
// them.
const INTERSHEET_LIST* InsertListsOf(const UI_STATE* pState)
{
    if (pState == nullptr || IsFeatureIdEnabled(SwitchableFeature::InsertSheets) == 0 || pState->pStore == nullptr)
        return nullptr;
    const INTERSHEET_GROUP* pGroup = pState->pStore->lpInterSheet;
    return pGroup != nullptr ? pGroup->lpLists : nullptr;
}

// Named insert list 1..10, copied out; FALSE for another number or without the lists.
bool GetInsertList(const UI_STATE* pState, UINT list, INTERSHEET_LIST* pOut)
{
    const INTERSHEET_LIST* pLists = InsertListsOf(pState);
    if (pLists == nullptr || list < 1 || list > kInterSheetListCount)
        return false;
    std::memcpy(pOut, pLists + (list - 1), sizeof *pOut);
    return true;
}

void WriteInsertSheet(SummaryLines& out, const INTERSHEET_ENTRY& entry, int tabsPerSet)
{
    out.AlignedLine(u"\r\n  ", kIdsInsertPageNumbers, FieldText(&entry.Page).sz);
    const SHORT kind = entry.Type;
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryPrintKind), ValueText(SummaryValueList::InsertPrintKind, kind));
    if (kind == kPrintKindTabSheet)
        out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryInsertSide),
                 ValueText(SummaryValueList::InsertSide, entry.Binding));
    if (kind != kPrintKindChapter)
        out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryPaperTray), ValueText(SummaryValueList::InsertTray, entry.Tray));
    if (entry.PrnTabIndex != 1)
        return;
    VALUE_TEXT tab = FieldText(&entry.TabText);
    if (BoundedTextLength(tab.sz, kValueChars) > kTabTextShown) {
        tab.sz[kTabTextShown] = u'\0';
        AppendText(tab.sz, kValueChars, Res(kIdsMorePagesFollow));
    }
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryTabText), tab.sz);
    const DWORD automatic = entry.TabIndexAutoNo;
    // A number beyond the set prints on the set's last tab.
    int number = entry.PrnTabIndexNo;
    if (tabsPerSet > 0 && number > tabsPerSet)
        number = tabsPerSet;
    out.Line(automatic == 1 ? u"\r\n    %s\t%2d/%d*" : u"\r\n    %s\t%2d/%d", Res(kIdsSummaryTabNumber), number,
             tabsPerSet);
}

} // namespace

UINT FormatCustomSizeLine(WCHAR* pText, UI_STATE* pState, UINT position, WORD wPaperId, UINT mode)
{
    const auto paper = static_cast<SHORT>(wPaperId);
    if (pState == nullptr || !IsCustomPaperId(paper) ||
        (mode != kCustomSizeListLine && mode != kCustomSizeAfterOriginal && mode != kCustomSizeAfterOutput))
        return position;
    SummaryLines out(pText, position);
    if (!out.Ready())
        return position;
    const UINT index = CustomPaperIdToIndex(paper) - 1;
    WCHAR name[kValueChars] = {};
    GetCustomSizeName(pState, index, name);
    const WORD unit = GetCustomSizeUnit(pState, index);
    const auto dimension = [&](LPCWSTR key) {
        const auto value = static_cast<DWORD>(GetCustomSizeValue(pState, index, key, nullptr));
        return static_cast<long>(ConvertThousandthInchToMm(unit, value));
    };
    const long width = dimension(kCustomSizeWidthKey);
    const long length = dimension(kCustomSizeLengthKey);
    const bool listLine = mode == kCustomSizeListLine;
    if (unit == kCustomSizeUnitMm)
        out.Line(listLine ? u"\r\n  %s\t(%ld x %ldmm)" : u"%s (%ld x %ldmm)", name, width, length);
    else
        out.Line(listLine ? u"\r\n  %s\t(%ld.%03ld x %ld.%03ldinch)" : u"%s (%ld.%03ld x %ld.%03ldinch)", name,
                 width / 1000, width % 1000, length / 1000, length % 1000);
    return out.Position();
}

UINT SummarizeOrientation(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return WriteOneLine(pText, position, pState, u"%s\t%s", Res(kIdsSummaryOrientation), Option(kItemOrientation).sz);
}

UINT SummarizeOriginalSize(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return pState != nullptr ? SummarizePaper(pText, position, pState, pState->lpMediaSize, kIdsSummaryOriginalSize,
                                              kItemOriginalSize, kCustomSizeAfterOriginal)
                             : position;
}

UINT SummarizeOutputPaper(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return pState != nullptr ? SummarizePaper(pText, position, pState, pState->lpOutputPaper,
                                              kIdsSummaryOutputPaper, kItemOutputPaper, kCustomSizeAfterOutput)
                             : position;
}

UINT SummarizePaperType(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Line(u"\r\n%s\t%s", Res(kIdsSummaryPaperType), Option(kItemPaperType).sz);
    if (ListValue(pState->lpMediaType) == kTransparencyWithInterleaves) {
        out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryInterleaves),
                 ValueText(SummaryValueList::Interleaves, ListValue(pState->lpOhpIntlvType)));
        out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryPaperTray), Option(kItemInterleafTray).sz);
    }
    return out.Position();
}

UINT SummarizeSimpleFinishing(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return WriteOneLine(pText, position, pState, u"\r\n%s\t%s", Res(kIdsSummarySimpleFinishing),
                        OnOff(kItemSimpleFinishing).sz);
}

UINT SummarizeBindingMargin(WCHAR* pText, UINT position, UI_STATE* pState, WORD wItem)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Line(u"\r\n  %s\t%s", Res(kIdsBindingMarginName), OnOff(wItem).sz);
    if (!IsOn(wItem))
        return out.Position();
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryBindingPosition), Option(kItemBindingPosition).sz);
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummarySameMargins), OnOff(kItemSameMargins).sz);
    out.Line(u"\r\n    %s\t%dmm", Res(kIdsSummaryFrontMargin), Number(kItemFrontMargin));
    out.Line(u"\r\n    %s\t%dmm", Res(kIdsSummaryBackMargin), Number(kItemBackMargin));
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryMarginMode), Option(kItemMarginMode).sz);
    return out.Position();
}

UINT SummarizeCustomSizes(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Rule();
    out.Line(u"\r\n%s", Res(kIdsSummaryCustomSizes));
    UINT next = out.Position();
    for (UINT number = 1; number <= kCustomSizeCount; ++number)
        next = FormatCustomSizeLine(pText, pState, next, static_cast<WORD>(CustomPaperIndexToId(number)),
                                    kCustomSizeListLine);
    return next;
}

UINT SummarizeFrontCover(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return pState != nullptr ? SummarizeCover(pText, position, pState, u"", kIdsSummaryFrontCover, kItemFrontCover,
                                              pState->lpFrontCover, kItemFrontCoverTray)
                             : position;
}

UINT SummarizeBackCover(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return pState != nullptr ? SummarizeCover(pText, position, pState, u"\r\n", kIdsSummaryBackCover,
                                              kItemBackCover, pState->lpBackCover, kItemBackCoverTray)
                             : position;
}

UINT SummarizeCoverPaperType(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return WriteOneLine(pText, position, pState, u"\r\n%s\t%s", Res(kIdsSummaryPaperType),
                        Option(kItemCoverPaperType).sz);
}

UINT SummarizeCoverInsert(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Line(u"\r\n%s\t%s", Res(kIdsSummaryCoverInsert), OnOff(kItemCoverInsert).sz);
    if (!IsOn(kItemCoverInsert))
        return out.Position();
    out.Line(u"\t%s", Option(kItemCoverInsertTray).sz);
    out.Line(u"\r\n  %s\t%s", Res(kIdsPageNumbers),
             PageListText(pState, kInsertPageSlot, kCoverInsertPages, kCoverInsertPageChars).sz);
    return out.Position();
}

UINT SummarizeInsertSheets(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.AlignedLine(u"\r\n", kIdsSummaryInsertSheets, OnOff(kItemInsertSheets).sz);
    UINT next = out.Position();
    if (WORD{pState->InterSheet_Check.wCurrent} == 1) {
        const auto list = static_cast<UINT>(ListValue(pState->lpInterSheetList));
        next = SummarizeInsertListName(pText, next, pState, list);
        next = SummarizeInsertLists(pText, next, pState);
        return SummarizeInsertListEntries(pText, next, pState, list);
    }
    return SummarizeInsertLists(pText, next, pState);
}

UINT SummarizeNup(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryNup), OnOff(kItemNup).sz);
    if (!IsOn(kItemNup))
        return out.Position();
    out.Line(u"\t%s", Option(kItemNupPages).sz);
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryNupOrder), Option(kItemNupOrder).sz);
    out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryNupBorder), Option(kItemNupBorder).sz);
    return out.Position();
}

UINT SummarizeDuplex(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return SummarizeSwitchWithOption(pText, position, pState, kIdsSummaryDuplex, kItemDuplex, kItemDuplexBinding);
}

UINT SummarizeChapters(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    out.AlignedLine(u"\r\n  ", kIdsChapterCaption, OnOff(kItemChapters).sz);
    if (IsOn(kItemChapters))
        out.Line(u"\r\n    %s\t%s", Res(kIdsPageNumbers),
                 PageListText(pState, kChapterPageSlot, kPageSlotCapacity, kChapterPagesLimit).sz);
    return out.Position();
}

UINT SummarizeStaple(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return SummarizeSwitchWithOption(pText, position, pState, kIdsSummaryStaple, kItemStaple, kItemStaplePosition);
}

UINT SummarizePunch(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return SummarizeSwitchWithOption(pText, position, pState, kIdsSummaryPunch, kItemPunch, kItemPunchKind);
}

UINT SummarizeImageShift(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    return WriteOneLine(pText, position, pState, u"\r\n  %s\t%s", Res(kIdsSummaryImageShift),
                        OnOff(kItemImageShift).sz);
}

UINT SummarizeFormOptions(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    // The heading is written as it is: as a format without arguments, a conversion in its text would read
    // arguments that are not there.
    out.Text(Res(kIdsSummaryFormHeading));
    out.AlignedLine(u"\r\n  ", kIdsFormTransparentLabel, OnOff(kItemFormTransparent).sz);
    out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryFormConfirm), OnOff(kItemFormConfirm).sz);
    return out.Position();
}

UINT SummarizeFormList(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || pState->pStore == nullptr || !out.Ready())
        return position;
    const FORM_LIST* pList = pState->pStore->lpForm;
    if (pList == nullptr)
        return position;
    WCHAR (*pFiles)[kFormPathChars] = pList->lpOverlayFiles;
    const SHORT stored = pList->FormListNum;
    if (pFiles == nullptr)
        return position;
    // A count beyond the list's room shows the files it holds.
    const UINT count = stored <= 0 ? 0 : static_cast<UINT>(stored) < kFormOverlayCapacity ? stored
                                                                                           : kFormOverlayCapacity;
    out.Rule();
    out.Line(u"\r\n%s", Res(kIdsSummaryFormList));
    for (UINT i = 0; i < count; ++i) {
        WCHAR file[kFormPathChars + 1];
        ReadTextField(&pFiles[i], file);
        out.Line(u"\r\n  %s", file);
    }
    if (count == 0)
        out.Line(u"\r\n  %s", Res(kIdsSummaryNoForms));
    return out.Position();
}

UINT SummarizeWatermark(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || pState->pStore == nullptr || !out.Ready())
        return position;
    const WATERMARK_LIST* pList = pState->pStore->lpWatermark;
    if (pList == nullptr || pList->lpEntries == nullptr)
        return position;
    const WATERMARK_ENTRY* pEntries = pList->lpEntries;
    const SHORT stored = pList->WMarkListNum;
    const UINT count = stored <= 0 ? 0 : static_cast<UINT>(stored) < kWatermarkCapacity ? stored : kWatermarkCapacity;
    out.Line(u"%s\t%s", Res(kIdsSummaryWatermarkUse), OnOff(kItemWatermark).sz);
    const UINT current = pState->bWatermarkCurrent;
    // A current index outside the list names no watermark: its lines are left out.
    if (IsOn(kItemWatermark) && current < count) {
        WATERMARK_ENTRY entry;
        std::memcpy(&entry, pEntries + current, sizeof entry);
        // The first entry is the one without text: it is named as the watermark lists name it.
        out.AlignedLine(u"\r\n  ", kIdsSummaryWatermarkText,
                        current == 0 ? Res(kIdsNoWatermark) : FieldText(&entry.Text).sz);
        out.AlignedLine(u"\r\n  ", kIdsSummaryWatermarkLayer,
                        ValueText(SummaryValueList::WatermarkLayer, ListValue(pState->lpWatermarkOrder)));
        out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryFirstPageOnly), OnOff(kItemFirstPageOnly).sz);
        out.Line(u"\r\n  %s\t%s", Res(kIdsSummaryFace), FieldText(&entry.Face).sz);
        out.AlignedLine(u"\r\n  ", kIdsSummaryFontStyle,
                        ValueText(SummaryValueList::FontStyle, static_cast<LONG>(DWORD{entry.Style})));
        out.Line(u"\r\n  %s", Res(kIdsSummaryFontSize));
        out.Separator(kLabelSeparator);
        out.Line(u"\t%d %s", static_cast<int>(DWORD{entry.Size}), Res(kIdsSummaryPoints));
        out.Line(u"\r\n  %s\t%d %s", Res(kIdsSummaryAngle), static_cast<int>(LONG{entry.Angle} / 10),
                 Res(kIdsSummaryDegrees));
        // The stored grey level (255 white) as a per cent of black; worked out wide, then kept to 16 bits.
        const long long density = (255 - static_cast<long long>(DWORD{entry.Density})) * 100 / 255;
        out.Line(u"\r\n  %s", Res(kIdsSummaryDensity));
        out.Separator(kLabelSeparator);
        out.Line(u"\t%d %s", static_cast<int>(static_cast<SHORT>(density)), Res(kIdsSummaryPercent));
        out.Line(u"\r\n  %s", Res(kIdsSummaryPosition));
        out.Separator(kLabelSeparator);
        out.Line(u"\t(%d, %d)", static_cast<int>(static_cast<long long>(LONG{entry.CenterX}) / 10),
                 static_cast<int>(-static_cast<long long>(LONG{entry.CenterY}) / 10));
    }
    // The list, whether the watermark is on or off; its first entry is the empty one, never listed.
    out.Rule();
    out.Line(u"\r\n%s", Res(kIdsSummaryWatermarkList));
    for (UINT i = 1; i < count; ++i) {
        WATERMARK_ENTRY entry;
        std::memcpy(&entry, pEntries + i, sizeof entry);
        out.Line(u"\r\n  %s", FieldText(&entry.Text).sz);
    }
    return out.Position();
}

UINT SummarizeDitherPattern(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    // The pattern matters only for dithering.
    if (GetItemValue(kItemScreening) != 0)
        return position;
    return WriteOneLine(pText, position, pState, u"\r\n%s\t%s", Res(kIdsSummaryDitherPattern),
                        Option(kItemDitherPattern).sz);
}

UINT SummarizeDensity(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    const SHORT density = pState != nullptr ? static_cast<SHORT>(WORD{pState->Density.wCurrent}) : 0;
    return WriteOneLine(pText, position, pState, u"\r\n%s\t%s", Res(kIdsSummaryPrintDensity),
                        ValueText(SummaryValueList::PrintDensity, density));
}

UINT SummarizeSmoothing(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    const LONG smoothing = pState != nullptr ? ListValue(pState->lpSmoothing) : -1;
    return WriteOneLine(pText, position, pState, u"\r\n%s\t%s", Res(kIdsSummarySmoothing),
                        ValueText(SummaryValueList::Smoothing, smoothing));
}

UINT SummarizeFonts(WCHAR* pText, UINT position, UI_STATE* pState, WORD)
{
    SummaryLines out(pText, position);
    if (pState == nullptr || !out.Ready())
        return position;
    // Written as it is, as the forms' heading.
    out.Text(Res(kIdsSummaryFontHeading));
    const bool printerFonts = WORD{pState->FontUseFlg.wCurrent} == 1 &&
                              ListValue(pState->lpGraphicsMode) == kVectorGraphics;
    out.Line(u"\r\n  %s", Res(kIdsSummaryPrinterFonts));
    out.Separator(kFontSeparator);
    out.Line(u"%s", Res(printerFonts ? kIdsSummaryOn : kIdsSummaryOff));
    out.Line(u"\r\n%s", Res(kIdsSummaryOptionHeading));
    return out.Position();
}

UINT SummarizeInsertListName(WCHAR* pText, UINT position, UI_STATE* pState, UINT list)
{
    INTERSHEET_LIST named;
    SummaryLines out(pText, position);
    if (!out.Ready() || !GetInsertList(pState, list, &named))
        return position;
    out.Line(u"\r\n%s\t%s", Res(kIdsSummaryInsertList), FieldText(&named.Name).sz);
    return out.Position();
}

UINT SummarizeInsertLists(WCHAR* pText, UINT position, UI_STATE* pState)
{
    SummaryLines out(pText, position);
    if (!out.Ready() || InsertListsOf(pState) == nullptr)
        return position;
    out.Rule();
    out.Line(u"\r\n%s", Res(kIdsSummaryInsertLists));
    for (UINT list = 1; list <= kInterSheetListCount; ++list) {
        INTERSHEET_LIST named;
        GetInsertList(pState, list, &named);
        const SHORT count = named.PageListNum;
        if (count > static_cast<SHORT>(kInterSheetEntryCapacity))
            break;
        // A list is in use when the job would print one of its entries.
        bool used = false;
        for (SHORT i = 0; i < count && named.lpEntries != nullptr && !used; ++i)
            used = InterSheetPagesEnd(named.lpEntries[i]);
        const VALUE_TEXT name = FieldText(&named.Name);
        out.Line(u"\r\n  %s", name.sz);
        // A short name takes the separator, so that the lists' states line up.
        if (BoundedTextLength(name.sz, kValueChars) < 6)
            out.Separator(kLabelSeparator);
        out.Line(u"\t%s", Res(used ? kIdsSummaryListUsed : kIdsSummaryListEmpty));
    }
    return out.Position();
}

UINT SummarizeInsertListEntries(WCHAR* pText, UINT position, UI_STATE* pState, UINT list)
{
    INTERSHEET_LIST named;
    SummaryLines out(pText, position);
    if (!out.Ready() || !GetInsertList(pState, list, &named))
        return position;
    out.Rule();
    out.Line(u"\r\n%s%s", FieldText(&named.Name).sz, Res(kIdsSummaryListEntries));
    const SHORT count = named.PageListNum;
    if (count <= 0 || count > static_cast<SHORT>(kInterSheetEntryCapacity) || named.lpEntries == nullptr)
        return out.Position();
    // The numbers as the job takes them: a list stored by another version or edited by hand may hold values
    // the sheet does not offer.
    int tabsPerSet = 0;
    if (named.lpIndexPaper != nullptr) {
        INDEX_PAPER_SETTINGS paper;
        std::memcpy(&paper, named.lpIndexPaper, sizeof paper);
        BoundIndexPaper(&paper);
        tabsPerSet = paper.TabIndexNum;
    }
    // The entries the job prints: one whose page list has no end is left out here as there.
    INTERSHEET_ENTRY entries[kListedInsertSheets];
    UINT listed = 0;
    UINT printed = 0;
    for (SHORT i = 0; i < count; ++i) {
        if (!InterSheetPagesEnd(named.lpEntries[i]))
            continue;
        if (listed < kListedInsertSheets)
            std::memcpy(&entries[listed++], &named.lpEntries[i], sizeof entries[0]);
        ++printed;
    }
    BoundInterSheetEntries(entries, listed);
    bool indexPaper = false;
    for (UINT i = 0; i < listed; ++i) {
        WriteInsertSheet(out, entries[i], tabsPerSet);
        indexPaper = indexPaper || entries[i].PrnTabIndex == 1;
    }
    if (printed > kListedInsertSheets) {
        out.Line(u"\r\n      %s", Res(kIdsSummaryMoreEntries));
        out.Text(u"\r\n");
    }
    if (indexPaper) {
        out.Line(u"\r\n  %s", Res(kIdsSummaryIndexPaper));
        out.Line(u"\r\n    %s\t%s", Res(kIdsSummaryFontSize),
                 ValueText(SummaryValueList::TabPaperSize, ListValue(pState->lpTabPaperSize)));
        const LONG tabs = ListValue(pState->lpTabIndexNum);
        out.Line(u"\r\n    %s\t%d", Res(kIdsSummaryTabsPerSet), static_cast<int>(tabs < 0 ? 0 : tabs));
    }
    return out.Position();
}
