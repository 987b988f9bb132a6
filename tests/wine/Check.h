// The one check of the Wine test programs: each check prints a line, "ok" or "FAIL" and what
// it looked at, at once (a test that hangs later still shows how far it got); the program's
// exit status comes from CheckResult.
#pragma once

#include <cstdio>
#include <string>

inline int Passed = 0;
inline int Failures = 0;

inline void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    ++(ok ? Passed : Failures);
}

// Prints the tally and gives the exit status: 0 when every check passed.
inline int CheckResult()
{
    std::printf("%d passed, %d failed\n", Passed, Failures);
    return Failures == 0 ? 0 : 1;
}
