#include "support/TestData.h"

const char* TestDataFolder() { return ARCDIM_TEST_DATA_DIR; }
