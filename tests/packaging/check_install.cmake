# Installs the build folder into a fresh temporary prefix and checks what lands there: the two
# programs, the menu entry, the icon, the file type and the metainfo, each where the desktop looks
# for it and each naming the others consistently. Debian's validators check the menu entry and the
# metainfo where they are installed; update-mime-database checks that *.varzun and *.ged resolve to their types.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DVERSION=... -P check_install.cmake

function(require_line file regex)
    file(STRINGS ${file} lines REGEX "${regex}")
    if(NOT lines)
        message(FATAL_ERROR "${file}: no line matches '${regex}'")
    endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

# Exactly these files, nothing missing and nothing stray.
set(expected
    bin/varzun
    bin/varzun-hesap
    share/applications/${APP_ID}.desktop
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " got "${installed}")
    string(REPLACE ";" "\n  " want "${expected}")
    message(FATAL_ERROR "installed files differ\ngot:\n  ${got}\nexpected:\n  ${want}")
endif()

# The menu entry starts the installed program with the file it is given, shows the installed icon,
# and offers the program for the installed file type, under the Turkish name and categories.
set(desktop ${prefix}/share/applications/${APP_ID}.desktop)
require_line(${desktop} "^Exec=varzun %f$")
require_line(${desktop} "^Icon=${APP_ID}$")
# Case files first; genealogy files as a second type the program opens (by import).
require_line(${desktop} "^MimeType=application/x-varzun;application/x-gedcom;$")
require_line(${desktop} "^Categories=Office;Education;$")
require_line(${desktop} "^Name\\[tr\\]=")
require_line(${desktop} "^Comment\\[tr\\]=")
set(mime ${prefix}/share/mime/packages/${APP_ID}.xml)
require_line(${mime} "<mime-type type=\"application/x-varzun\">")
require_line(${mime} "<glob pattern=\"\\*\\.varzun\"/>")
require_line(${mime} "<mime-type type=\"application/x-gedcom\">")
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
require_line(${metainfo} "<id>${APP_ID}</id>")
require_line(${metainfo} "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
require_line(${metainfo} "<release version=\"${VERSION}\"")
file(READ ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg icon)
if(NOT icon MATCHES "<svg[^>]*viewBox=")
    message(FATAL_ERROR "the icon is not a scalable SVG")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "error:")
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
else()
    message(STATUS "desktop-file-validate not installed: the menu entry is not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${out}")
    endif()
else()
    message(STATUS "appstreamcli not installed: the metainfo is not validated")
endif()

find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${prefix}/share/mime RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "update-mime-database: ${err}")
    endif()
    require_line(${prefix}/share/mime/globs2 ":application/x-varzun:\\*\\.varzun$")
    require_line(${prefix}/share/mime/globs2 ":application/x-gedcom:\\*\\.ged$")
endif()
