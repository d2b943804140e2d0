# sp_add_area(<target> <folder> <link deps...>)
# Builds every .cpp of a source folder (and its subfolders) into one static
# library. A folder without sources yet becomes an interface library so that
# later folders can already name it.
set(SP_AREAS "" CACHE INTERNAL "")
function(sp_add_area target dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  list(FILTER _srcs INCLUDE REGEX "\\.(cpp|qrc)$")
  if(_srcs)
    add_library(${target} STATIC)
    file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    target_sources(${target} PRIVATE ${_srcs} ${_hdrs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql ${ARGN})
  endif()
  set(SP_AREAS ${SP_AREAS} ${target} CACHE INTERNAL "")
endfunction()

# sp_link_registered(<target> <libraries...>)
# Links the libraries whose registration functions the target calls through
# its own declarations of them (shell/AreaRegistration.h). Unlike the links of
# sp_add_area these give no right to include the libraries' headers.
function(sp_link_registered target)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# sp_test_target(<target>): compile settings shared by the test executables,
# the benchmarks and their support library: debug information of lines only
# (enough for a backtrace; QtTest reports a failed check's file and line from
# its macros), and the tests' precompiled header, which sp_testsupport builds.
function(sp_test_target target)
  target_compile_options(${target} PRIVATE -g1)
  sp_use_test_pch(${target})
endfunction()

# sp_add_bench(<name> <source under tests/> <library> [more libraries...])
# A benchmark run by hand from build/tests, not by ctest; it gets a fresh
# database beside the program like the tests.
function(sp_add_bench name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} sp_testsupport Qt6::Test)
  sp_test_target(${name})
  add_dependencies(${name} sp_fresh_db)
endfunction()

# sp_add_tests(<folder under tests/> <library> [more libraries...])
# Every tst_*.cpp in the folder becomes its own test executable, run offscreen
# with a temporary program folder of its own.
function(sp_add_tests dir lib)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/tst_*.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.h)
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    add_executable(${_name} ${_t} ${_helpers})
    set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${_name} PRIVATE ${lib} ${ARGN} sp_testsupport Qt6::Test)
    sp_test_target(${_name})
    # Light optimisation: the code under test is the libraries', built as
    # the program is.
    target_compile_options(${_name} PRIVATE -O1)
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SP_SOURCE_DIR=${CMAKE_SOURCE_DIR};SP_FRESH_DB=${SP_APPDIR}/sp_data.pdb;SP_DB_DIR=${CMAKE_SOURCE_DIR}/db"
      TIMEOUT 300)
    add_dependencies(${_name} sp_fresh_db)
  endforeach()
endfunction()
