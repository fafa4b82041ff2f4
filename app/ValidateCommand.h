#pragma once
// `tessavale validate [--resources DIR]`: the content checker (see ContentCheck.h) on the shipped resources
// or on another folder. One line per problem on stdout and a closing count; exit 0 when clean, 1 with
// problems, 2 for what the command line does not take.
#include "app/CommandLine.h"

namespace Tessavale {

App::Command ValidateCommand();
int RunValidate(const App::Arguments& arguments);

}  // namespace Tessavale
