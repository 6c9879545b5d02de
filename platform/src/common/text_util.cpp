// text_util.cpp - UTF-8 conversion for host paths and case folding of Windows names.
#include "common/text_util.h"

namespace platform {

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // A high surrogate followed by a low one becomes one code point, and both units are used:
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other unit goes through
        // alone.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // The byte count follows the code point's size: 1 below 0x80, 2 below 0x800, 3 below
        // 0x10000, else 4. Each trailing byte carries 6 bits, so é (0xE9) gives C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // c starts as U+FFFD, so a byte that cannot lead a sequence yields one replacement
        // character and consumes only that byte.
        uint32_t c = 0xFFFD;
        size_t extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        }
        ++i;
        for (size_t k = 0; k < extra; ++k, ++i) {
            // A missing or non-continuation byte ends the sequence with U+FFFD. The break skips
            // the increment, so that byte is read again as the next lead.
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                c = 0xFFFD;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        // Code points past 0xFFFF become a surrogate pair: 0x1F600 - 0x10000 = 0xF600 gives D800 +
        // 0x3D and DC00 + 0x200.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// Subtracts 0x20 from a-z, from U+00E0..U+00FE except U+00F7, and from full-width a-z. Every other
// unit comes back unchanged.
char16_t FoldCase(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 0x20);
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char16_t>(c - 0x20);
    if (c >= 0xFF41 && c <= 0xFF5A)   // full-width a-z
        return static_cast<char16_t>(c - 0x20);
    return c;
}

// Orders by the folded units at the first position where they differ, so "abc" against "ABD"
// compares C with D and gives -1. A prefix sorts before the longer string.
int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    const char16_t* pa = a.data();
    const char16_t* pb = b.data();
    for (size_t i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;   // the usual case for names looked up by the case they were stored with
        const char16_t x = FoldCase(pa[i]);
        const char16_t y = FoldCase(pb[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    // Names looked up among their siblings often share a long start ("Item01", "Item02"): their last
    // characters tell most of them apart at once.
    if (!a.empty() && a.back() != b.back() && FoldCase(a.back()) != FoldCase(b.back()))
        return false;
    return CompareNoCase(a, b) == 0;
}

std::u16string UpperCase(std::u16string_view text)
{
    std::u16string out(text);
    for (auto& c : out)
        c = FoldCase(c);
    return out;
}

// A null pointer gives an empty view.
std::u16string_view View(const WCHAR* text)
{
    return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

} // namespace platform
