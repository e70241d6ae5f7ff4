#pragma once

#include <stdexcept>
#include <string>

// The errors the program raises. A handler that fails ends with one of these; the window's
// handler boundary shows its message in the error box and the program runs on.

// A text that does not convert to a date or an integer.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file operation that failed (create, open, read, write, rename).
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int systemError = 0)
        : std::runtime_error(message), m_systemError(systemError) {}

    // Why the system refused (an errno value); 0 when no reason is known.
    int systemError() const { return m_systemError; }

private:
    int m_systemError;
};

// The clipboard could not be taken ("Cannot open clipboard").
class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'%s' is not a valid date"
std::string invalidDateMessage(const std::string& text);
// "'%s' is not a valid integer value"
std::string invalidIntegerMessage(const std::string& text);
// "Unable to write to %s", with the system's reason on a second line when one is known.
std::string unableToWriteMessage(const std::string& path, int systemError = 0);
// A failed file operation on a path, with the system's reason (errno).
std::string fileErrorMessage(const std::string& action, const std::string& path, int systemError);
// Throws the FileError of a failed file operation, with its message and the system's reason.
[[noreturn]] void failFileOperation(const std::string& action, const std::string& path,
                                    int systemError);
