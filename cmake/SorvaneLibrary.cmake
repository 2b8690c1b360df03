# One static library per source folder: every .cpp directly in the folder (not in sub-folders, which are
# libraries of their own) goes in, and src/ is the include root.
function(sorvane_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${SORVANE_SOURCE_ROOT}/src/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # A folder of headers only (records without behaviour yet).
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${SORVANE_SOURCE_ROOT}/src)
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
endfunction()

# One test binary per test folder, each a single CTest entry; tests/support is linked into all of them.
function(sorvane_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${SORVANE_SOURCE_ROOT}/tests/${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gmock_main)
  add_test(NAME ${name} COMMAND ${name})
endfunction()
