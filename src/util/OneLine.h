// Texts that must stay on one line: a command of the host's file, a value of the settings file,
// the text of a single-line field.
#pragma once

#include <string>
#include <string_view>

// The text with each CR and each LF replaced by a blank, so that it cannot end its line early
// or start another. Every other character, and the length, stay.
std::u16string OnOneLine(std::u16string_view text);
