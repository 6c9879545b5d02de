// item_list.cpp - the items list boxes and combo boxes share.
#include "user/item_list.h"
#include "common/text_util.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Adds at the end, or for a sorted list with strings at the position upper_bound finds under a
// case-insensitive order, so an item goes after every item whose text compares equal: adding
// "BANANA" to "apple", "banana", "cherry" puts it at 2. Without strings only the value is kept,
// and the text is not read.
int ItemList::Add(const WCHAR* text, LPARAM value)
{
    ListItem item;
    if (hasStrings)
        item.text = View(text);
    else
        item.data = static_cast<ULONG_PTR>(value);
    size_t at = items.size();
    if (sorted && hasStrings)
        at = static_cast<size_t>(std::upper_bound(items.begin(), items.end(), item,
                                                  [](const ListItem& a, const ListItem& b) {
                                                      return CompareNoCase(a.text, b.text) < 0;
                                                  }) -
                                 items.begin());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return static_cast<int>(at);
}

int ItemList::Insert(int index, const WCHAR* text, LPARAM value)
{
    if (index < -1 || index > static_cast<int>(items.size()))
        return -1;
    ListItem item;
    if (hasStrings)
        item.text = View(text);
    else
        item.data = static_cast<ULONG_PTR>(value);
    const size_t at = index == -1 ? items.size() : static_cast<size_t>(index);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return static_cast<int>(at);
}

int ItemList::Find(int start, const WCHAR* text, bool exact) const
{
    if (text == nullptr || items.empty())
        return -1;
    const std::u16string_view wanted = View(text);
    const size_t count = items.size();
    // The search begins just after start and wraps round the whole list once; a start of -1 or
    // past the end begins at item 0. With 5 items and start 3 the items are tried in the order 4,
    // 0, 1, 2, 3.
    const size_t first = start < 0 || static_cast<size_t>(start) >= count ? 0 : static_cast<size_t>(start) + 1;
    for (size_t step = 0; step < count; ++step) {
        const size_t i = (first + step) % count;
        const std::u16string_view itemText = items[i].text;
        // Without exact, any item whose text begins with the wanted text matches, ignoring case,
        // so "ap" finds "Apple".
        const bool match = exact ? EqualsNoCase(itemText, wanted)
                                 : itemText.size() >= wanted.size() &&
                                       EqualsNoCase(itemText.substr(0, wanted.size()), wanted);
        if (match)
            return static_cast<int>(i);
    }
    return -1;
}

int ItemList::FindForUser(const std::u16string& text) const
{
    // A whole match anywhere in the list wins over an earlier item that only begins with the text.
    const int exact = Find(-1, text.c_str(), true);
    return exact >= 0 ? exact : Find(-1, text.c_str(), false);
}

LRESULT ItemList::CopyText(WPARAM index, LPARAM buffer) const
{
    if (!Valid(index) || buffer == 0)
        return -1;
    // Without strings the item's data is written as raw bytes, and the size of that data is
    // returned in place of a length.
    if (!hasStrings) {
        std::memcpy(reinterpret_cast<void*>(buffer), &items[index].data, sizeof(ULONG_PTR));
        return sizeof(ULONG_PTR);
    }
    const std::u16string& text = items[index].text;
    auto* out = reinterpret_cast<WCHAR*>(buffer);
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = u'\0';
    // The length returned leaves out the terminator written after the text.
    return static_cast<LRESULT>(text.size());
}

LRESULT ItemList::TextLength(WPARAM index) const
{
    if (!Valid(index))
        return -1;
    return hasStrings ? static_cast<LRESULT>(items[index].text.size()) : static_cast<LRESULT>(sizeof(ULONG_PTR));
}

UINT ItemListControl::Measure(HWND control, UINT itemId, ULONG_PTR data, UINT height) const
{
    const auto window = FindWindowRecord(control);
    if (window == nullptr)
        return height;
    // The item height passed in is what the parent receives; if the parent leaves it alone, that
    // height comes back unchanged. Without a window record no message is sent at all.
    MEASUREITEMSTRUCT mis = {ctlType, static_cast<UINT>(window->id), itemId, 0, height, data};
    SendMessageW(NotifyParent(control), WM_MEASUREITEM, static_cast<WPARAM>(window->id),
                 reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

int ItemListControl::AddFromMessage(HWND control, bool add, WPARAM index, LPARAM lParam)
{
    const auto* text = reinterpret_cast<const WCHAR*>(lParam);
    if (list.hasStrings && text == nullptr)
        return -1;
    const int at = add ? list.Add(text, lParam) : list.Insert(static_cast<int>(index), text, lParam);
    if (at < 0)
        return -1;
    // A new item at or above the selected one pushes the selection down one, so it stays on the
    // same item: a selection at 2 with an insert at 2 becomes 3.
    if (selection >= at)
        ++selection;
    ListItem& item = list.items[static_cast<size_t>(at)];
    // Measuring happens after the insert, so the parent is told the item's final index.
    if (variableHeight)
        item.height = Measure(control, static_cast<UINT>(at), item.data, itemHeight);
    if (const auto window = FindWindowRecord(control))
        window->invalid = true;
    return at;
}

bool ItemListControl::Remove(WPARAM index)
{
    if (!list.Valid(index))
        return false;
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected item clears the selection; removing one above it moves it up one.
    if (selection == static_cast<int>(index))
        selection = -1;
    else if (selection > static_cast<int>(index))
        --selection;
    return true;
}

void ItemListControl::FocusChanged(HWND control, bool gained, UINT code)
{
    focused = gained;
    if (const auto window = FindWindowRecord(control))
        window->invalid = true;
    // A code of 0 changes the focus state and repaints without notifying the parent.
    if (code != 0)
        NotifyCommand(control, code);
}

// The message numbers come from codes, so one body answers both list box and combo box messages;
// false means the message was none of these and result is untouched.
bool ItemListControl::Answer(const Codes& codes, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (msg == codes.getData) {
        result = list.Valid(wParam) ? static_cast<LRESULT>(list.items[wParam].data) : -1;
    } else if (msg == codes.setData) {
        if (list.Valid(wParam))
            list.items[wParam].data = static_cast<ULONG_PTR>(lParam);
        result = list.Valid(wParam) ? TRUE : -1;
    } else if (msg == codes.getText) {
        result = list.CopyText(wParam, lParam);
    } else if (msg == codes.getTextLength) {
        result = list.TextLength(wParam);
    } else if (msg == codes.find || msg == codes.findExact) {
        result = list.Find(static_cast<int>(wParam), reinterpret_cast<const WCHAR*>(lParam), msg == codes.findExact);
    } else if (msg == codes.getCount) {
        result = static_cast<LRESULT>(list.items.size());
    } else {
        return false;
    }
    return true;
}

UINT ItemListControl::RowHeight(size_t index) const
{
    // An index past the end, or a list without variable heights, gets the shared itemHeight.
    if (variableHeight && index < list.items.size())
        return list.items[index].height;
    return itemHeight;
}

int ItemListControl::RowsShown(int from, LONG height) const
{
    const int count = static_cast<int>(list.items.size());
    int shown = 0;
    LONG used = 0;
    for (int i = std::max(from, 0); i < count; ++i) {
        used += static_cast<LONG>(RowHeight(static_cast<size_t>(i)));
        if (used > height)
            break;
        ++shown;
    }
    // At least 1 is returned even when the first row alone is taller than the area or the list is
    // empty. With rows of 10 and a height of 25 it returns 2.
    return std::max(shown, 1);
}

int ItemListControl::LastTop(LONG height) const
{
    int first = static_cast<int>(list.items.size());
    LONG used = 0;
    // Walks back from the end while the rows still fit whole. With five rows of 10 and a height of
    // 25, rows 4 and 3 fit and row 2 would make 30, so the result is 3.
    while (first > 0) {
        used += static_cast<LONG>(RowHeight(static_cast<size_t>(first - 1)));
        if (used > height)
            break;
        --first;
    }
    // Not even the last row shows whole: it is the furthest the rows go.
    return std::min(first, std::max(static_cast<int>(list.items.size()) - 1, 0));
}

bool ItemListControl::ScrollTo(int index, LONG height)
{
    // Any target is clamped into 0..LastTop, so the raw values TopAfterScroll returns, such as -1
    // from SB_LINEUP at the top, are safe to pass here. The result tells whether top changed.
    const int next = std::clamp(index, 0, LastTop(height));
    const bool moved = next != top;
    top = next;
    return moved;
}

bool ItemListControl::ScrollIntoView(int index, LONG height)
{
    if (!list.Valid(static_cast<WPARAM>(index)))
        return false;
    // A row above the current top becomes the new top; otherwise rows are dropped from the top
    // until the target row ends inside the area. With rows of 10, top 0, index 5 and a height of
    // 25, rows 0 to 3 are dropped and top becomes 4.
    int next = std::min(top, index);
    // Down from the first row shown until the row ends within the area.
    LONG below = 0;
    for (int i = next; i <= index; ++i)
        below += static_cast<LONG>(RowHeight(static_cast<size_t>(i)));
    while (next < index && below > height)
        below -= static_cast<LONG>(RowHeight(static_cast<size_t>(next++)));
    return ScrollTo(next, height);
}

int ItemListControl::TopAfterScroll(WORD code, int thumb, LONG height) const
{
    // A page is as many rows as fit whole from the current top.
    const int page = RowsShown(top, height);
    switch (code) {
    case SB_LINEUP:        return top - 1;
    case SB_LINEDOWN:      return top + 1;
    case SB_PAGEUP:        return top - page;
    case SB_PAGEDOWN:      return top + page;
    case SB_TOP:           return 0;
    case SB_BOTTOM:        return LastTop(height);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return thumb;
    default:               return top;
    }
}

RowsLayout ItemListControl::LayOutRows(const RECT& area, bool barAllowed, bool barAlways) const
{
    RowsLayout layout;
    layout.rows = area;
    // A bar is needed only when not every row fits, that is, when the last possible top is past 0.
    layout.scrolls = LastTop(area.bottom - area.top) > 0;
    if (!barAllowed || (!layout.scrolls && !barAlways))
        return layout;
    // The bar takes the system width at the right edge, never wider than the area, and the rows
    // are narrowed to end where it begins.
    const LONG width = std::min<LONG>(GetSystemMetrics(SM_CXVSCROLL), area.right - area.left);
    layout.bar = {area.right - width, area.top, area.right, area.bottom};
    layout.rows.right = layout.bar.left;
    return layout;
}

ScrollBarLook ItemListControl::BarLook(LONG height) const
{
    const int count = static_cast<int>(list.items.size());
    // An empty list gives a maximum of 0, not -1.
    return {0, std::max(count - 1, 0), static_cast<UINT>(RowsShown(top, height)), top};
}

int ItemListControl::RowAt(const RECT& rows, LONG y) const
{
    LONG at = rows.top;
    for (size_t i = static_cast<size_t>(std::max(top, 0)); i < list.items.size(); ++i) {
        at += static_cast<LONG>(RowHeight(i));
        // A y above the area, or below the last row, gives -1; rows above top are never hit.
        if (y < at)
            return y >= rows.top ? static_cast<int>(i) : -1;
    }
    return -1;
}

RECT ItemListControl::RowRect(const RECT& rows, size_t index) const
{
    LONG y = rows.top;
    // A row above top gets a rectangle above the area: with top 3 and rows of 10, row 1 starts 20
    // above rows.top.
    if (index >= static_cast<size_t>(std::max(top, 0))) {
        for (size_t i = static_cast<size_t>(std::max(top, 0)); i < index; ++i)
            y += static_cast<LONG>(RowHeight(i));
    } else {
        for (size_t i = index; i < static_cast<size_t>(top); ++i)
            y -= static_cast<LONG>(RowHeight(i));
    }
    return {rows.left, y, rows.right, y + static_cast<LONG>(RowHeight(index))};
}

} // namespace platform
