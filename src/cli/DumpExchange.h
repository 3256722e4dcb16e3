// The dump of an exchange object as JSON: what the reader took from the host's file.
#pragma once

#include <ostream>

#include "exchange/JwwGaibu.h"

namespace dump_json {

// Writes the whole exchange object as one JSON document: settings, text styles, current settings,
// layer names, indicated points and every stored entity in arrival order.
void WriteExchange(const TJGdata& jg, std::ostream& out);

}  // namespace dump_json
