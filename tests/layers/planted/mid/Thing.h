#pragma once
// Downward: clean. A commented-out upward include is not an include.
#include "low/Base.h"
// #include "high/Top.h"
