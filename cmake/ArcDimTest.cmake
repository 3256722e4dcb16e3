# Test helpers shared by every tests/<module>/CMakeLists.txt.
#
# Natively GoogleTest comes from Debian's libgtest-dev; for the mingw build it is compiled from
# the source that Debian's googletest package ships, in the same CMake run.

macro(arcdim_setup_gtest)
  if(WIN32)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Newer GoogleTest sources define the namespaced names themselves.
    if(NOT TARGET GTest::gtest)
      add_library(GTest::gtest ALIAS gtest)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)

  # Where the fixture files lie, in one small library of its own: the test programs' compilations
  # then hold no path of this checkout, and a compiler cache serves them to every checkout.
  add_library(arcdim_test_data STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestData.cpp)
  target_include_directories(arcdim_test_data PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(arcdim_test_data PRIVATE
    ARCDIM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
endmacro()

# arcdim_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# Builds one test program NAME (linked with gtest_main) into ${ARCDIM_TEST_OUTPUT_DIR}.
# Natively its tests are registered with CTest one by one; under mingw the program is only
# built, and ./scripts/test runs it once under Wine.
#
# A test program is compiled for a short build: its files as one unit (GoogleTest's header and
# its templates are compiled once per program, not once per file), without optimisation of the
# test code itself (the libraries under test keep their build's optimisation), and in the
# sanitizer build without the fuzzers' coverage counters, which only the fuzz targets read.
# The unit names its files relative to tests/, so that it reads the same in every checkout and a
# compiler cache serves one checkout's compilation to the next. Test files of one program
# therefore must not define the same name in their anonymous namespaces.
function(arcdim_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  set(unit_text "// The test program ${name}: its files as one unit.\n")
  foreach(source ${T_SOURCES})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR}/tests ${source})
    string(APPEND unit_text "#include \"${source}\"\n")
  endforeach()
  set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_unit.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "${unit_text}")
  add_executable(${name} ${unit})
  target_link_libraries(${name} PRIVATE ${T_LIBS} arcdim_test_data GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -O0)
  if(CMAKE_CXX_FLAGS MATCHES "fuzzer-no-link")
    target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARCDIM_TEST_OUTPUT_DIR})
  if(NOT WIN32)
    # Labelled, so that a run that starts each program once itself can leave them out of ctest.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES LABELS unit)
  endif()
endfunction()
