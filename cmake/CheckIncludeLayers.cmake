# Fails when an include runs against the order of the layers.
#
# The layers are the sp_add_area() calls of CMakeLists.txt: one library per
# source folder, each linking libraries declared before it. A file of a
# folder of src/ may include headers of its own folder and of the folders of
# the libraries its library links, directly or through them; so areas on the
# same level (purchasing/, sales/, money/ ... each linking the same libraries)
# never include each other, and a lower layer never includes a higher one.
# Links made with sp_link_registered() (the shell's link to the areas whose
# registration functions it calls) give no right to include.
#
# Tests (tests/ mirrors src/) keep the business areas of a level apart as
# well: a test folder includes the headers of an area that shares its level
# with others only when its own folder may (the tests of the other areas, of
# the layers below and of the shell reach such an area through the shell's
# registration, never through its headers).
#
# A library built WITHOUT_WIDGETS (the fault log, the database layer, the
# values, the shared records, the document engine) links only libraries built
# so, and its folder names no Qt Gui or Widgets header by its module's path
# (<QtWidgets/QWidget>); ctest engine_without_widgets compiles those folders
# with Qt Core and Sql alone, which catches every other widget include.
#
# Run by ctest as includes_follow_link_order (-DROOT=<source dir>).
cmake_minimum_required(VERSION 3.25)
file(READ "${ROOT}/CMakeLists.txt" _lists)
string(REGEX REPLACE "#[^\n]*" "" _lists "${_lists}")

# Variables set in the file, for the ${VAR} lists among the links.
string(REGEX MATCHALL "set\\([A-Za-z_0-9]+[^)]*\\)" _sets "${_lists}")
foreach(_s IN LISTS _sets)
  string(REGEX REPLACE "^set\\(([A-Za-z_0-9]+)(.*)\\)$" "\\1" _name "${_s}")
  string(REGEX REPLACE "^set\\(([A-Za-z_0-9]+)(.*)\\)$" "\\2" _value "${_s}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" _value "${_value}")
  list(FILTER _value EXCLUDE REGEX "^$")
  set(_var_${_name} "${_value}")
endforeach()

set(_targets "")
set(_bad "")
string(REGEX MATCHALL "sp_add_area\\([^)]*\\)" _calls "${_lists}")
foreach(_c IN LISTS _calls)
  string(REGEX REPLACE "^sp_add_area\\((.*)\\)$" "\\1" _args "${_c}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" _args "${_args}")
  list(FILTER _args EXCLUDE REGEX "^$")
  list(POP_FRONT _args _target _dir)
  set(_without_widgets_${_target} FALSE)
  if("WITHOUT_WIDGETS" IN_LIST _args)
    set(_without_widgets_${_target} TRUE)
  endif()
  set(_links "")
  foreach(_a IN LISTS _args)
    if(_a MATCHES "^\\$\\{([A-Za-z_0-9]+)\\}$")
      list(APPEND _links ${_var_${CMAKE_MATCH_1}})
    else()
      list(APPEND _links ${_a})
    endif()
  endforeach()
  list(FILTER _links INCLUDE REGEX "^sp_")
  list(SORT _links)
  # Every library links only libraries declared before it.
  set(_reach "")
  foreach(_l IN LISTS _links)
    if(NOT _l IN_LIST _targets)
      list(APPEND _bad "CMakeLists.txt: ${_target} links ${_l}, which is not declared before it")
    else()
      list(APPEND _reach ${_l} ${_reach_${_l}})
      if(_without_widgets_${_target} AND NOT _without_widgets_${_l})
        list(APPEND _bad "CMakeLists.txt: ${_target} is built WITHOUT_WIDGETS but links ${_l}, which is not")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _reach)
  string(REGEX REPLACE "^src/" "" _folder "${_dir}")
  set(_reach_${_target} "${_reach}")
  set(_links_${_target} "${_links}")
  set(_folder_${_target} "${_folder}")
  set(_target_of_${_folder} "${_target}")
  list(APPEND _targets ${_target})
endforeach()
if(NOT _targets)
  message(FATAL_ERROR "no sp_add_area() calls found in ${ROOT}/CMakeLists.txt")
endif()

# The folders, longest first so that the deepest one matching a path wins.
set(_folders "")
foreach(_t IN LISTS _targets)
  list(APPEND _folders "${_folder_${_t}}")
endforeach()
list(SORT _folders ORDER DESCENDING)

# The business areas that share their level: above the shared records, with
# the same links as another area.
set(_shared "")
foreach(_a IN LISTS _targets)
  if(NOT sp_common IN_LIST _reach_${_a})
    continue()
  endif()
  foreach(_b IN LISTS _targets)
    if(NOT _a STREQUAL _b AND "${_links_${_a}}" STREQUAL "${_links_${_b}}")
      list(APPEND _shared ${_a})
    endif()
  endforeach()
endforeach()

# The folder of a path relative to src/ (or tests/); empty when none.
function(_folder_of path out)
  set(_found "")
  foreach(_f IN LISTS _folders)
    string(LENGTH "${_f}/" _n)
    string(SUBSTRING "${path}" 0 ${_n} _head)
    if(_head STREQUAL "${_f}/")
      set(_found "${_f}")
      break()
    endif()
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()

foreach(_root src tests)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false "${ROOT}/${_root}/*.h" "${ROOT}/${_root}/*.cpp")
  list(SORT _files)
  foreach(_f IN LISTS _files)
    file(RELATIVE_PATH _rel "${ROOT}/${_root}" "${_f}")
    _folder_of("${_rel}" _own)
    if(_root STREQUAL "src" AND NOT _own)
      continue() # the program's main(), above every layer
    endif()
    set(_own_target "")
    if(_own)
      set(_own_target "${_target_of_${_own}}")
    endif()
    if(_root STREQUAL "src" AND _without_widgets_${_own_target})
      file(STRINGS "${_f}" _qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt(Gui|Widgets|PrintSupport|Charts)/")
      foreach(_line IN LISTS _qt_includes)
        string(STRIP "${_line}" _line)
        list(APPEND _bad "src/${_rel}: ${_line} (${_own}/ is built without widgets)")
      endforeach()
    endif()
    file(STRINGS "${_f}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _path "${_line}")
      _folder_of("${_path}" _used)
      if(NOT _used OR _used STREQUAL _own)
        continue()
      endif()
      set(_used_target "${_target_of_${_used}}")
      set(_allowed FALSE)
      if(_own_target AND _used_target IN_LIST _reach_${_own_target})
        set(_allowed TRUE)
      elseif(_root STREQUAL "tests" AND NOT _used_target IN_LIST _shared)
        set(_allowed TRUE)
      endif()
      if(NOT _allowed)
        list(APPEND _bad "${_root}/${_rel}: includes ${_path} (${_used}/ is not below the folder's place)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_bad)
  list(JOIN _bad "\n  " _list)
  message(FATAL_ERROR "includes against the order of the layers:\n  ${_list}")
endif()
