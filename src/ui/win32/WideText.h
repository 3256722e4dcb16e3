// UTF-16 texts as the wide strings of the W functions (wchar_t is 16 bits on Windows).
#pragma once

#include <string>

namespace ui {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace ui
