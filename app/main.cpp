#include <cstdio>

#include "engine/platform/Log.h"

int main() {
    Engine::Log::Info("tessavale starting");
    std::printf("tessavale: no host yet\n");
    return 0;
}
