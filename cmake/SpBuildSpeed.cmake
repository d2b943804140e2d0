# What keeps a build short: links that copy the debug information as it is
# (no compression) with a fast linker when there is one; the libraries'
# sources compiled eight to a unit; one test executable per test folder,
# compiled without optimisation, with line tables only and Qt's headers
# precompiled once (SpAreas.cmake); no waiting of one library's compiles for
# another's; and ccache when it is installed.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(SP_LLD ld.lld)
  if(SP_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# A target's moc and compiles do not wait until the libraries it links are
# built (no target uses a file that another target generates), so the
# libraries compile side by side.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # ccache caches the precompiled header and the compiles that use it only
  # with this sloppiness; any sloppiness configured already is kept.
  execute_process(COMMAND ${CCACHE_PROGRAM} --get-config sloppiness
                  OUTPUT_VARIABLE _sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" _sloppiness "${_sloppiness}")
  list(APPEND _sloppiness pch_defines time_macros)
  list(REMOVE_DUPLICATES _sloppiness)
  list(REMOVE_ITEM _sloppiness "")
  list(JOIN _sloppiness "," _sloppiness)
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${_sloppiness} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${_sloppiness} ${CCACHE_PROGRAM})
endif()

# sp_use_test_pch(<target>): the target uses the tests' precompiled header:
# QtTest (which brings all of QtCore) and the widget and SQL headers the
# tests use most, built once by sp_testsupport, and the hook that makes a
# test file's QTEST_MAIN register its class (tests/support/TestClassMain.h).
function(sp_use_test_pch target)
  if(target STREQUAL "sp_testsupport")
    target_precompile_headers(${target} PRIVATE
      <QtTest> <QString> <QStringList> <QVector> <QHash> <QVariant> <QVariantList> <QDate> <QDateTime>
      <QFile> <QDir> <QPointer> <QTimer> <QRegularExpression>
      <QSqlQuery> <QSqlRecord> <QSqlError>
      <QWidget> <QDialog> <QApplication> <QKeyEvent> <QAction> <QMenu>
      <QPushButton> <QLineEdit> <QLabel> <QComboBox> <QCheckBox> <QRadioButton> <QGroupBox>
      <QPlainTextEdit> <QDateEdit> <QTreeWidget> <QAbstractItemView>
      <QHBoxLayout> <QVBoxLayout> <QGridLayout> <QMdiArea> <QMdiSubWindow>
      ${CMAKE_SOURCE_DIR}/tests/support/TestClassMain.h)
  else()
    target_precompile_headers(${target} REUSE_FROM sp_testsupport)
  endif()
endfunction()

# sp_moc_own_headers(): every target of the project runs moc through
# moc-own-headers.sh (see there), called once all targets exist.
function(sp_moc_own_headers)
  get_target_property(SP_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT SP_REAL_MOC)
    return()
  endif()
  set(_wrapper ${CMAKE_BINARY_DIR}/moc-own-headers.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-own-headers.sh.in ${_wrapper} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_automoc ${_t} AUTOMOC)
      if(_automoc)
        set_property(TARGET ${_t} PROPERTY AUTOMOC_EXECUTABLE ${_wrapper})
        # moc's step is redone when a file it read or the folder's
        # CMakeLists.txt changes, not when a glob picks up a new source (whose
        # moc output would then be missing): when the target's sources have
        # changed since the last configure, its step's stamp goes.
        get_target_property(_sources ${_t} SOURCES)
        get_target_property(_bin ${_t} BINARY_DIR)
        string(JOIN "\n" _now ${_sources})
        set(_list ${CMAKE_BINARY_DIR}/autogen-sources/${_t}.txt)
        set(_before "")
        if(EXISTS ${_list})
          file(READ ${_list} _before)
        endif()
        if(NOT _before STREQUAL _now)
          file(WRITE ${_list} "${_now}")
          file(REMOVE ${_bin}/${_t}_autogen/timestamp)
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
