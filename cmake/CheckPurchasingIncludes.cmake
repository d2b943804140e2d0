# Fails when a source or test file outside purchasing/ includes a header of
# purchasing/: the shell reaches the purchase area through
# shell/AreaRegistration.h, the framework and the other areas not at all.
# Run by ctest as purchasing_headers_stay_inside (-DROOT=<source dir>).
file(GLOB_RECURSE _files LIST_DIRECTORIES false
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp")
set(_bad "")
foreach(_f IN LISTS _files)
  file(RELATIVE_PATH _rel "${ROOT}" "${_f}")
  if(_rel MATCHES "^(src|tests)/purchasing/")
    continue()
  endif()
  file(STRINGS "${_f}" _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*purchasing/")
  if(_hits)
    list(APPEND _bad "${_rel}")
  endif()
endforeach()
if(_bad)
  list(JOIN _bad "\n  " _list)
  message(FATAL_ERROR "headers of purchasing/ included outside purchasing/:\n  ${_list}")
endif()
