/*
 * Reads the fixed version numbers of a program file's version resource as dotted text; a failure
 * at any step gives an empty text.
 */
#include "platform/ProgramFileVersion.h"

#include <cstdio>
#include <vector>

#include <windows.h>

#include "platform/windows/WideText.h"

std::string GetFileVersionText(const std::string& path) {
    const std::wstring file = wideText(path);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<unsigned char> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT infoSize = 0;
    // The query makes info point into block, which must therefore live until the text is made.
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, block.data()) ||
        !::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &infoSize) ||
        infoSize < sizeof *info) {
        return {};
    }
    // Four 16-bit parts take at most 23 characters ("65535.65535.65535.65535") and the closing
    // zero.
    char text[24];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", HIWORD(info->dwFileVersionMS),
                  LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                  LOWORD(info->dwFileVersionLS));
    return text;
}
