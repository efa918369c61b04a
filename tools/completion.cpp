// Writes the game's shell completion scripts (bash, zsh), made from the
// program's own table of options, for the install to put where the shells
// look.
//
// Usage: steine-completion bash|zsh FILE
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/sdl/sdl_completion.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: steine-completion bash|zsh FILE\n", stderr);
        return 2;
    }
    const std::string script = completionScript(argv[1]);
    if (script.empty()) {
        std::fprintf(stderr, "steine-completion: no completion for the shell '%s'\n", argv[1]);
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << script;
    file.close();
    if (!file) {
        std::fprintf(stderr, "steine-completion: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
