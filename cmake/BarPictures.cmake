# The pictures of the command buttons (src/platform/dialogs/BarButton.cpp),
# taken from the Adwaita icon theme's full-colour 24×24 set (Debian package
# adwaita-icon-theme, CC-BY-SA 3.0 or LGPL 3) and built into the program, so
# that it shows them on a machine without the theme.
#
# sp_add_bar_pictures(<target>): compiles the pictures into <target> as the
# resource "bar_pictures", each under :/bar/<name>.png.
if(NOT DEFINED SP_BAR_PICTURE_THEME)
  set(SP_BAR_PICTURE_THEME /usr/share/icons/Adwaita/24x24 CACHE PATH
      "The 24x24 folder of the Adwaita icon theme (Debian package adwaita-icon-theme)")
endif()
set(SP_BAR_PICTURES
    view-refresh list-add accessories-text-editor edit-delete edit-find changes-prevent changes-allow
    process-stop document-print x-office-spreadsheet emblem-downloads preferences-desktop preferences-system
    application-exit emblem-default edit-undo document-save go-jump edit-select-all starred non-starred
    insert-object list-remove user-trash user-trash-full emblem-package dialog-information document-open-recent
    document-new system-file-manager emblem-documents go-down go-up tab-new folder-new dialog-password
    go-previous)

# sp_find_bar_pictures(<out>): the qrc entries of the pictures, each file found
# in the theme; stops the build with a message naming the package when one is
# missing.
function(sp_find_bar_pictures out)
  set(_entries "")
  foreach(_name IN LISTS SP_BAR_PICTURES)
    unset(_file)
    find_file(_file ${_name}.png
              PATHS ${SP_BAR_PICTURE_THEME}/legacy ${SP_BAR_PICTURE_THEME}/mimetypes
                    ${SP_BAR_PICTURE_THEME}/places ${SP_BAR_PICTURE_THEME}/status
              NO_DEFAULT_PATH NO_CACHE)
    if(NOT _file)
      message(FATAL_ERROR
              "The picture ${_name}.png of the icon set is missing under ${SP_BAR_PICTURE_THEME}: "
              "install the Debian package adwaita-icon-theme (apt-get install adwaita-icon-theme, "
              "or bash scripts/setup-deps.sh).")
    endif()
    string(APPEND _entries "    <file alias=\"bar/${_name}.png\">${_file}</file>\n")
  endforeach()
  set(${out} "${_entries}" PARENT_SCOPE)
endfunction()

function(sp_add_bar_pictures target)
  sp_find_bar_pictures(_entries)
  set(_qrc ${CMAKE_BINARY_DIR}/bar_pictures/bar_pictures.qrc)
  set(_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${_entries}  </qresource>\n</RCC>\n")
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${_qrc} CONTENT "${_text}" @ONLY)
  target_sources(${target} PRIVATE ${_qrc})
endfunction()

# Run as a script (cmake [-DSP_BAR_PICTURE_THEME=<folder>] -P BarPictures.cmake),
# it only looks for the pictures: ctest bar_pictures_found and
# bar_pictures_missing_named.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  sp_find_bar_pictures(_entries)
endif()
