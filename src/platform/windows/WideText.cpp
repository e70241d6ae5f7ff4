/*
 * Converts texts between UTF-8, UTF-16 and code pages, and system errors to errno values. Each
 * conversion calls the system twice, first without a buffer to learn the length and then to fill a
 * text of that length. Code page bytes pass through UTF-16 on their way to UTF-8.
 */
#include "platform/windows/WideText.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <windows.h>

std::wstring wideText(const std::string& text) {
    // The system call rejects a length of zero, so an empty text is answered beforehand.
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // Without flags, bytes that are not valid UTF-8 become U+FFFD and do not fail the call. As the
    // size is given, no closing zero is counted.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::optional<std::string> codePageTextToUtf8(unsigned codePage, unsigned long flags,
                                              std::string_view bytes) {
    if (bytes.empty()) {
        return std::string();
    }
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    const int length = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    // With MB_ERR_INVALID_CHARS one invalid byte refuses the whole text. Empty input is a success
    // and not this case.
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    return utf8Text(wide);
}

std::string utf8Text(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // For CP_UTF8 the last two arguments have to be null, or the call fails.
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string programPath(const std::wstring& systemPath) {
    std::string path = utf8Text(systemPath);
    // This is correct on UTF-8 bytes, as no part of a longer character equals a backslash.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Call this directly after the failed call, since a later system call may replace the error.
int lastSystemError() {
    switch (::GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            return EIO;
    }
}
