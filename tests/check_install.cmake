# Installs the build into a fresh prefix and checks it as a desktop program:
# the program, its program folder, the menu entry, the icon, the manual page,
# the AppStream description and the copyright; then runs
# the installed program's check with no variable of ours set and an empty
# home, so it must find its database from its own place.
# cmake -DBUILD=<build folder> -DPREFIX=<fresh prefix> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(program_folder "${PREFIX}/share/lumeno/drive_c/trelvik")
foreach(file bin/lumeno
             share/lumeno/drive_c/trelvik/database/mandata.mdb
             share/lumeno/drive_c/trelvik/graphics/background.ppm
             share/lumeno/drive_c/trelvik/graphics/background@2x.ppm
             share/lumeno/drive_c/trelvik/graphics/tested2.bmp
             share/applications/lumeno.desktop
             share/icons/hicolor/16x16/apps/lumeno.png
             share/icons/hicolor/48x48/apps/lumeno.png
             share/icons/hicolor/256x256/apps/lumeno.png
             share/man/man1/lumeno.1.gz
             share/metainfo/de.trelvik.lumeno.metainfo.xml
             share/doc/lumeno/copyright
             share/doc/lumeno/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${program_folder}/Reports")
  message(FATAL_ERROR "not installed: the report templates folder")
endif()
file(GLOB fingerprints "${program_folder}/database/*.sha256")
if(fingerprints)
  message(FATAL_ERROR "build files installed: ${fingerprints}")
endif()

file(STRINGS "${PREFIX}/share/applications/lumeno.desktop" entry ENCODING UTF-8)
foreach(line "[Desktop Entry]" "Type=Application" "Name=VALDO'98 Trelvik's Lumeno" "Exec=lumeno"
             "Icon=lumeno" "Categories=Office;")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks the line ${line}")
  endif()
endforeach()
if(NOT entry MATCHES "Comment=[^;]*Geschäftsreisende")
  message(FATAL_ERROR "the menu entry lacks its German comment")
endif()

file(MAKE_DIRECTORY "${PREFIX}/home")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LUMENO_DRIVE_ROOT --unset=LUMENO_SETTINGS_DIR
          --unset=XDG_CONFIG_HOME --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          HOME=${PREFIX}/home "${PREFIX}/bin/lumeno" --check
  WORKING_DIRECTORY "${PREFIX}/home"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}${err}")
if(rc)
  message(FATAL_ERROR "the installed program's check failed (${rc})")
endif()
if(NOT out MATCHES "Datenbank: ${program_folder}/database/mandata.mdb \\([1-9][0-9]* Einträge\\)")
  message(FATAL_ERROR "the installed program did not read its own database")
endif()
