// The package test's look at a players' guide: guide_check <english|russian> <file> lists what
// the guide lacks of the program's texts in that language (tests/GuideQuotes.h) and fails
// when anything is missing.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/GuideQuotes.h"

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "english") != 0 && std::strcmp(argv[1], "russian") != 0)) {
        std::fprintf(stderr, "usage: guide_check <english|russian> <guide>\n");
        return 2;
    }
    TLanguage language = std::strcmp(argv[1], "russian") == 0 ? TLanguage::Russian : TLanguage::English;
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "guide_check: cannot read %s\n", argv[2]);
        return 2;
    }
    std::ostringstream guide;
    guide << file.rdbuf();
    std::vector<std::string> missing = MissingFromGuide(guide.str(), language);
    for (const std::string& line : missing)
        std::printf("missing: %s\n", line.c_str());
    return missing.empty() ? 0 : 1;
}
