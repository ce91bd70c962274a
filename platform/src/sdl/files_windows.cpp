// The capture keys' files on Windows: created with CREATE_NEW, so a file of the same name
// (another copy of the game saving at the same moment, say) is never replaced, and with
// FILE_FLAG_OPEN_REPARSE_POINT, so a link there is never followed. Paths are UTF-8 in the
// game and UTF-16 for Windows, so a folder named in any language works.
#include "os.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

std::wstring Wide(const std::string &utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0) return L"";
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

std::string Utf8(const wchar_t *wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return "";
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(n - 1));
    return utf8;
}

// The system's own words for the last error, without its trailing line break.
std::string LastError() {
    const DWORD code = GetLastError();
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string message = text ? Utf8(text) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

}  // namespace

namespace os {

std::string WorkingDirectory() {
    const DWORD n = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> buf(n + 1);
    if (n == 0 || GetCurrentDirectoryW(n + 1, buf.data()) == 0) return ".";
    return Utf8(buf.data());
}

// C:\…, C:/…, \\server\… and \… (the current drive's root).
bool IsAbsolutePath(const char *path) {
    const bool drive =
        ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return drive || path[0] == '\\' || path[0] == '/';
}

File CreateNewFile(const std::string &path, bool &taken, std::string &error) {
    const HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        taken = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
        error = LastError();
        return kNoFile;
    }
    taken = false;
    return reinterpret_cast<File>(h);
}

bool WriteAndClose(File file, const void *data, std::size_t size, std::string &error) {
    const HANDLE h = reinterpret_cast<HANDLE>(file);
    const auto *p = static_cast<const unsigned char *>(data);
    bool ok = true;
    while (size > 0) {
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(h, p, chunk, &written, nullptr) || written == 0) {
            error = LastError();
            ok = false;
            break;
        }
        p += written;
        size -= written;
    }
    if (!CloseHandle(h) && ok) {
        error = LastError();
        ok = false;
    }
    return ok;
}

void RemoveFile(const std::string &path) { DeleteFileW(Wide(path).c_str()); }

}  // namespace os
