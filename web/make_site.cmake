# Writes a program's web site: cmake -DPROGRAM=<the program's .js> -DENTRY=<its
# entry function> -DWASM_MAXIMUM_MB=<the most memory it may take> -DTITLE=...
# -DVERSION=... -DSITE=<folder> -DTEMPLATES=<web/> -DICONS=<folder>
# -DLICENSE=<Vexo's licence> -DNOTICES=<the third-party notices>
# -P make_site.cmake
# Every file but the page is asked for with the build's id in its query, and
# the service worker keeps each build's files apart: a page and its program
# always come from the same build.
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(NAME "${PROGRAM}" NAME_WE)
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
# The program, Qt's loader, the page's style and first script as they are.
set(files "${PROGRAM}" "${program_dir}/${NAME}.wasm" "${program_dir}/qtloader.js"
          "${TEMPLATES}/page.css" "${TEMPLATES}/support.js")
file(GLOB icons "${ICONS}/*")
list(APPEND files ${icons})
file(COPY ${files} DESTINATION "${SITE}")

file(SIZE "${SITE}/${NAME}.wasm" WASM_SIZE)
# The build's id: what the site holds, the page's templates included.
set(ids "")
file(GLOB templates "${TEMPLATES}/*.in")
foreach(file IN LISTS files templates)
  file(SHA256 "${file}" hash)
  string(APPEND ids "${hash}\n")
endforeach()
string(SHA256 BUILD_ID "${ids}${TITLE}${VERSION}")
string(SUBSTRING "${BUILD_ID}" 0 16 BUILD_ID)

set(PROGRAM_JS "${NAME}.js")
set(PROGRAM_WASM "${NAME}.wasm")
configure_file("${TEMPLATES}/index.html.in" "${SITE}/index.html" @ONLY)
configure_file("${TEMPLATES}/manifest.webmanifest.in" "${SITE}/manifest.webmanifest" @ONLY)
configure_file("${TEMPLATES}/loader.js.in" "${SITE}/loader.js" @ONLY)
# The service worker keeps these, each checked against its SHA-256.
set(kept index.html manifest.webmanifest loader.js)
foreach(file IN LISTS files)
  get_filename_component(file "${file}" NAME)
  list(APPEND kept "${file}")
endforeach()
set(KEPT_HASHES "")
foreach(file IN LISTS kept)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND KEPT_HASHES "\n  '${file}': '${hash}',")
endforeach()
configure_file("${TEMPLATES}/sw.js.in" "${SITE}/sw.js" @ONLY)

# What the site carries, it licenses: Vexo's licence and the notices.
configure_file("${LICENSE}" "${SITE}/LICENSE.txt" COPYONLY)
configure_file("${NOTICES}" "${SITE}/THIRD-PARTY-NOTICES.txt" COPYONLY)

# Beside each file a browser fetches that compresses, its gzip and Brotli
# forms, for hosts that send a file's precompressed form (nginx's
# gzip_static and brotli_static, Apache's rewrite rules, an S3 upload with
# Content-Encoding): the most compression, made once.
find_program(gzip gzip REQUIRED NO_CACHE)
find_program(brotli brotli REQUIRED NO_CACHE)
foreach(file IN LISTS kept ITEMS sw.js)
  if(file MATCHES "\\.(html|js|css|wasm|webmanifest|svg)$")
    execute_process(COMMAND "${gzip}" -9 -n -k -f "${SITE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${brotli}" -q 11 -k -f "${SITE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# What the site is, for whoever installs it: a folder that holds this file
# holds a Vexo site, and these are its files.
file(GLOB_RECURSE written RELATIVE "${SITE}" "${SITE}/*")
list(SORT written)
list(JOIN written "\n" written)
file(WRITE "${SITE}/.vexo-site" "${written}\n")
