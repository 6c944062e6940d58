#pragma once
// A copy of a store checked by the store's own code, before it leaves the page as a file
// for the desktop or enters it from one.

#include <optional>
#include <string>

// Opens the store at path as the desktop does and closes it again, which writes its
// -wal into the file. Nothing when it is a store of this program that the page can
// keep, else the learner's reason why not. A file that is no SQLite database at all
// is refused before SQLite sees it: the store would start a new one in it.
std::optional<std::string> CheckStoreCopy(const std::string& path);
