// message_text.cpp - a growing message text in global-heap blocks.
#include "ui/core/message_text.h"

#include "settings/base/global_memory.h"

#include <cstdarg>
#include <cstring>

namespace {
// wsprintfW writes at most this many characters and its terminator.
constexpr UINT kFormatChars = 1024;
}  // namespace

MessageText::MessageText(UINT chars)
{
    Reserve(chars != 0 ? chars : 1);
}

MessageText::~MessageText()
{
    FreeLockedBlock(m_text);
}

BOOL MessageText::Reserve(UINT chars)
{
    if (chars + 1 <= m_room)
        return TRUE;
    UINT room = m_room != 0 ? m_room : 64;
    while (room < chars + 1) {
        if (room > 0x7FFFFFFFu / 2 / sizeof(WCHAR)) {
            m_failed = true;
            return FALSE;
        }
        room *= 2;
    }
    auto* text = static_cast<WCHAR*>(AllocLockedBlock(static_cast<SIZE_T>(room) * sizeof(WCHAR)));
    if (text == nullptr) {
        m_failed = true;
        return FALSE;
    }
    if (m_text != nullptr)
        std::memcpy(text, m_text, (m_length + 1) * sizeof(WCHAR));
    FreeLockedBlock(m_text);
    m_text = text;
    m_room = room;
    return TRUE;
}

BOOL MessageText::Append(LPCWSTR text)
{
    if (!*this)
        return FALSE;
    if (text == nullptr)
        return TRUE;
    UINT n = 0;
    while (text[n] != 0)
        ++n;
    if (n > 0x3FFFFFFFu - m_length || !Reserve(m_length + n))
        return FALSE;
    std::memcpy(m_text + m_length, text, n * sizeof(WCHAR));
    m_length += n;
    m_text[m_length] = 0;
    return TRUE;
}

BOOL MessageText::AppendFormat(LPCWSTR format, ...)
{
    if (!*this)
        return FALSE;
    WCHAR line[kFormatChars + 1];
    va_list args;
    va_start(args, format);
    wvsprintfW(line, format != nullptr ? format : u"", args);
    va_end(args);
    return Append(line);
}

void MessageText::Clear()
{
    m_length = 0;
    if (m_text != nullptr)
        m_text[0] = 0;
}
