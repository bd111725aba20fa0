# nlohmann-json for cross builds: the host's header-only library, without the host's other
# headers on the include path (only its nlohmann/ folder is linked into the build tree).
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(QUILLARY_NLOHMANN_JSON_HOST_INCLUDE nlohmann/json.hpp
            PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT QUILLARY_NLOHMANN_JSON_HOST_INCLUDE)
    set(nlohmann_json_FOUND FALSE)
    set(nlohmann_json_NOT_FOUND_MESSAGE "nlohmann/json.hpp not found (nlohmann-json3-dev)")
    return()
  endif()
  set(include_dir "${CMAKE_BINARY_DIR}/nlohmann_json/include")
  file(MAKE_DIRECTORY "${include_dir}")
  file(CREATE_LINK "${QUILLARY_NLOHMANN_JSON_HOST_INCLUDE}/nlohmann" "${include_dir}/nlohmann"
       SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${include_dir}")
endif()
set(nlohmann_json_FOUND TRUE)
