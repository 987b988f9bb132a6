// What the Windows program does when a C++ exception escapes or the runtime gives up: it ends
// at once. The C++ runtime's own handler would first print the exception's demangled type to
// standard error, which a windowed program does not have; defined here, it keeps that handler
// and the demangler and formatted printing it needs (about 75 KB) out of the program.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

}  // namespace __gnu_cxx
