/*
 * Turns the table from commandLineOptions() into the text of a completion script, with one
 * generator per shell chosen by completionScript(). Each generator walks the table once, collects
 * the option part in strings and wraps it in fixed script text. The offered values go in as they
 * stand, parted by spaces, so a value that holds a space would come out as two. Only the help
 * text, which zsh shows and bash does not use, is flattened to one line and escaped.
 */
#include "platform/sdl/sdl_completion.h"

#include "platform/sdl/sdl_command_line.h"

namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The help on one line.
std::string oneLine(const char* help) {
    std::string text = help;
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// bash: the options' names, and for an option that takes a value the values
// it offers (a directory for --data-dir), whether the value follows as the
// next word or after '=' (which bash splits off as a word of its own).
std::string bashScript() {
    std::string names;
    std::string cases;
    for (const OptionRow& o : commandLineOptions()) {
        names += std::string(names.empty() ? "" : " ") + "--" + o.name;
        if (o.letter != 0) names += std::string(" -") + o.letter;
        if (o.value == nullptr) continue;
        cases += std::string("        --") + o.name + ")\n";
        if (o.kind == ValueKind::Directory) {
            cases +=
                "            compopt -o filenames 2>/dev/null\n"
                "            mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n";
        } else {
            // Only rows with a value that is no directory get here, so such a row must have its
            // `words` function set.
            cases += "            mapfile -t COMPREPLY < <(compgen -W \"" + joined(o.words()) +
                     "\" -- \"$cur\")\n";
        }
        // Returning here keeps the option names, offered at the end of the function, from
        // replacing the values.
        cases += "            return ;;\n";
    }
    // For "--scale=4" bash passes the words "--scale", "=" and "4": `cur` is "4" and `prev` is
    // "=", so the option is fetched from two words back. Right after the '=' `cur` is "=" itself
    // and `prev` already the option, so only `cur` is emptied.
    return "# bash completion for steine, written by its build from the program's options.\n"
           "_steine() {\n"
           "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"\"\n"
           "    ((COMP_CWORD > 0)) && prev=\"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
           "    if [[ \"$cur\" == \"=\" ]]; then\n"
           "        cur=\"\"\n"
           "    elif [[ \"$prev\" == \"=\" ]] && ((COMP_CWORD > 1)); then\n"
           "        prev=\"${COMP_WORDS[COMP_CWORD - 2]}\"\n"
           "    fi\n"
           "    case \"$prev\" in\n" +
           cases +
           "    esac\n"
           "    mapfile -t COMPREPLY < <(compgen -W \"" +
           names +
           "\" -- \"$cur\")\n"
           "}\n"
           "complete -F _steine steine\n";
}

// zsh's _arguments takes each option as a word in single quotes; the brackets hold the
// description.
std::string zshQuoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\'') {
            // A single quote can't be escaped inside single quotes: this closes the string, adds
            // an escaped quote and opens it again.
            out += "'\\''";
        } else if (c == '[' || c == ']' || c == ':' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string zshScript() {
    std::string specs;
    for (const OptionRow& o : commandLineOptions()) {
        const std::string description = "[" + zshQuoted(oneLine(o.help)) + "]";
        std::string value;
        if (o.value != nullptr) {
            value = std::string(":") + o.value + ":" +
                    (o.kind == ValueKind::Directory ? "_files -/" : "(" + joined(o.words()) + ")");
        }
        const std::string longName = std::string("--") + o.name + (o.value != nullptr ? "=" : "");
        specs += "    ";
        if (o.letter != 0) {
            const std::string shortName = std::string("-") + o.letter;
            // A row with letter x, name size and value N gives '(-x
            // --size)'{-x,--size=}'[help]:N:(1 2)'. The parentheses stop zsh from offering either
            // name once one is used. The braces stand outside the quotes so that the shell expands
            // them into two specs.
            specs += "'(";
            specs += shortName;
            specs += " --";
            specs += o.name;
            specs += ")'{";
            specs += shortName;
            specs += ",";
            specs += longName;
            specs += "}";
        }
        specs += "'";
        specs += o.letter != 0 ? std::string() : longName;
        specs += description;
        specs += value;
        // Each spec ends in a line continuation; the last one runs on into the "&& return 0"
        // below.
        specs += "' \\\n";
    }
    return "#compdef steine\n"
           "# zsh completion for steine, written by its build from the program's options.\n"
           "_arguments -s \\\n" +
           specs + "    && return 0\n";
}

}  // namespace

std::string completionScript(const std::string& shell) {
    if (shell == "bash") return bashScript();
    if (shell == "zsh") return zshScript();
    return {};
}
