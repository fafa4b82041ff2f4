#pragma once
// The top may include everything below: clean.
#include "low/Base.h"
#include "mid/Thing.h"
