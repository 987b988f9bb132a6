// What the Windows program does when a C++ exception would be thrown or escape, or the runtime
// gives up: it ends at once. Nothing in the program catches an exception, so every throw ends
// in std::terminate anyway; ending at the throw gives the same end, and a debugger stops where
// it began.
//
// Defined here, these keep the C++ runtime's own versions out of the program: its terminate
// handler prints the exception's demangled type to standard error, which a windowed program
// does not have (the demangler and formatted printing, about 75 KB); its throwing functions
// build exception objects that carry a second string implementation with them (about 60 KB).
// The names are the runtime's: each must be defined here, or the linker brings in the
// runtime's file that defines them all and reports each one twice.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

}  // namespace __gnu_cxx

namespace std {

void __throw_bad_exception() { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }
void __throw_bad_function_call() { std::abort(); }

}  // namespace std
