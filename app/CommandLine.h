#pragma once
// The command line of tessavale: sub-commands, each with its typed flags and its help, from one table.
// A new sub-command is one more entry in the table main() hands over: its name, what it does, its flags
// and the function that runs it.
//
//   tessavale [COMMAND] [FLAGS]        no COMMAND: the default one
//   tessavale --help | --version       every command's usage / the version (exit 0)
//   tessavale COMMAND --help           that command's usage
//
// A flag's value follows it ("--seconds 5") or is joined to it ("--seconds=5"). An unknown command, an
// unknown flag, a missing value or a value that is not of the flag's type and range is one line on
// stderr and exit code 2.
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

struct Flag {
    enum class Kind { SWITCH, NUMBER, TEXT };
    std::string name;  // "--seconds"
    Kind kind = Kind::SWITCH;
    std::string valueName;  // shown in the usage: "SECONDS"
    std::string help;       // one line
    double min = 0.0;       // NUMBER: the accepted range, both ends included; always finite
    double max = 0.0;
    bool whole = false;  // NUMBER: only whole numbers
};

class Arguments;

struct Command {
    std::string name;
    std::string summary;  // what it does, a few lines at most (wrapped as written)
    std::vector<Flag> flags;
    std::function<int(const Arguments&)> run;  // returns the exit code
    // A command that reads its own flags (those above then only document them) gets the words after its
    // name as they are; only --help is answered here.
    std::function<int(const std::vector<std::string>&)> runRaw;
    // The name of the words a command takes besides its flags ("FILE.csv ..."); empty: none.
    std::string operands;
};

// The flags given to one command, by name, already checked against their kinds.
class Arguments {
public:
    bool Has(std::string_view flag) const { return m_values.find(std::string(flag)) != m_values.end(); }
    double Number(std::string_view flag, double fallback) const;
    std::string Text(std::string_view flag, std::string fallback = {}) const;
    // The words that are no flags, in order (only for a command that takes operands).
    const std::vector<std::string>& operands() const { return m_operands; }

private:
    friend class CommandLine;
    std::map<std::string, std::string> m_values;  // a switch holds ""
    std::vector<std::string> m_operands;
};

// The data folder: $TESSAVALE_DATA, else $XDG_DATA_HOME/tessavale, else ~/.local/share/tessavale.
std::string DefaultDataFolder();

class CommandLine {
public:
    // `commands[0]` is the default command. `environment` closes the full help: lines that describe the
    // environment settings.
    CommandLine(std::string program, std::string version, std::vector<Command> commands,
                std::vector<std::string> environment);

    // Parses `args` (without the program name) and runs what they ask for; the process's exit code.
    int Run(const std::vector<std::string>& args, std::FILE* out = stdout, std::FILE* err = stderr) const;

    std::string Usage() const;                        // every command
    std::string Usage(const Command& command) const;  // one command

private:
    const Command* Find(std::string_view name) const;
    // Reads the flags of `command` from args[first...]; an error line (without the program prefix) or none.
    std::optional<std::string> Parse(const Command& command, const std::vector<std::string>& args, std::size_t first,
                                     Arguments& parsed, bool& help) const;
    std::string CommandUsage(const Command& command, bool isDefault) const;

    std::string m_program;
    std::string m_version;
    std::vector<Command> m_commands;
    std::vector<std::string> m_environment;
};

}  // namespace App
