#pragma once
// A display for the window tests: the one in $DISPLAY when there is one (scripts/test runs the tests under
// xvfb-run), else a private Xvfb server started for this test process and ended with it. Drawing goes
// through Mesa's software renderer either way, so the pictures are the same on every machine.
#include <string>

namespace TestSupport {

class VirtualDisplay {
public:
    // Makes sure a display is there; false (with the reason) when none could be had.
    static bool Ensure(std::string* reason = nullptr);
};

}  // namespace TestSupport
