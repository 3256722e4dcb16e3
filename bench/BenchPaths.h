// Where a benchmark finds the bundled sample and this build's console program. Kept out of the
// benchmarks' compile options, so that their compilations are the same in every checkout and a
// compiler cache serves them to the next one.
#pragma once

// samples/basic/JWC_TEMP.TXT of the source tree.
const char* BenchSampleFile();
// arcdim-cli of the build the benchmark belongs to.
const char* BenchConsoleProgram();
