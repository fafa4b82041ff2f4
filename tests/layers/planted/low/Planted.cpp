// Planted: the lowest layer reaches the highest.
#include "low/Base.h"
  #  include "high/Top.h"
