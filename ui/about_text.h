#pragma once
// The texts of the about box.

#include <string>

inline constexpr const char* kAboutTitle = "Iwwer Quirbel2.";

// The body: two sentences, two carriage returns, then the version line.
std::string AboutText();
