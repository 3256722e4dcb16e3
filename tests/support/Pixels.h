// The pixel values (0xRRGGBB) that the picture tests look for.
#pragma once

#include <cstdint>

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;
