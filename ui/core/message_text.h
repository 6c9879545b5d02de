#pragma once
// message_text.h - the text of a message box as it is built line by line. It grows to hold whatever is
// appended, so a label or an option name is never cut; a growth the heap refuses leaves the text as it was and
// marks it failed, and a failed text takes nothing more. Its blocks come from the global heap, as the
// driver's other buffers do.

#include "win/windows.h"

class MessageText {
public:
    // Starts with room for `chars` characters; failed when even that cannot be had.
    explicit MessageText(UINT chars = 256);
    ~MessageText();
    MessageText(const MessageText&) = delete;
    MessageText& operator=(const MessageText&) = delete;

    // Appends the text; FALSE (and failed from then on) when it cannot grow.
    BOOL Append(LPCWSTR text);
    // Appends what wsprintfW makes of the format and arguments (at most 1,024 characters, as wsprintfW).
    BOOL AppendFormat(LPCWSTR format, ...);
    // Empties the text; a failed text stays failed.
    void Clear();

    // The text, never null while the text has not failed.
    LPCWSTR get() const { return m_text; }
    UINT length() const { return m_length; }
    BOOL IsEmpty() const { return m_length == 0; }
    // Whether every append so far was had whole.
    explicit operator bool() const { return m_text != nullptr && !m_failed; }

private:
    BOOL Reserve(UINT chars);

    WCHAR* m_text = nullptr;
    UINT m_length = 0;
    UINT m_room = 0;            // characters, the terminator included
    bool m_failed = false;
};
