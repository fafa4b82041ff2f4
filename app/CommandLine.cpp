/*
 * Turns the program's words into one exit code: Run picks a command, Parse checks its words
 * against that command's flag table and fills an Arguments, and the command's function reads the
 * values back by flag name. Parse stops at the first bad word and hands its message back, which
 * Run prints to stderr with the program name before returning 2. Commands with runRaw skip Parse
 * and get their words unchecked. The usage text is built from the same flag table, so it follows
 * any change there.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace App {
namespace {

// %g drops trailing zeros, so a bound of 30.0 is printed as "30" and 0.5 as "0.5". It keeps six
// significant digits, which is enough for messages but not for storing a value.
std::string NumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The whole text as a finite number; none for anything else ("inf", "nan", "5s", "", "1e999").
std::optional<double> ParseNumber(const std::string& text) {
    // For an empty text strtod stops where it began, which is also the end of the text, so without
    // this line "" would read as 0.
    if (text.empty()) return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Comparing against the full size catches trailing characters: "5s" stops at the "s", one
    // short of the end.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FlagUsage(const Flag& flag) {
    return flag.kind == Flag::Kind::SWITCH ? flag.name : flag.name + " " + flag.valueName;
}

}  // namespace

double Arguments::Number(std::string_view flag, double fallback) const {
    auto it = m_values.find(std::string(flag));
    if (it == m_values.end()) return fallback;
    // The fallback also serves a flag whose stored text is no number, such as a switch, which
    // holds "".
    return ParseNumber(it->second).value_or(fallback);
}

// A switch that was given yields "", not the fallback, because its name is in the map.
std::string Arguments::Text(std::string_view flag, std::string fallback) const {
    auto it = m_values.find(std::string(flag));
    return it == m_values.end() ? fallback : it->second;
}

CommandLine::CommandLine(std::string program, std::string version, std::vector<Command> commands,
                         std::vector<std::string> environment)
    : m_program(std::move(program)),
      m_version(std::move(version)),
      m_commands(std::move(commands)),
      m_environment(std::move(environment)) {}

// The result points into m_commands, so it lives as long as this CommandLine. If two entries share
// a name, the first wins.
const Command* CommandLine::Find(std::string_view name) const {
    for (const Command& command : m_commands)
        if (command.name == name) return &command;
    return nullptr;
}

int CommandLine::Run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) const {
    auto fail = [&](const std::string& line) {
        std::fprintf(err, "%s: %s\n", m_program.c_str(), line.c_str());
        return 2;
    };
    const std::string hint = " (see " + m_program + " --help)";
    std::size_t first = 0;
    // The default stands unless the first word names a command, so "--seconds 5" alone goes to the
    // default command with first still 0.
    const Command* command = m_commands.empty() ? nullptr : &m_commands.front();
    if (!args.empty()) {
        const std::string& word = args.front();
        if (word == "--help" || word == "-h") {
            std::fputs(Usage().c_str(), out);
            return 0;
        }
        if (word == "--version") {
            std::fprintf(out, "%s %s\n", m_program.c_str(), m_version.c_str());
            return 0;
        }
        if (!word.starts_with("-")) {
            command = Find(word);
            if (!command) return fail("there is no command \"" + word + "\"" + hint);
            first = 1;
        }
    }
    if (!command) return fail("no command is built in");

    // runRaw takes precedence over run. The help scan looks at every word, so --help is answered
    // here even where the command would have read it as a flag's value.
    if (command->runRaw) {
        const std::vector<std::string> own(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
        for (const std::string& word : own) {
            if (word == "--help" || word == "-h") {
                std::fputs(Usage(*command).c_str(), out);
                return 0;
            }
        }
        return command->runRaw(own);
    }
    Arguments parsed;
    bool help = false;
    if (auto error = Parse(*command, args, first, parsed, help)) return fail(*error);
    // Help is answered after the whole line has parsed, so a bad flag before or after --help still
    // ends in an error and exit code 2.
    if (help) {
        std::fputs(Usage(*command).c_str(), out);
        return 0;
    }
    // A command without runRaw must have run set; calling an empty std::function throws.
    return command->run(parsed);
}

std::optional<std::string> CommandLine::Parse(const Command& command, const std::vector<std::string>& args,
                                              std::size_t first, Arguments& parsed, bool& help) const {
    const std::string hint = " (see " + m_program + " " + command.name + " --help)";
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--help" || word == "-h") {
            help = true;
            continue;
        }
        // Any word with a leading "-" is looked up as a flag, so a negative number cannot be an
        // operand. It can be a value, since that is consumed further down.
        if (!word.starts_with("-")) {
            if (command.operands.empty()) return "\"" + word + "\" is no flag of " + command.name + hint;
            parsed.m_operands.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        // Without a "=", equals is npos and substr returns the whole word. "--seconds=5" gives
        // "--seconds", and only the first "=" splits, so a value may contain more of them.
        const std::string name = word.substr(0, equals);
        const Flag* flag = nullptr;
        for (const Flag& candidate : command.flags)
            if (candidate.name == name) flag = &candidate;
        if (!flag) return command.name + " has no flag " + name + hint;

        if (flag->kind == Flag::Kind::SWITCH) {
            if (equals != std::string::npos) return name + " takes no value" + hint;
            parsed.m_values[name] = "";
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like, which lets "-5" be a value; the
            // increment keeps the loop from reading it again as a flag.
            value = args[++i];
        } else {
            return name + " needs a value (" + flag->valueName + ")" + hint;
        }
        if (flag->kind == Flag::Kind::NUMBER) {
            const std::optional<double> number = ParseNumber(value);
            // The range is tested before the cast to long long, so the flag's bounds also limit
            // what is cast. For a whole flag 5.5 becomes 5, differs, and is refused, while "5.0"
            // passes.
            if (!number || *number < flag->min || *number > flag->max ||
                (flag->whole && *number != static_cast<double>(static_cast<long long>(*number)))) {
                return name + " takes a " + (flag->whole ? "whole number" : "number") + " from " +
                       NumberText(flag->min) + " to " + NumberText(flag->max) + ", not \"" + value + "\"";
            }
        } else if (value.empty()) {
            return name + " needs a value (" + flag->valueName + ")" + hint;
        }
        // The text is stored rather than the number, and Arguments::Number parses it again. A flag
        // given twice keeps its last value.
        parsed.m_values[name] = value;
    }
    return std::nullopt;
}

std::string CommandLine::CommandUsage(const Command& command, bool isDefault) const {
    std::string text = "  " + m_program + " " + (isDefault ? "[" + command.name + "]" : command.name);
    for (const Flag& flag : command.flags) text += " [" + FlagUsage(flag) + "]";
    if (!command.operands.empty()) text += " [" + command.operands + "]";
    text += "\n";
    std::size_t start = 0;
    // Splits the summary at its newlines and indents each piece. A final newline adds no blank
    // line, because start then equals the size and the loop ends.
    while (start < command.summary.size()) {
        std::size_t end = command.summary.find('\n', start);
        if (end == std::string::npos) end = command.summary.size();
        text += "      " + command.summary.substr(start, end - start) + "\n";
        start = end + 1;
    }
    std::size_t width = 0;
    for (const Flag& flag : command.flags) width = std::max(width, FlagUsage(flag).size());
    for (const Flag& flag : command.flags) {
        const std::string usage = FlagUsage(flag);
        // Pads to the widest flag plus three spaces: beside "--seconds SECONDS" (17 characters)
        // "--quiet" (7) gets 17 - 7 + 3 = 13 spaces, so the help texts line up.
        text += "      " + usage + std::string(width - usage.size() + 3, ' ') + flag.help + "\n";
    }
    return text;
}

std::string CommandLine::Usage() const {
    std::string text = m_program + " " + m_version + "\n\nusage:\n";
    for (std::size_t i = 0; i < m_commands.size(); ++i) text += CommandUsage(m_commands[i], i == 0);
    text += "  " + m_program + " COMMAND --help   the usage of one command\n";
    text += "  " + m_program + " --version        the version\n";
    if (!m_environment.empty()) {
        text += "\nenvironment:\n";
        for (const std::string& line : m_environment) text += "  " + line + "\n";
    }
    return text;
}

std::string CommandLine::Usage(const Command& command) const {
    // The default command is recognised by address, so pass a reference to the entry in
    // m_commands; a copy would be printed without the brackets.
    return "usage:\n" + CommandUsage(command, !m_commands.empty() && &m_commands.front() == &command);
}

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset, here and below. This folder is used
    // exactly as given, while the other choices get "tessavale" appended.
    if (const char* explicitFolder = std::getenv("TESSAVALE_DATA"); explicitFolder && *explicitFolder)
        return explicitFolder;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "tessavale").string();
}

}  // namespace App
