// Planted: code outside tests/ reaching into the test harness.
#include "mid/Thing.h"
#include "tests/support/Harness.h"
