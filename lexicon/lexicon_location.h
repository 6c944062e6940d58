#pragma once
// Where the program finds verbes.txt: in the working directory, as it always has, or
// else in the copy installed with the program, so that the installed program started
// from any folder has its lexicon.

#include <string>

// "verbes.txt" when the working directory holds one (whatever it is: a file that cannot
// be read is reported as such) or when no installed copy exists either; else the copy
// installed at installedFolder, relative to programFolder, the folder of the running
// program (for an installed program, bin/ and ../share/quirbel2).
std::string FindLexicon(const std::string& programFolder, const std::string& installedFolder);
