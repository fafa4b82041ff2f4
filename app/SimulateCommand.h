#pragma once
// `tessavale simulate` and `tessavale balance`: AI-against-AI batches, headless, each match in a fresh
// runtime on a scratch data folder, spread over worker processes; see SimulateCommand.cpp.
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Tessavale {

// The two commands' entries of the command table.
App::Command SimulateCommand();
App::Command BalanceCommand();

int RunSimulate(const App::Arguments& arguments);
int RunBalance(const App::Arguments& arguments);

}  // namespace Tessavale
