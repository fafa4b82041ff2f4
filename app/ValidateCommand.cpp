/*
 * Runs ContentCheck inside a short-lived runtime, prints a line per problem and turns the result
 * into an exit code. RunValidate settles the resources folder first, then makes a ScratchFolder
 * that outlives the runtime, and collects the problems while the runtime is up. Printing waits
 * until the runtime is gone and the console log is switched on again.
 */
#include "app/ValidateCommand.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ContentCheck.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"

namespace Tessavale {

namespace {

// A data folder of this run alone: the checked game must never open the player's own.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessavale-validate-XXXXXX").string();
        // mkdtemp fills in the name in place; if it fails, m_path stays empty, which RunValidate
        // tests.
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace

// Returns 2 for an unusable --resources, 1 for problems found or no scratch folder, and 0
// otherwise.
int RunValidate(const App::Arguments& arguments) {
    std::string resources;
    if (arguments.Has("--resources")) {
        resources = arguments.Text("--resources");
        std::error_code error;
        if (resources.empty() || !std::filesystem::is_directory(resources, error)) {
            std::fprintf(stderr, "tessavale: --resources takes a resources folder; \"%s\" is none\n",
                         Engine::Log::Printable(resources).c_str());
            return 2;
        }
        // Made absolute so that the path no longer depends on the working directory.
        resources = std::filesystem::absolute(resources, error).lexically_normal().string();
    }
    ScratchFolder data;
    if (data.path().empty()) {
        std::fprintf(stderr, "tessavale: validate cannot make a scratch data folder\n");
        return 1;
    }

    // Keeps console logging out of the problem list while the game boots and is checked.
    Engine::Log::SetConsoleQuiet(true);
    Engine::RuntimeOptions options;
    options.dataFolder = data.path();
    options.resourcesFolder = resources;
    std::vector<ContentProblem> problems;
    std::string folder;
    {
        Engine::Runtime runtime(options);
        // Asked of the running game, so the closing line names a folder even when --resources was
        // not given.
        folder = Engine::ResourceFiles::folder();
        problems = ContentCheck().Run();
        runtime.Shutdown();
    }
    Engine::Log::SetConsoleQuiet(false);

    for (const ContentProblem& problem : problems) std::printf("%s\n", problem.Line().c_str());
    if (problems.empty())
        std::printf("tessavale: the resources in %s are sound\n", folder.c_str());
    else
        std::printf("tessavale: %zu problem%s in the resources in %s\n", problems.size(),
                    problems.size() == 1 ? "" : "s", folder.c_str());
    return problems.empty() ? 0 : 1;
}

App::Command ValidateCommand() {
    return {"validate",
            "Checks every resource as the game loads it: boots the game headless on a scratch data folder,\n"
            "builds every template and scene, and checks the catalogues against each other (ids one names and\n"
            "another lacks, paths that lead nowhere, strings a language lacks, boards their pool cannot fill,\n"
            "reward ids no catalogue holds). One line per problem, FILE: KEY: WHAT; exit 0 when clean, 1 with\n"
            "problems.",
            {{"--resources", App::Flag::Kind::TEXT, "DIR", "the resources folder to check (default: the shipped one)"}},
            RunValidate,
            nullptr,
            ""};
}

}  // namespace Tessavale
