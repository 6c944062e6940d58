#pragma once
// Where the learner's progress is kept: the application's data folder for this user,
// $XDG_DATA_HOME/Quirbel2/progress.sqlite on Linux.

#include <string>

// Empty when the system gives no such folder. The application name must be set.
std::string ProgressStorePath();
