# cmake -DROOT=<tree> -DRULES=<file> -P RVIncludeCheck.cmake
# Fails naming every include that crosses the layering: a header of a library that the
# including library does not link, another library's private header (*Impl.h, *_p.h), or a
# project header written from the including file's folder instead of the repository root.
# RULES is written at configure time (rv_write_include_rules) and sets
#   RV_CHECK_FOLDERS                 the library folders whose files are checked
#   RV_CHECK_OWNERS                  every folder whose headers are watched (adds testsupport)
#   RV_CHECK_ALLOWED_<folder>        the folders its library code may include
#   RV_CHECK_TEST_ALLOWED_<folder>   the folders its tests may include

cmake_minimum_required(VERSION 3.25)
include("${RULES}")

set(faults "")
foreach(folder IN LISTS RV_CHECK_FOLDERS)
    file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative "${ROOT}" "${file}")
        file(RELATIVE_PATH inside "${ROOT}/${folder}" "${file}")
        if(inside MATCHES "(^|/)tests/")
            set(allowed ${RV_CHECK_TEST_ALLOWED_${folder}})
        else()
            set(allowed ${RV_CHECK_ALLOWED_${folder}})
        endif()
        get_filename_component(here "${file}" DIRECTORY)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
            if(included MATCHES "/" AND EXISTS "${ROOT}/${included}")
                string(REGEX MATCH "^[^/]+" owner "${included}")
                if(NOT owner IN_LIST RV_CHECK_OWNERS)
                    continue()
                endif()
                if(NOT owner IN_LIST allowed)
                    list(APPEND faults "${relative}: includes ${included}, a header of ${owner}/, which ${folder}/ does not link")
                elseif(included MATCHES "(Impl|_p)\\.h$" AND NOT owner STREQUAL folder)
                    list(APPEND faults "${relative}: includes ${included}, a private header of ${owner}/")
                endif()
            elseif(EXISTS "${here}/${included}")
                list(APPEND faults "${relative}: includes \"${included}\" from its own folder; write it from the repository root")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${count} include(s) cross the layering:\n${text}")
endif()
