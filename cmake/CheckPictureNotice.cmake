# cmake -DNOTICE=<file> -DQRC=<file> -P CheckPictureNotice.cmake
#
# The licence notice of the command pictures as it stands beside the built
# program (NOTICE): it names the icon set in both of its packages, its
# authors and its licences with their addresses, and exactly the pictures
# that the build compiled in (the resource file QRC, cmake/BarPictures.cmake).
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${NOTICE}")
  message(FATAL_ERROR "No notice of the pictures' licence beside the program: ${NOTICE}")
endif()
file(READ "${NOTICE}" _text)
string(REGEX REPLACE "[ \t\r\n]+" " " _flat "${_text}")

set(_faults "")
foreach(_needed
        "Adwaita icon theme" "adwaita-icon-theme 43" "adwaita-icon-theme-legacy 46.2"
        "GNOME Project" "https://www.gnome.org"
        "Creative Commons Attribution-ShareAlike 3.0 United States License"
        "https://creativecommons.org/licenses/by-sa/3.0/us/"
        "GNU Lesser General Public License, version 3" "https://www.gnu.org/licenses/lgpl-3.0.html")
  string(FIND "${_flat}" "${_needed}" _at)
  if(_at EQUAL -1)
    list(APPEND _faults "it does not say \"${_needed}\"")
  endif()
endforeach()

file(READ "${QRC}" _qrc)
string(REGEX MATCHALL "alias=\"bar/[a-z-]+\\.png\"" _compiled "${_qrc}")
list(TRANSFORM _compiled REPLACE "alias=\"bar/([a-z-]+\\.png)\"" "\\1")
if(NOT _compiled)
  message(FATAL_ERROR "No picture read from ${QRC}")
endif()
string(REGEX MATCHALL "[a-z-]+\\.png" _named "${_text}")

foreach(_name IN LISTS _compiled)
  if(NOT _name IN_LIST _named)
    list(APPEND _faults "${_name} is compiled in but not named")
  endif()
endforeach()
foreach(_name IN LISTS _named)
  if(NOT _name IN_LIST _compiled)
    list(APPEND _faults "${_name} is named but not compiled in")
  endif()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _faults)
  message(FATAL_ERROR "The notice ${NOTICE}:\n  ${_faults}")
endif()
