# The pictures of the command buttons (src/platform/dialogs/BarButton.cpp),
# taken from the full-colour 24×24 set of the Adwaita icon theme by the GNOME
# Project (CC-BY-SA 3.0 United States or LGPL 3: resources/pictures-licence.txt,
# copied beside the program) and built into the program, so that it shows
# them on a machine without the set. Debian 12 has the set in the package
# adwaita-icon-theme, folder Adwaita/24x24; Debian 13 in a package of its own,
# adwaita-icon-theme-legacy, folder AdwaitaLegacy/24x24, with the same
# sub-folders. Either is found.
#
# SP_ICON_ROOT          the folder of the icon themes, where AdwaitaLegacy/24x24
#                       and then Adwaita/24x24 are looked for;
# SP_BAR_PICTURE_THEME  a 24x24 folder of the set to take the pictures from
#                       instead (as before: the folder itself, no other is
#                       looked at); empty, the set is found under SP_ICON_ROOT.
#
# sp_add_bar_pictures(<target>): compiles the pictures into <target> as the
# resource "bar_pictures", each under :/bar/<name>.png.
if(NOT DEFINED SP_ICON_ROOT)
  set(SP_ICON_ROOT /usr/share/icons CACHE PATH
      "The icon themes' folder, holding AdwaitaLegacy/24x24 (Debian 13) or Adwaita/24x24 (Debian 12)")
endif()
if(NOT DEFINED SP_BAR_PICTURE_THEME)
  set(SP_BAR_PICTURE_THEME "" CACHE PATH
      "The 24x24 folder of the Adwaita icon set to take the pictures from (empty: found under SP_ICON_ROOT)")
endif()

# The pictures' names, read from the command table Pictures[] of
# BarButton.cpp (its rows {"caption", "picture"},), so that the build compiles
# in exactly the pictures the table names.
set(_sp_bar_table ${CMAKE_CURRENT_LIST_DIR}/../src/platform/dialogs/BarButton.cpp)
set(_sp_bar_row "^ *\\{\"[^\"]+\", \"([a-z-]+)\"\\},$")
file(STRINGS ${_sp_bar_table} SP_BAR_PICTURES ENCODING UTF-8 REGEX "${_sp_bar_row}")
list(TRANSFORM SP_BAR_PICTURES REPLACE "${_sp_bar_row}" "\\1")
list(REMOVE_DUPLICATES SP_BAR_PICTURES)
if(NOT SP_BAR_PICTURES)
  message(FATAL_ERROR "No picture name read from the table Pictures[] of ${_sp_bar_table}")
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sp_bar_table})
endif()

# sp_find_bar_pictures(<out>): the qrc entries of the pictures, all taken
# from the first 24x24 folder that holds every one of them; stops the build
# with a message naming both packages when none does.
function(sp_find_bar_pictures out)
  if(SP_BAR_PICTURE_THEME)
    set(_folders ${SP_BAR_PICTURE_THEME})
  else()
    set(_folders ${SP_ICON_ROOT}/AdwaitaLegacy/24x24 ${SP_ICON_ROOT}/Adwaita/24x24)
  endif()
  set(_not_found "")
  foreach(_folder IN LISTS _folders)
    set(_entries "")
    set(_missing "")
    foreach(_name IN LISTS SP_BAR_PICTURES)
      unset(_file)
      find_file(_file ${_name}.png
                PATHS ${_folder}/legacy ${_folder}/mimetypes ${_folder}/places ${_folder}/status
                NO_DEFAULT_PATH NO_CACHE)
      if(NOT _file)
        set(_missing ${_name}.png)
        break()
      endif()
      string(APPEND _entries "    <file alias=\"bar/${_name}.png\">${_file}</file>\n")
    endforeach()
    if(NOT _missing)
      message(STATUS "Command pictures: ${_folder}")
      set(${out} "${_entries}" PARENT_SCOPE)
      return()
    endif()
    list(APPEND _not_found "${_missing} is not in ${_folder}")
  endforeach()
  list(JOIN _not_found "; " _not_found)
  message(FATAL_ERROR
          "The icon set of the command pictures is missing (${_not_found}): install the Debian package "
          "adwaita-icon-theme-legacy (Debian 13 and later) or adwaita-icon-theme (Debian 12), "
          "or run bash scripts/setup-deps.sh, which installs the one the distribution has.")
endfunction()

function(sp_add_bar_pictures target)
  sp_find_bar_pictures(_entries)
  set(_qrc ${CMAKE_BINARY_DIR}/bar_pictures/bar_pictures.qrc)
  set(_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${_entries}  </qresource>\n</RCC>\n")
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${_qrc} CONTENT "${_text}" @ONLY)
  target_sources(${target} PRIVATE ${_qrc})
endfunction()

# Run as a script (cmake [-DSP_ICON_ROOT=<folder>] [-DSP_BAR_PICTURE_THEME=<folder>]
# -P BarPictures.cmake), it only looks for the pictures and says where it
# found them: the ctests bar_pictures_*.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  sp_find_bar_pictures(_entries)
endif()
