// Planted: a test of the lowest layer reaching a higher one. Its own folder and the harness are fine.
#include "low/Base.h"
#include "mid/Thing.h"
#include "tests/support/Harness.h"
