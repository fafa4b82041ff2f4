#pragma once
// Includes only its own layer and outside headers: clean.
#include <vector>

#include "low/Other.h"
#include "nlohmann/json.hpp"
