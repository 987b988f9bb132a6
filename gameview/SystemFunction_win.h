// A system function that older Windows lack, looked up at run time rather than imported, so
// that the program still starts on systems without it.
#pragma once

#include <windows.h>

// `name` of the loaded system module `module` ("kernel32.dll", "user32.dll") as a pointer
// of type Function; null where the system has no such function.
template <typename Function>
Function SystemFunction(const char* module, const char* name)
{
    HMODULE loaded = GetModuleHandleA(module);
    if (loaded == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}
