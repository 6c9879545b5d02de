#pragma once
// file_handle_guard.h - closes an open file on every way out of a scope.

#include "win/windows.h"

class FileHandleGuard {
public:
    explicit FileHandleGuard(HANDLE file) : m_file(file) {}
    ~FileHandleGuard()
    {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }
    FileHandleGuard(const FileHandleGuard&) = delete;
    FileHandleGuard& operator=(const FileHandleGuard&) = delete;
    HANDLE get() const { return m_file; }
    explicit operator bool() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file;
};
