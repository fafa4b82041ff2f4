#pragma once
// The harness is not a layer: it is not checked.
#include "high/Top.h"
