// Where the practice screen's sample positions lie in the source tree, for the tests that
// run actions on them.
#pragma once

#include <filesystem>

inline std::filesystem::path SamplePositionsFolder()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "practice" / "positions";
}
