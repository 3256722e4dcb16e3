// The one file of the tests that differs between checkouts. It includes nothing (not even
// TestData.h, which brings <filesystem>), so that compiling it anew in each checkout is quick.
const char* TestDataFolder() {
  return ARCDIM_TEST_DATA_DIR;
}
