# Builds the Debian package of the build folder with cpack into a fresh folder and checks with
# dpkg-deb what a user's machine would get: the package's dependencies (the Qt 6 libraries the
# programs link, found by dpkg-shlibdeps, and the plug-ins they load) and the installed files.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DDPKG_DEB=... -DAPP_ID=... -DVERSION=... -P check_deb.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${out}")
endif()
file(GLOB packages ${WORK_DIR}/varzun_${VERSION}*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package varzun_${VERSION}*.deb in ${WORK_DIR}, found: ${packages}")
endif()

execute_process(COMMAND ${DPKG_DEB} --info ${packages} RESULT_VARIABLE rc OUTPUT_VARIABLE info ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --info: ${err}")
endif()
string(REGEX MATCH "\n Depends: [^\n]*" depends "${info}")
if(NOT depends)
    message(FATAL_ERROR "the package lists no dependencies:\n${info}")
endif()
foreach(package libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6sql6-sqlite libqt6svg6)
    if(NOT depends MATCHES "[ ,]${package}[ ,(]|[ ,]${package}$")
        message(FATAL_ERROR "the dependencies lack ${package}:${depends}")
    endif()
endforeach()
foreach(field "Package: varzun" "Version: ${VERSION}" "Architecture: ")
    if(NOT info MATCHES "\n ${field}")
        message(FATAL_ERROR "the package information lacks '${field}':\n${info}")
    endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${packages} RESULT_VARIABLE rc OUTPUT_VARIABLE contents ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --contents: ${err}")
endif()
foreach(path
        ./usr/bin/varzun
        ./usr/bin/varzun-hesap
        ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
        ./usr/share/mime/packages/${APP_ID}.xml
        ./usr/share/metainfo/${APP_ID}.metainfo.xml)
    string(REPLACE "." "\\." pattern "${path}")
    if(NOT contents MATCHES " ${pattern}\n")
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()
