# sp_add_area(<target> <folder> [WITHOUT_WIDGETS] <link deps...>)
# Builds every .cpp of a source folder (and its subfolders) into one static
# library. A folder without sources yet becomes an interface library so that
# later folders can already name it. A library WITHOUT_WIDGETS links Qt Core
# and Sql only (and the libraries it names, themselves without widgets:
# ctest includes_follow_link_order); the others link Qt Gui and Widgets too.
set(SP_AREAS "" CACHE INTERNAL "")
# Files compiled on their own rather than in a library's shared units: their
# file-local helpers carry the same names as those of a neighbour.
set(SP_OWN_UNIT
    src/analysis/PurchaseAnalyses.cpp
    src/analysis/SalesAnalyses.cpp
    src/documents/EntrySettingsDialog.cpp
    src/documents/StandardHeaderBlocks.cpp
    src/pickers_stock/sp_kcbjselect.cpp
    src/pickers_stock/sp_spselect.cpp
    src/platform/sheet/XlsxReader.cpp
    src/stock_documents/RequisitionKinds.cpp
    src/stock_documents/RequisitionReports.cpp
    src/stock_documents/StockMoveReports.cpp)
set(SP_AREAS_WITHOUT_WIDGETS "" CACHE INTERNAL "")
function(sp_add_area target dir)
  cmake_parse_arguments(PARSE_ARGV 2 _area "WITHOUT_WIDGETS" "" "")
  set(_links ${_area_UNPARSED_ARGUMENTS})
  if(_area_WITHOUT_WIDGETS)
    set(_qt Qt6::Core Qt6::Sql)
    set(SP_AREAS_WITHOUT_WIDGETS ${SP_AREAS_WITHOUT_WIDGETS} ${target} CACHE INTERNAL "")
  else()
    set(_qt Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  list(FILTER _srcs INCLUDE REGEX "\\.(cpp|qrc)$")
  if(_srcs)
    add_library(${target} STATIC)
    file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    target_sources(${target} PRIVATE ${_srcs} ${_hdrs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${_qt} ${_links})
    # The sources of a library are compiled a few at a time in one unit, so
    # Qt's headers are parsed once for each group rather than for each file.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    foreach(_f IN LISTS SP_OWN_UNIT)
      if(_f MATCHES "^${dir}/")
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${_f} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${_qt} ${_links})
  endif()
  set_property(TARGET ${target} PROPERTY SP_SOURCE_FOLDER ${CMAKE_SOURCE_DIR}/${dir})
  set(SP_AREAS ${SP_AREAS} ${target} CACHE INTERNAL "")
endfunction()

# sp_link_registered(<target> <libraries...>)
# Links the libraries whose registration functions the target calls through
# its own declarations of them (shell/AreaRegistration.h). Unlike the links of
# sp_add_area these give no right to include the libraries' headers.
function(sp_link_registered target)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# sp_test_target(<target>): compile settings shared by the test executables
# and their support library: no optimisation and debug information of lines
# only (enough for a backtrace; QtTest reports a failed check's file and line
# from its macros; the code under test is the libraries', built as the
# program is), and the tests' precompiled header, which sp_testsupport builds.
function(sp_test_target target)
  target_compile_options(${target} PRIVATE -O0 -g1)
  sp_use_test_pch(${target})
endfunction()

# sp_add_bench(<name> <source under tests/> <library> [more libraries...])
# A benchmark run by hand from build/tests, not by ctest; it gets a fresh
# database beside the program like the tests. Benchmarks are optimised like
# the program, so the SQL they time directly is timed as fairly as the window.
function(sp_add_bench name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} sp_testsupport Qt6::Test)
  target_compile_options(${name} PRIVATE -g1)
  add_dependencies(${name} sp_fresh_db)
endfunction()

# sp_add_tests(<folder under tests/> <library> [more libraries...])
# The tst_*.cpp of a folder are one executable, tests_<folder> (one link
# instead of one per test; see tests/support/TestClassMain.h). Each file stays
# a test of its own for ctest, under the file's name, run offscreen in a
# process of its own with a temporary program folder of its own; a target of
# that name builds the folder's executable.
function(sp_add_tests dir lib)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/tst_*.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.h)
  string(REPLACE "/" "_" _exe "tests_${dir}")
  add_executable(${_exe} ${_tests} ${_helpers} ${CMAKE_SOURCE_DIR}/tests/support/main/TestMain.cpp)
  set_target_properties(${_exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${_exe} PRIVATE ${lib} ${ARGN} sp_testsupport Qt6::Test)
  sp_test_target(${_exe})
  # Every test includes its own moc output, so the target's moc unit is
  # empty: it needs no precompiled header.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${_exe}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_dependencies(${_exe} sp_fresh_db)
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    add_test(NAME ${_name} COMMAND ${_exe} ${_name})
    set_tests_properties(${_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SP_SOURCE_DIR=${CMAKE_SOURCE_DIR};SP_FRESH_DB=${SP_APPDIR}/sp_data.pdb;SP_DB_DIR=${CMAKE_SOURCE_DIR}/db"
      TIMEOUT 300)
    add_custom_target(${_name})
    add_dependencies(${_name} ${_exe})
    set_property(GLOBAL PROPERTY SP_TEST_EXE_${_name} ${_exe})
  endforeach()
endfunction()

# sp_test_links(<test> <libraries...>): what one test needs beyond its
# folder's libraries, linked into the folder's executable.
function(sp_test_links test)
  get_property(_exe GLOBAL PROPERTY SP_TEST_EXE_${test})
  target_link_libraries(${_exe} PRIVATE ${ARGN})
endfunction()

# sp_test_depends(<test> <targets...>): targets built before the test's
# folder executable.
function(sp_test_depends test)
  get_property(_exe GLOBAL PROPERTY SP_TEST_EXE_${test})
  add_dependencies(${_exe} ${ARGN})
endfunction()
