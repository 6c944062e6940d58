#pragma once
// Every event handler runs through RunGuarded: an exception must never unwind through
// Qt. Its message goes to the application's one error box and the program goes on.

#include <functional>

#include "ui/dialogs.h"

void RunGuarded(Dialogs& dialogs, const std::function<void()>& handler);
