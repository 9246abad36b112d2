# Writes the third-party notices of what a Vexo package carries besides Vexo:
# where its source is and how Qt's was changed, the code configured into the
# Qt it links, as that Qt build's SPDX document records it, then the
# copyright file Debian ships for each source package the program was built
# from, and the full text of every licence they name.
# Included, it gives vexo_notices(<output> <carrier> <part>...), a command
# that writes them; each part is "what|Debian package", whose source package
# and version the notices name.
# Run, it writes them:
#   cmake -DOUTPUT=<file> -DCARRIER=<"Vexo for Windows"> -DQT=<Qt prefix>
#         -DVERSION=<Vexo's version> -DPARTS=<what|package^...> -P notices.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # What the Qt that tools/build_qt.sh built recorded of itself.
  set(VEXO_QT_SBOM "${QT6_INSTALL_PREFIX}/sbom/qtbase-${Qt6_VERSION}.spdx")
  foreach(record IN ITEMS "${VEXO_QT_SBOM}" "${QT6_INSTALL_PREFIX}/licenses")
    if(NOT EXISTS "${record}")
      message(FATAL_ERROR "${record} is missing: the notices cannot name Qt's third-party code")
    endif()
  endforeach()
  file(GLOB VEXO_QT_RECORDS "${QT6_INSTALL_PREFIX}/licenses/*" "${QT6_INSTALL_PREFIX}/patches/*")
  set(VEXO_NOTICES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
  function(vexo_notices output carrier)
    list(JOIN ARGN "^" parts)
    add_custom_command(OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DCARRIER=${carrier}" "-DQT=${QT6_INSTALL_PREFIX}"
              "-DVERSION=${PROJECT_VERSION}" "-DPARTS=${parts}" -P "${VEXO_NOTICES_SCRIPT}"
      DEPENDS "${VEXO_NOTICES_SCRIPT}" "${PROJECT_SOURCE_DIR}/tools/qt_notices.awk" "${VEXO_QT_SBOM}"
              ${VEXO_QT_RECORDS}
      VERBATIM)
  endfunction()
  return()
endif()

foreach(variable OUTPUT CARRIER QT VERSION PARTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "notices.cmake needs ${variable}")
  endif()
endforeach()
find_program(awk NAMES awk mawk gawk REQUIRED NO_CACHE)
file(GLOB sbom "${QT}/sbom/qtbase-*.spdx")
execute_process(COMMAND "${awk}" -f "${CMAKE_CURRENT_LIST_DIR}/../tools/qt_notices.awk" ${sbom}
                OUTPUT_VARIABLE qt_parts RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR qt_parts STREQUAL "")
  message(FATAL_ERROR "${QT}/sbom names no third-party code of Qt")
endif()

# How Qt's source was changed before it was built: each patch says why first.
file(GLOB patches "${QT}/patches/*.patch")
if(patches)
  set(changes "Qt was built from Debian's source of qt6-base, named below, changed first by these
patches, which the source archive holds under qt-patches/:
")
  foreach(patch IN LISTS patches)
    get_filename_component(name "${patch}" NAME)
    # Its first paragraph, which says what it changes.
    file(READ "${patch}" summary)
    string(REGEX REPLACE "\n\n.*" "" summary "${summary}")
    string(REPLACE "\n" "\n    " summary "${summary}")
    string(APPEND changes "  ${name}:\n    ${summary}\n")
  endforeach()
else()
  set(changes "Qt was built from Debian's source of qt6-base, named below, unchanged.\n")
endif()

set(notices "The licences of what ${CARRIER} carries besides Vexo itself (GPL-3.0-or-later, LICENSE.txt).

The source of all of it, Vexo's own and that of each Debian source package named below, is
in vexo-${VERSION}-source.tar.xz, published beside this package. Whoever passes this package
on passes that archive with it, or says where it is to be had.

${changes}
First, the third-party code in the Qt that was built into the program, as that Qt build
records it, by SPDX licence names. Then each part of the program and the Debian source
package and version it was built from, with the copyright file Debian ships for it. The full
text of every licence named is at the end of this file, once, under each name that points to
it: the SPDX names, and the paths in /usr/share/common-licenses (a folder of Debian systems)
that the copyright files point to; so are those of the LGPL-3, under which Qt is used, and of
the GPL-3 it builds on.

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
# The full text of every licence named, once each, under every name that
# points to it. A text of Debian's folder of them is taken where there is
# one; Qt's own texts, by SPDX name, for the rest.
set(texts "")
macro(add_text file name)
  list(APPEND texts "${file}")
  list(APPEND "names_${file}" "${name}")
endmacro()
string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" pointed "${notices}")
foreach(path IN LISTS pointed ITEMS /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: the notices would point to a text they do not hold")
  endif()
  file(REAL_PATH "${path}" real)
  add_text("${real}" "${path}")
endforeach()
string(REGEX MATCHALL "\n  Licence: [^\n]*" expressions "${qt_parts}")
string(REGEX MATCHALL "[A-Za-z0-9.+-]+" ids "${expressions}")
list(REMOVE_ITEM ids Licence AND OR WITH)
list(REMOVE_DUPLICATES ids)
foreach(id IN LISTS ids)
  string(REGEX REPLACE "^(L?GPL-[0-9]+(\\.[1-9])?)(\\.0)?-(only|or-later)$" "\\1" common "${id}")
  string(REGEX REPLACE "^(GFDL-[0-9.]+).*" "\\1" common "${common}")
  if(EXISTS "/usr/share/common-licenses/${common}")
    file(REAL_PATH "/usr/share/common-licenses/${common}" file)
    add_text("${file}" "/usr/share/common-licenses/${common}")
  elseif(EXISTS "${QT}/licenses/${id}.txt")
    set(file "${QT}/licenses/${id}.txt")
  elseif(EXISTS "${CMAKE_CURRENT_LIST_DIR}/licenses/${id}.txt")
    # Named by Qt without a text in Qt's source; the text as its own authors
    # publish it.
    set(file "${CMAKE_CURRENT_LIST_DIR}/licenses/${id}.txt")
  else()
    message(FATAL_ERROR "no text of ${id}, which Qt's third-party code is licensed under")
  endif()
  add_text("${file}" "${id}")
endforeach()
list(REMOVE_DUPLICATES texts)
foreach(file IN LISTS texts)
  list(REMOVE_DUPLICATES "names_${file}")
  list(JOIN "names_${file}" ", " names)
  get_filename_component(title "${file}" NAME)
  string(REGEX REPLACE "\\.txt$" "" title "${title}")
  file(READ "${file}" text)
  string(APPEND notices "

==== The text of ${title} (${names}) ====

${text}")
endforeach()
file(WRITE "${OUTPUT}" "${notices}")
