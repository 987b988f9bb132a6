// Sets the language of Texts.h for one test and puts English back after it.
#pragma once

#include "shell/Texts.h"

struct TLanguageGuard {
    explicit TLanguageGuard(TLanguage language) { SetLanguage(language); }
    ~TLanguageGuard() { SetLanguage(TLanguage::English); }
    TLanguageGuard(const TLanguageGuard&) = delete;
    TLanguageGuard& operator=(const TLanguageGuard&) = delete;
};
