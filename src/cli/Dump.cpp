// arcdim-cli dump FILE: reads an exchange file as the tool does and prints what was read as JSON.
#include <iostream>

#include "cli/Command.h"
#include "cli/DumpExchange.h"
#include "exchange/JwwGaibu.h"
#include "util/Utf.h"

namespace {

constexpr int kExitUnreadable = 1;

int RunDump(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].empty()) {
    err << "usage: arcdim-cli dump FILE\n";
    return kExitUsage;
  }
  TJGdata jg;
  if (!jg.OpenTempFile(Utf8ToUtf16(args[0]))) {
    err << "arcdim-cli dump: cannot read '" << args[0] << "'\n";
    return kExitUnreadable;
  }
  dump_json::WriteExchange(jg, out);
  out.flush();
  return out ? kExitOk : kExitUnreadable;
}

ArcdimCommand dumpCommand("dump", "dump FILE", RunDump);

}  // namespace
