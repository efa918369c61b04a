// Shell completion for the desktop program, written from the same table of
// options as its help: a script for bash and one for zsh, which the build
// writes and the install puts where the shells look.
#pragma once

#include <string>

// The completion script for `shell` ("bash" or "zsh"); empty for any other.
std::string completionScript(const std::string& shell);
