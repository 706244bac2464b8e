# The Debian package: `cpack` in the build directory (or scripts/package.sh) writes
# sktax_<version>_<arch>.deb with what `cmake --install` lays out.
#
# It installs under /opt/sktax rather than /usr: the host libraries are private to sktax, have no
# versioned soname and generic names, and must not land in the system's library path; under
# /opt/sktax the layout stays bin/, lib/, share/ and sktax finds them through $ORIGIN/../lib.
# Beside it the package puts what makes the system know sktax (packaging/): /usr/bin/sktax, a
# link to the program, the desktop entry, the return-file type, the icon, the manual page, bash
# completion, and the Python module's path file for the system's python3.

set(SK_PACKAGE_MAINTAINER "Saskatchewan module team <sktax@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
# Values reach cpack exactly as written here (regular expressions, quotes).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME sktax)
set(SK_PACKAGE_PREFIX /opt/sktax)
set(CPACK_PACKAGING_INSTALL_PREFIX ${SK_PACKAGE_PREFIX})
add_subdirectory(packaging)
# cpack copies that tree in once it has installed the project into its staging folder.
set(CPACK_SK_SYSTEM_ROOT ${SK_SYSTEM_ROOT})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageSystemFiles.cmake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Saskatchewan provincial income tax, 2020, with the sktax program")
# Short lines: the package's description is shown on terminals of 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "The Saskatchewan module of a Canadian personal income-tax program for the"
  "2020 tax year (form SK428 and its schedules SK(S2), SK(S11), RC360, T1237"
  "and T1284), the host libraries it runs on, and sktax, which calculates,"
  "checks, files and shows a return given as a JSON file: on the command line"
  "(sktax calc, render, rollover) or in a window with the forms as pages"
  "(sktax gui, also in the desktop's menu, and opening a NAME.sktax.json"
  "return file on a double click). The report and the pages are in English"
  "or French. Example returns are in ${SK_PACKAGE_PREFIX}/share/sktax/examples.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SK_PACKAGE_MAINTAINER}")
# The Qt 5 and C++ runtime packages, found by dpkg-shlibdeps from the libraries the binaries
# need (our own libraries are in the package itself); without it, the same list by hand.
find_program(SK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The forms are drawn in DejaVu Sans; with another font their texts take other widths.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libgcc-s1, libstdc++6, libqt5core5a (>= 5.15), libqt5gui5 (>= 5.15) | libqt5gui5-gles (>= 5.15), libqt5widgets5 (>= 5.15), fonts-dejavu-core")
endif()
# The Python module is an extension built for one X.Y of the interpreter (its file name carries
# the ABI), which dpkg-shlibdeps cannot see: it needs python3 of that X.Y, written as dh_python3
# writes it for an extension module.
if(TARGET sktax_python)
  string(REPLACE "." ";" SK_PYTHON_XY "${SK_PYTHON_VERSION}")
  list(GET SK_PYTHON_XY 0 SK_PYTHON_X)
  list(GET SK_PYTHON_XY 1 SK_PYTHON_Y)
  math(EXPR SK_PYTHON_NEXT_Y "${SK_PYTHON_Y} + 1")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", python3 (<< ${SK_PYTHON_X}.${SK_PYTHON_NEXT_Y}), python3 (>= ${SK_PYTHON_VERSION}~)")
endif()
# The debugging symbols of a RelWithDebInfo build stay in the build tree.
set(CPACK_STRIP_FILES ON)
# A source package must not take in build directories.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")

include(CPack)
