// The window tests start the system's display stack (SDL, the desktop bus, a GL driver). Those libraries
// keep a few allocations until the process ends and unload their drivers before the leak report, so the
// leak checker can neither tell their leftovers from ours nor be told to skip them by library name. Under
// the address sanitizer this one executable therefore runs without the leak check; every other check
// (freed or out-of-bounds memory, undefined behaviour) stays on, and every other test executable keeps
// the leak check too.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
