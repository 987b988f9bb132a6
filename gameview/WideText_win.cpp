// UTF-8 (or another code page) to UTF-16 for Windows' wide calls.
#include "gameview/WideText_win.h"

std::wstring Widen(const std::string& text, UINT codePage)
{
    if (text.empty())
        return {};
    int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}
