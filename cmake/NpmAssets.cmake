# Fonts, icons, flags, the world map and the pictures of the asset set come from the npm registry. They are fetched once per
# build tree with `npm pack` (pinned versions), unpacked under <build>/npm and embedded as Qt
# resources by the layers that use them. Nothing fetched is ever committed.

set(QUILLARY_NPM_DIR "${CMAKE_BINARY_DIR}/npm" CACHE INTERNAL "")
set(QUILLARY_NPM_PACKAGES
  "@fontsource/noto-sans@5.3.0"
  "@fontsource/poppins@5.3.0"
  "material-icons@1.13.14"
  "flag-icons@7.6.0"
  "@svg-maps/world@2.0.0"
  "@fontsource/noto-sans-arabic@5.3.0"
  "@fontsource/noto-sans-devanagari@5.3.0"
  "@fontsource/noto-sans-bengali@5.3.0"
  "@fontsource/dancing-script@5.3.0"
  "cryptocurrency-icons@0.18.1"
  "@twemoji/svg@15.0.0"
  "hero-patterns@2.1.0")

find_program(NPM_PROGRAM npm)

function(quillary_npm_fetch pkg)
  string(REGEX REPLACE "@[^@]*$" "" name "${pkg}")
  string(REPLACE "/" "_" folder "${name}")
  string(REPLACE "@" "" folder "${folder}")
  set(dest "${QUILLARY_NPM_DIR}/${folder}")
  string(MAKE_C_IDENTIFIER "${pkg}" stamp)
  if(EXISTS "${dest}/.fetched-${stamp}")
    return()
  endif()
  if(NOT NPM_PROGRAM)
    message(FATAL_ERROR "npm is needed to fetch ${pkg} (install the Debian package 'npm').")
  endif()
  file(REMOVE_RECURSE "${dest}")
  file(MAKE_DIRECTORY "${QUILLARY_NPM_DIR}/tarballs")
  execute_process(
    COMMAND "${NPM_PROGRAM}" pack --silent "${pkg}"
    WORKING_DIRECTORY "${QUILLARY_NPM_DIR}/tarballs"
    OUTPUT_VARIABLE tarball OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE rc)
  string(REGEX REPLACE ".*\n" "" tarball "${tarball}")
  if(NOT rc EQUAL 0 OR NOT EXISTS "${QUILLARY_NPM_DIR}/tarballs/${tarball}")
    message(FATAL_ERROR "npm pack ${pkg} failed (${rc}); is the npm registry reachable?")
  endif()
  file(MAKE_DIRECTORY "${dest}")
  file(ARCHIVE_EXTRACT INPUT "${QUILLARY_NPM_DIR}/tarballs/${tarball}" DESTINATION "${dest}")
  file(TOUCH "${dest}/.fetched-${stamp}")
  message(STATUS "Fetched ${pkg}")
endfunction()

foreach(pkg IN LISTS QUILLARY_NPM_PACKAGES)
  quillary_npm_fetch("${pkg}")
endforeach()

# Root of an unpacked package, e.g. quillary_npm_path(out "@fontsource/noto-sans").
function(quillary_npm_path out name)
  string(REPLACE "/" "_" folder "${name}")
  string(REPLACE "@" "" folder "${folder}")
  set(${out} "${QUILLARY_NPM_DIR}/${folder}/package" PARENT_SCOPE)
endfunction()
