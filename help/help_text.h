#pragma once
// The text of the help, one entry per line (long lines wrap on display).

#include <string>
#include <vector>

const std::vector<std::string>& HelpLines();

// What the page adds to the help: its own ways, after the program's lines.
const std::vector<std::string>& PageHelpLines();
