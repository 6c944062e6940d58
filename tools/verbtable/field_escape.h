#pragma once
// verbtable writes one entry per line and one field between two tabs; a field's own
// text must not break either, for any reader, nor send control codes to a terminal.

#include <string>

// The text with a backslash doubled, TAB, CR and LF written \t, \r and \n, and every
// other control character (U+0000..U+001F, U+007F, U+0080..U+009F), the line and
// paragraph separators U+2028 and U+2029, and every byte that is not part of
// well-formed UTF-8 written \xNN per byte, in upper-case hex. Every other byte stays.
// Taken by value: a text with nothing to escape, the common case, is handed back as it is.
std::string EscapedField(std::string text);
