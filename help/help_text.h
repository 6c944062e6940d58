#pragma once
// The text of the help, one entry per line (long lines wrap on display).

#include <string>
#include <vector>

const std::vector<std::string>& HelpLines();
