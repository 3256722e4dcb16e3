// Shared by the fuzz targets: a private scratch folder and file helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/JwwGaibu.h"

namespace fuzzing {

// A folder of this process's own, created on first use (UTF-16, with a trailing "/").
const std::u16string& ScratchDir();

// Writes bytes to the file, replacing it.
void WriteBytes(const std::u16string& path, const uint8_t* data, size_t size);

// The file's bytes, empty when it cannot be read.
std::string ReadBytes(const std::u16string& path);

// Stops the run with a message when a check fails, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);

// Checks the store's invariants: every order entry names an existing record, EntN is the sum of
// the kind counts, and every table's length follows the blocks-of-1000 rule.
void CheckStore(const TJGdata& jg);

}  // namespace fuzzing
