# `cmake --install` into a DESTDIR folder: every file is in place, the menu entry passes the
# desktop-entry validator, the file type builds into a MIME database that maps *.ldr to it, and the
# installed command line runs. Run as: cmake -DBUILD_DIR=<tree> -DWORK_DIR=<folder> -P InstallTreeTest.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR} ${CMAKE_COMMAND} --install ${BUILD_DIR}
                        --prefix /usr/local
                OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${error}")
endif()

set(root ${WORK_DIR}/usr/local)
foreach(file bin/kt7-editor bin/kt7 bin/kt7-devsim share/applications/kt7-editor.desktop
             share/mime/packages/kt7-ladder.xml share/icons/hicolor/scalable/mimetypes/application-x-kt7-ladder.svg
             share/icons/hicolor/scalable/apps/kt7-editor.svg share/man/man1/kt7.1)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

find_program(VALIDATOR desktop-file-validate REQUIRED)
execute_process(COMMAND ${VALIDATOR} ${root}/share/applications/kt7-editor.desktop
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop entry refused: ${report}")
endif()
file(STRINGS ${root}/share/applications/kt7-editor.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=kt7-editor %f")
  message(FATAL_ERROR "the menu entry must hand the chosen file to the editor: ${exec}")
endif()

find_program(MIME_DATABASE update-mime-database REQUIRED)
execute_process(COMMAND ${MIME_DATABASE} ${root}/share/mime ERROR_VARIABLE report RESULT_VARIABLE status)
file(READ ${root}/share/mime/globs2 globs)
if(NOT status EQUAL 0 OR NOT globs MATCHES "application/x-kt7-ladder:\\*\\.ldr")
  message(FATAL_ERROR "the project file type does not build: ${report}")
endif()

file(READ ${root}/share/man/man1/kt7.1 manual)
if(NOT manual MATCHES "\n\\.SS new\n" OR NOT manual MATCHES "\n\\.SS print\n")
  message(FATAL_ERROR "the manual page lacks the commands")
endif()
execute_process(COMMAND ${root}/bin/kt7 help OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed kt7 does not run")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
