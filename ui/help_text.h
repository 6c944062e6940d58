#pragma once
// The text of the help window, one entry per memo line (long lines wrap on display).

#include <string>
#include <vector>

const std::vector<std::string>& HelpLines();
