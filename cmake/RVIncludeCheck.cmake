# cmake -DROOT=<tree> -DRULES=<file> -P RVIncludeCheck.cmake
# Fails naming every include that crosses the layering: a header of a library that the
# including library does not link, another library's private header (*Impl.h, *_p.h), or a
# project header written from the including file's folder instead of the repository root.
# Within a library that orders its concern folders, it also names every include from one of
# them up to a higher one (a circle between folders always holds such an include) and every
# folder that the order leaves out or names without it existing. Tests are held to the
# libraries only.
# RULES is written at configure time (rv_write_include_rules) and sets
#   RV_CHECK_FOLDERS                 the library folders whose files are checked
#   RV_CHECK_OWNERS                  every folder whose headers are watched (adds testsupport)
#   RV_CHECK_ALLOWED_<folder>        the folders its library code may include
#   RV_CHECK_TEST_ALLOWED_<folder>   the folders its tests may include
#   RV_CHECK_FOLDER_LAYERS_<folder>  its concern folders, lowest first (empty: not ordered)

cmake_minimum_required(VERSION 3.25)
include("${RULES}")

# The concern folder of a path inside a library folder ("model" of "model/RVFoto.h"), empty
# for a file at the library's top.
function(concern_of out inside)
    set(concern "")
    if(inside MATCHES "^([^/]+)/")
        set(concern "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${concern}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(folder IN LISTS RV_CHECK_FOLDERS)
    set(layers ${RV_CHECK_FOLDER_LAYERS_${folder}})
    foreach(layer IN LISTS layers)
        if(NOT IS_DIRECTORY "${ROOT}/${folder}/${layer}")
            list(APPEND faults "${folder}/: its folder order names ${layer}/, which it does not hold")
        endif()
    endforeach()
    set(unordered "")
    file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative "${ROOT}" "${file}")
        file(RELATIVE_PATH inside "${ROOT}/${folder}" "${file}")
        set(level -1)
        if(inside MATCHES "(^|/)tests/")
            set(allowed ${RV_CHECK_TEST_ALLOWED_${folder}})
        else()
            set(allowed ${RV_CHECK_ALLOWED_${folder}})
            concern_of(concern "${inside}")
            if(layers AND concern)
                list(FIND layers "${concern}" level)
                if(level EQUAL -1 AND NOT concern IN_LIST unordered)
                    list(APPEND unordered "${concern}")
                    list(APPEND faults "${folder}/${concern}/: a folder that the folder order of ${folder}/ leaves out")
                endif()
            endif()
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
                elseif(level GREATER -1 AND owner STREQUAL folder)
                    file(RELATIVE_PATH target_inside "${ROOT}/${folder}" "${ROOT}/${included}")
                    concern_of(target "${target_inside}")
                    list(FIND layers "${target}" target_level)
                    if(target_level GREATER level)
                        list(APPEND faults "${relative}: includes ${included}, from ${concern}/ up to ${target}/, a higher folder of ${folder}/")
                    endif()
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
