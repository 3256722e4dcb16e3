// The value text of a dimension given without one, as the store and as the output round it.
#include "exchange/EntityRules.h"

#include <cmath>

namespace entity_rules {

std::u16string StoredLengthText(double lx1, double ly1, double lx2, double ly2) {
  const long double length = Distance(lx1, ly1, lx2, ly2);
  const long double steps = std::trunc(length / 1e-10L + 0.5L);
  return RealStr(static_cast<double>(steps * 1e-10L));
}

// The rounding stays in floating point, so a huge length cannot overflow an integer. From 2^53
// steps of 1e-10 on (lengths of about 9e5 and more) a double has no finer digits left to round,
// and the quotient would overflow for lengths near the top of the range: such a length is written
// as it is.
std::u16string WrittenLengthText(double lx1, double ly1, double lx2, double ly2) {
  constexpr double kWholeSteps = 9007199254740992.0;  // 2^53
  const double length = Distance(lx1, ly1, lx2, ly2);
  const double steps = length / 1e-10;
  if (!(steps < kWholeSteps)) return RealStr(length);
  return RealStr(std::trunc(steps + 0.5) * 1e-10);
}

}  // namespace entity_rules
