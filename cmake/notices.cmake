# Writes the third-party notices of what a Vexo package carries besides Vexo:
# the code configured into the Qt it links, as that Qt build's SPDX document
# records it, then the copyright file Debian ships for each source package
# the program was built from, with the full licence texts.
# Included, it gives vexo_notices(<output> <carrier> <part>...), a command
# that writes them; each part is "what|Debian package", whose source package
# and version the notices name.
# Run, it writes them:
#   cmake -DOUTPUT=<file> -DCARRIER=<"Vexo for Windows"> -DSBOM=<qtbase-*.spdx>
#         -DPARTS=<what|package^...> -P notices.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # What the Qt that tools/build_qt.sh built recorded of itself.
  set(VEXO_QT_SBOM "${QT6_INSTALL_PREFIX}/sbom/qtbase-${Qt6_VERSION}.spdx")
  if(NOT EXISTS "${VEXO_QT_SBOM}")
    message(FATAL_ERROR "${VEXO_QT_SBOM} is missing: the notices cannot name Qt's third-party code")
  endif()
  set(VEXO_NOTICES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
  function(vexo_notices output carrier)
    list(JOIN ARGN "^" parts)
    add_custom_command(OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DCARRIER=${carrier}" "-DSBOM=${VEXO_QT_SBOM}"
              "-DPARTS=${parts}" -P "${VEXO_NOTICES_SCRIPT}"
      DEPENDS "${VEXO_NOTICES_SCRIPT}" "${PROJECT_SOURCE_DIR}/tools/qt_notices.awk" "${VEXO_QT_SBOM}"
      VERBATIM)
  endfunction()
  return()
endif()

foreach(variable OUTPUT CARRIER SBOM PARTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "notices.cmake needs ${variable}")
  endif()
endforeach()
find_program(awk NAMES awk mawk gawk REQUIRED NO_CACHE)
execute_process(COMMAND "${awk}" -f "${CMAKE_CURRENT_LIST_DIR}/../tools/qt_notices.awk" "${SBOM}"
                OUTPUT_VARIABLE qt_parts RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR qt_parts STREQUAL "")
  message(FATAL_ERROR "${SBOM} names no third-party code of Qt")
endif()

set(notices "The licences of what ${CARRIER} carries besides Vexo itself (GPL-3.0-or-later, LICENSE.txt).

First, the third-party code in the Qt that was built into the program, as that Qt build
records it. Then each part of the program and the Debian source package and version it was
built from, with the copyright file Debian ships for it. Where a copyright file points to a
licence in /usr/share/common-licenses (a folder of Debian systems), the licence's full text
is at the end of this file, under that name; so are those of the LGPL-3, under which Qt is
used, and of the GPL-3 it builds on.

==== Third-party code in Qt ====

${qt_parts}")
string(REPLACE "^" ";" PARTS "${PARTS}")
foreach(part IN LISTS PARTS)
  string(REPLACE "|" ";" part "${part}")
  list(GET part 0 what)
  list(GET part 1 package)
  # The source the package was built from, by the name and version that
  # apt-get source takes.
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
                  OUTPUT_VARIABLE source RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${package} is not installed: the notices would leave out ${what}")
  endif()
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "${copyright} is missing: the notices would leave out ${what}")
  endif()
  file(READ "${copyright}" text)
  string(APPEND notices "\n\n==== ${what} (Debian source package ${source}) ====\n\n${text}")
endforeach()
# The full text of every licence the copyright files point to in Debian's
# folder of them, once each, under every name that points to it.
string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" pointed "${notices}")
set(texts "")
foreach(path IN LISTS pointed ITEMS /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: the notices would point to a text they do not hold")
  endif()
  file(REAL_PATH "${path}" real)
  get_filename_component(real_name "${real}" NAME)
  get_filename_component(name "${path}" NAME)
  list(APPEND texts "${real_name}")
  list(APPEND "names_${real_name}" "${name}")
endforeach()
list(REMOVE_DUPLICATES texts)
foreach(real_name IN LISTS texts)
  list(REMOVE_DUPLICATES "names_${real_name}")
  set(paths "")
  foreach(name IN LISTS "names_${real_name}")
    list(APPEND paths "/usr/share/common-licenses/${name}")
  endforeach()
  list(JOIN paths ", " paths)
  file(READ "/usr/share/common-licenses/${real_name}" text)
  string(APPEND notices "

==== The text of ${real_name} (${paths}) ====

${text}")
endforeach()
file(WRITE "${OUTPUT}" "${notices}")
