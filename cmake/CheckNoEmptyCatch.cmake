# Fails when a source file of src/ holds an empty catch block.
#
# Nothing the program calls reports errors by throwing (Qt and the database
# layer answer with return values), so a try/catch is written only around a
# call that really can throw, and its catch says so and does something. A
# catch whose body is empty, or holds nothing but comments, hides such a
# failure and is refused, whatever it catches ("catch (...) {}",
# "catch (const std::exception &) { // ignored }").
#
# Run by ctest as no_empty_catch_blocks (-DROOT=<source dir>).
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
if(NOT _files)
  message(FATAL_ERROR "no sources found under ${ROOT}/src")
endif()

set(_ws "[ \t\r\n]*")
set(_bad "")
foreach(_f IN LISTS _files)
  file(READ "${_f}" _rest)
  string(FIND "${_rest}" "catch" _any)
  if(_any EQUAL -1)
    continue()
  endif()
  file(RELATIVE_PATH _rel "${ROOT}" "${_f}")
  set(_line 1)
  while(TRUE)
    # A catch up to the first closing brace after its opening one: the whole
    # block when it holds no nested block.
    string(REGEX MATCH "catch${_ws}\\([^)]*\\)${_ws}{[^}]*}" _block "${_rest}")
    if(NOT _block)
      break()
    endif()
    string(FIND "${_rest}" "${_block}" _at)
    string(SUBSTRING "${_rest}" 0 ${_at} _before)
    string(REGEX REPLACE "[^\n]" "" _newlines "${_before}")
    string(LENGTH "${_newlines}" _count)
    math(EXPR _line "${_line} + ${_count}")

    string(REGEX REPLACE "^[^{]*{" "" _body "${_block}")
    string(REGEX REPLACE "}$" "" _body "${_body}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" _body "${_body}")
    string(REGEX REPLACE "//[^\n]*" "" _body "${_body}")
    string(REGEX REPLACE "[ \t\r\n;]" "" _body "${_body}")
    if(_body STREQUAL "")
      list(APPEND _bad "${_rel}:${_line}")
    endif()

    # On after the catch's head, counting the lines passed over.
    string(LENGTH "catch" _skip)
    math(EXPR _from "${_at} + ${_skip}")
    string(SUBSTRING "${_rest}" ${_from} -1 _rest)
  endwhile()
endforeach()

if(_bad)
  list(JOIN _bad "\n  " _list)
  message(FATAL_ERROR "empty catch blocks (catch only what can throw, and handle it):\n  ${_list}")
endif()
