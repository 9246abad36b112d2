# Copies the site that make_site.cmake wrote (SITE) into the install prefix,
# which must be empty, or missing, or hold an earlier Vexo site: its files, as
# its .vexo-site lists them, are replaced, and nothing else there is touched.
set(to "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(NOT EXISTS "${SITE}/.vexo-site")
  message(FATAL_ERROR "No web site in ${SITE}: build the target vexo_site first")
endif()
if(EXISTS "${to}/.vexo-site")
  file(STRINGS "${to}/.vexo-site" earlier)
  foreach(file IN LISTS earlier)
    # A list that names anything outside the folder is not one this wrote.
    if(file MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${file}")
      message(FATAL_ERROR "${to}/.vexo-site names ${file}, outside the site: nothing installed")
    endif()
  endforeach()
  foreach(file IN LISTS earlier)
    file(REMOVE "${to}/${file}")
  endforeach()
elseif(EXISTS "${to}")
  file(GLOB held LIST_DIRECTORIES true "${to}/*" "${to}/.*")
  if(held)
    message(FATAL_ERROR "${to} holds files and no Vexo site (no .vexo-site): nothing installed. "
                        "Install the site into an empty folder, or one that holds an earlier Vexo site.")
  endif()
endif()
file(COPY "${SITE}/" DESTINATION "${to}")
message(STATUS "Vexo's web site is in ${to}")
