/*
 * Hands out two paths fixed by macros when this unit is compiled, not looked up at run time.
 */
#include "BenchPaths.h"

const char* BenchSampleFile() { return ARCDIM_SAMPLE_FILE; }

const char* BenchConsoleProgram() { return ARCDIM_CLI; }
