# Vexo for the web: the program as a static site of plain files that any web
# host serves without special headers (target vexo_site, in site/ of the build
# tree; `cmake --install` copies it to the prefix): Vexo's own page, its
# loader, Qt's loader, the program, a web app manifest with its icons, and a
# service worker that keeps the whole site for use offline.

find_program(VEXO_RSVG_CONVERT rsvg-convert REQUIRED)
set(web_icons_dir ${PROJECT_BINARY_DIR}/web-icons)
set(svg ${PROJECT_SOURCE_DIR}/resources/icons/vexo.svg)
set(web_icons ${web_icons_dir}/vexo.svg)
add_custom_command(OUTPUT ${web_icons_dir}/vexo.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${svg} ${web_icons_dir}/vexo.svg DEPENDS ${svg} VERBATIM)
# What a home screen, a phone's launcher and a browser's app list ask for:
# 180 pixels for iOS, 192 and 512 for the manifest.
foreach(size 180 192 512)
  set(png ${web_icons_dir}/vexo-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${VEXO_RSVG_CONVERT} --width ${size} --height ${size} --background-color white
            --output ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND web_icons ${png})
endforeach()
# Android shows an app's icon in a shape of its own: the maskable one keeps
# the picture inside the circle every such shape holds (four fifths across).
set(png ${web_icons_dir}/vexo-maskable-512.png)
add_custom_command(OUTPUT ${png}
  COMMAND ${VEXO_RSVG_CONVERT} --width 288 --height 288 --page-width 512 --page-height 512
          --left 112 --top 112 --background-color white --output ${png} ${svg}
  DEPENDS ${svg} VERBATIM)
list(APPEND web_icons ${png})
add_custom_target(vexo_web_icons DEPENDS ${web_icons})

# What the site carries, it licenses: the notices of everything built into the
# program, beside Vexo's own licence.
include(${CMAKE_CURRENT_LIST_DIR}/notices.cmake)
set(web_notices ${PROJECT_BINARY_DIR}/web-notices/THIRD-PARTY-NOTICES.txt)
vexo_notices(${web_notices} "Vexo's web site"
  "Qt's base module, and Qt's loader qtloader.js|qt6-base-dev-tools"
  "nanosvg, which draws the flags|libnanosvg-dev"
  "Wine's Tahoma clone, the font of every window|fonts-wine"
  "Emscripten's runtime: its C and C++ libraries and the program's JavaScript|emscripten")
add_custom_target(vexo_web_notices DEPENDS ${web_notices})

# Writes the site of a program built with qt_add_executable into `site`.
function(vexo_add_web_site target title site)
  # The first visit downloads all of it: code optimised for size, which
  # compiles as fast. The page's loader hands Qt the compiled program
  # itself (web/loader.js.in), so that it can show the download's progress.
  # No JavaScript is made from strings at run time, so that a host's Content
  # Security Policy need not allow eval.
  target_link_options(${target} PRIVATE -Oz -sDYNAMIC_EXECUTION=0)
  string(MAKE_C_IDENTIFIER "${target}_entry" entry)
  set_target_properties(${target} PROPERTIES QT_WASM_EXPORT_NAME ${entry})
  set(templates index.html.in loader.js.in sw.js.in manifest.webmanifest.in page.css support.js)
  list(TRANSFORM templates PREPEND ${PROJECT_SOURCE_DIR}/web/)
  # The most memory the program may take, for the page's words when a device
  # will not give it.
  string(REGEX REPLACE "MB$" "" mib "${QT_WASM_MAXIMUM_MEMORY}")
  math(EXPR megabytes "${mib} * 1048576 / 1000000")
  # Written again only when something it is made of changed: its list of
  # files, written last, stands for the whole site.
  add_custom_command(OUTPUT ${site}/.vexo-site
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DENTRY=${entry} -DWASM_MAXIMUM_MB=${megabytes}
      "-DTITLE=${title}" -DVERSION=${PROJECT_VERSION} -DSITE=${site} -DTEMPLATES=${PROJECT_SOURCE_DIR}/web
      -DICONS=${web_icons_dir} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
      -DNOTICES=${web_notices} -P ${PROJECT_SOURCE_DIR}/web/make_site.cmake
    DEPENDS ${target} $<TARGET_FILE:${target}> ${web_icons} ${web_notices} ${templates}
            ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/web/make_site.cmake
    COMMENT "Writing the web site of ${target} in ${site}" VERBATIM)
  add_custom_target(${target}_site ALL DEPENDS ${site}/.vexo-site)
endfunction()

vexo_add_web_site(vexo Vexo "${PROJECT_BINARY_DIR}/site")
# Into a folder that is empty or holds an earlier Vexo site, and nowhere else.
install(CODE "set(SITE \"${PROJECT_BINARY_DIR}/site\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/web/install_site.cmake)
