# One helper per kind of deliverable, so that adding a library, a program, a plug-in or a
# test executable is a single call. Sources are picked up from the folder, so a new class
# needs no edit here.

include(GenerateExportHeader)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The runnable tree: bin/, lib/, Resources/, PlugIns/ and tests/ side by side, so that
# "<application directory>/../Resources" and "PlugIns beside the executable's folder" hold.
set(RV_STAGE "${CMAKE_BINARY_DIR}/stage")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${RV_STAGE}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${RV_STAGE}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/archive")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

if(RV_SANITIZE STREQUAL "address")
    # GCC's "undefined" leaves out float-to-integer conversions that overflow (inf, NaN included).
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
elseif(RV_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(NOT RV_SANITIZE STREQUAL "")
    message(FATAL_ERROR "RV_SANITIZE must be '', 'address' or 'thread', not '${RV_SANITIZE}'")
endif()

find_program(RV_CCACHE ccache)
if(RV_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${RV_CCACHE}")
endif()

# Which system libraries each deliverable may link: only downwards.
set(RV_LAYERS_RVXML RVCore)
set(RV_LAYERS_RVGUIWidgets RVCore RVXML)
set(RV_LAYERS_RVNetworking RVCore RVXML RVGUIWidgets)
set(RV_LAYERS_RVGeoLocation RVCore RVXML RVGUIWidgets RVNetworking)
set(RV_LAYERS_RVImageLoader RVCore RVXML RVGeoLocation)
set(RV_LAYERS_RVImageProcessing RVCore RVXML RVGUIWidgets)
set(RV_LAYERS_RVImageProcessingGUI RVCore RVXML RVGUIWidgets RVImageProcessing)
set(RV_LAYERS_RVMarentaDLL RVCore RVXML RVGUIWidgets RVImageLoader RVImageProcessing RVImageProcessingGUI)
set(RV_LAYERS_marenta RVCore RVXML RVGUIWidgets RVNetworking RVGeoLocation RVImageLoader RVImageProcessing
    RVImageProcessingGUI RVMarentaDLL)
set(RV_LAYERS_RVProductBase RVCore)
set(RV_LAYERS_RVProductProperties RVCore RVXML RVProductBase)
set(RV_LAYERS_RVAPM RVCore RVXML RVProductBase)
set(RV_LAYERS_RVFoto RVCore RVXML RVGUIWidgets RVNetworking RVGeoLocation RVImageLoader RVImageProcessing)
set(RV_LAYERS_RVModelBase RVCore RVXML RVGUIWidgets RVImageLoader RVImageProcessing RVProductBase RVProductProperties)
set(RV_LAYERS_RVCalendar RVCore RVXML RVGUIWidgets RVImageLoader RVProductBase RVFoto RVModelBase)
set(RV_LAYERS_RVTemplates RVCore RVXML RVGUIWidgets RVGeoLocation RVImageLoader RVImageProcessing RVProductBase
    RVProductProperties RVAPM RVFoto RVModelBase RVCalendar)
set(RV_LAYERS_RVCustomer RVCore RVXML RVGUIWidgets RVAPM)
set(RV_LAYERS_RVNetworkingVOTX RVCore RVXML RVGUIWidgets RVNetworking RVProductBase RVAPM RVCustomer)
set(RV_LAYERS_RVOrderProcessor ${RV_LAYERS_RVNetworkingVOTX} RVNetworkingVOTX RVOrderProcessorPluginMain)
set(RV_LAYERS_RVStartScreen RVCore RVXML RVGUIWidgets RVNetworking RVImageLoader RVImageProcessing RVProductBase
    RVProductProperties RVAPM RVFoto RVNetworkingVOTX)
set(RV_LAYERS_RVPriceListDialog RVCore RVGUIWidgets RVProductBase RVProductProperties RVAPM)
set(RV_LAYERS_RVAssistant RVCore RVImageLoader RVImageProcessing RVFoto)
set(RV_LAYERS_RVVideoAnalysis RVCore RVXML RVGUIWidgets RVImageLoader RVImageProcessing RVFoto)

# Project code is held to warnings as errors; Qt 5.15 marks some classes the suite
# uses as deprecated, which stays a warning.
function(rv_project_flags target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
    # Log lines carry file, line and function in every build type.
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_MESSAGELOGCONTEXT)
endfunction()

function(rv_precompile_qt target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QHash> <QtCore/QMap>
        <QtCore/QList> <QtCore/QVector> <QtCore/QSharedPointer> <QtCore/QMutex> <QtCore/QVariant>)
endfunction()

function(rv_check_layers target)
    foreach(dep IN LISTS ARGN)
        if(dep MATCHES "^RV" AND NOT dep STREQUAL "RVEnums")
            if(NOT dep IN_LIST RV_LAYERS_${target})
                message(FATAL_ERROR "${target} may not link ${dep}: libraries link only downwards.")
            endif()
        endif()
    endforeach()
endfunction()

# Drops the paths of var that lie in a tests/ folder below dir; the folders above dir may
# have any name.
function(rv_drop_test_paths var dir)
    set(kept "")
    foreach(path IN LISTS ${var})
        file(RELATIVE_PATH relative "${dir}" "${path}")
        if(NOT relative MATCHES "(^|/)tests(/|$)")
            list(APPEND kept "${path}")
        endif()
    endforeach()
    set(${var} ${kept} PARENT_SCOPE)
endfunction()

# Sources are found by CONFIGURE_DEPENDS globs, which re-run configure when a file comes or
# goes. AUTOMOC runs again when a CMake file of the folder changes, not when a glob finds a
# new header, so each target takes the list from a CMake file in the build folder that
# configure rewrites only when the list differs: a new header is moc'ed in an existing
# build folder too.
function(rv_sources_through_list_file var target)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake")
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "set(${var} \"${${var}}\")\n" @ONLY)
    include("${list_file}")
    set(${var} ${${var}} PARENT_SCOPE)
endfunction()

function(rv_collect_sources out target)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.ui" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
    rv_drop_test_paths(found "${CMAKE_CURRENT_SOURCE_DIR}")
    rv_sources_through_list_file(found ${target})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The include check (RVIncludeCheck.cmake) learns each library's folder and what it links
# from these records, made as the targets are added. A library may order its concern
# folders, lowest first, in the table RV_FOLDER_LAYERS_<name> set beside its target
# definition; a folder then includes only its own and lower folders of the library.
function(rv_record_folder name)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY RV_LIBRARY_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY RV_FOLDER_OF_${name} ${folder})
    set_property(GLOBAL PROPERTY RV_LINKS_OF_${folder} ${RV_LAYERS_${name}} ${ARGN})
    set(layers ${RV_FOLDER_LAYERS_${name}})
    list(REMOVE_DUPLICATES layers)
    if(NOT "${layers}" STREQUAL "${RV_FOLDER_LAYERS_${name}}")
        message(FATAL_ERROR "RV_FOLDER_LAYERS_${name} names a folder twice.")
    endif()
    set_property(GLOBAL PROPERTY RV_FOLDER_LAYERS_OF_${folder} ${layers})
endfunction()

# The folders of the recorded targets among the arguments.
function(rv_folders_of out)
    set(found "")
    foreach(target IN LISTS ARGN)
        get_property(folder GLOBAL PROPERTY RV_FOLDER_OF_${target})
        if(folder)
            list(APPEND found ${folder})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Writes the rules that RVIncludeCheck.cmake reads: each library folder may include its own
# headers, the enumerations and the folders of what it links; its tests the test support too;
# within an ordered library, its code only its own and lower concern folders.
function(rv_write_include_rules file)
    get_property(folders GLOBAL PROPERTY RV_LIBRARY_FOLDERS)
    set(text "set(RV_CHECK_FOLDERS ${folders})\nset(RV_CHECK_OWNERS ${folders} testsupport)\n")
    foreach(folder IN LISTS folders)
        get_property(links GLOBAL PROPERTY RV_LINKS_OF_${folder})
        get_property(test_links GLOBAL PROPERTY RV_TEST_LINKS_OF_${folder})
        rv_folders_of(allowed ${links})
        rv_folders_of(test_allowed ${test_links})
        list(PREPEND allowed enums ${folder})
        list(REMOVE_DUPLICATES allowed)
        list(APPEND test_allowed ${allowed} testsupport)
        list(REMOVE_DUPLICATES test_allowed)
        get_property(layers GLOBAL PROPERTY RV_FOLDER_LAYERS_OF_${folder})
        string(APPEND text "set(RV_CHECK_ALLOWED_${folder} ${allowed})\n"
            "set(RV_CHECK_TEST_ALLOWED_${folder} ${test_allowed})\n"
            "set(RV_CHECK_FOLDER_LAYERS_${folder} ${layers})\n")
    endforeach()
    file(WRITE "${file}" "${text}")
endfunction()

# rv_add_library(RVCore [LINKS targets...]): a shared library from the current folder.
# Its export header is <lowercase name>_export.h with the macro <UPPERCASE NAME>_EXPORT.
function(rv_add_library name)
    cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
    rv_check_layers(${name} ${ARG_LINKS} ${ARG_PRIVATE_LINKS})
    rv_record_folder(${name} ${ARG_LINKS} ${ARG_PRIVATE_LINKS})
    rv_collect_sources(sources ${name})
    if(NOT sources MATCHES "\\.cpp")
        message(FATAL_ERROR "${name}: ${CMAKE_CURRENT_SOURCE_DIR} holds no .cpp source.")
    endif()
    add_library(${name} SHARED ${sources})
    string(TOLOWER ${name} lower)
    generate_export_header(${name} BASE_NAME ${name} EXPORT_FILE_NAME "${CMAKE_CURRENT_BINARY_DIR}/${lower}_export.h")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}")
    target_link_libraries(${name} PUBLIC RVEnums ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN")
    rv_project_flags(${name})
    rv_precompile_qt(${name})
endfunction()

# rv_add_program(marenta [LIBRARY VDViewer] [LINKS targets...]): a program from the current
# folder. With LIBRARY, everything but main.cpp becomes a static library of that name, held
# to the program's layers, which the program and rv_add_tests(<library>) link.
function(rv_add_program name)
    cmake_parse_arguments(ARG "" "LIBRARY" "LINKS" ${ARGN})
    rv_check_layers(${name} ${ARG_LINKS})
    rv_record_folder(${name} ${ARG_LINKS})
    rv_collect_sources(sources ${name})
    if(ARG_LIBRARY)
        set(main_source "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
        list(REMOVE_ITEM sources "${main_source}")
        add_library(${ARG_LIBRARY} STATIC ${sources})
        get_property(folder GLOBAL PROPERTY RV_FOLDER_OF_${name})
        set_property(GLOBAL PROPERTY RV_FOLDER_OF_${ARG_LIBRARY} ${folder})
        target_link_libraries(${ARG_LIBRARY} PUBLIC RVEnums ${ARG_LINKS})
        rv_project_flags(${ARG_LIBRARY})
        rv_precompile_qt(${ARG_LIBRARY})
        set(sources "${main_source}")
        set(ARG_LINKS ${ARG_LIBRARY})
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE RVEnums ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
    rv_project_flags(${name})
    rv_precompile_qt(${name})
endfunction()

# rv_add_plugin(RVOrderProcessorKesto FOLDER orderprocessors [LAYERS RVOrderProcessor]
# [LINKS targets...]): a Qt plug-in staged under PlugIns/<folder>. Its links follow the
# layers of its kind (LAYERS), or its own entry without one.
function(rv_add_plugin name)
    cmake_parse_arguments(ARG "" "FOLDER;LAYERS" "LINKS" ${ARGN})
    if(NOT ARG_LAYERS)
        set(ARG_LAYERS ${name})
    endif()
    rv_check_layers(${ARG_LAYERS} ${ARG_LINKS})
    rv_collect_sources(sources ${name})
    # The objects apart, so that the plug-in's tests link its classes.
    add_library(${name}Objects OBJECT ${sources})
    target_link_libraries(${name}Objects PUBLIC RVEnums ${ARG_LINKS})
    rv_project_flags(${name}Objects)
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${name}Objects ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${RV_STAGE}/PlugIns/${ARG_FOLDER}"
        BUILD_RPATH "$ORIGIN/../../lib")
    rv_project_flags(${name})
endfunction()

# rv_add_tests(RVCore [LINKS targets...] [CONCURRENCY patterns...]): the GoogleTest
# executable of the current folder's tests/, one CTest test per test case, labelled with
# the library's name. Tests that run code on several threads are named by GoogleTest filter
# patterns after CONCURRENCY (RVBackgroundJob*) and labelled concurrency as well.
function(rv_add_tests name)
    if(NOT RV_BUILD_TESTS)
        return()
    endif()
    if(NOT TARGET ${name})
        message(FATAL_ERROR "rv_add_tests(${name}): there is no target ${name} to test.")
    endif()
    cmake_parse_arguments(ARG "" "" "LINKS;CONCURRENCY" ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL PROPERTY RV_TEST_LINKS_OF_${folder} ${ARG_LINKS})
    set(exe ${name}Tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.qrc")
    rv_sources_through_list_file(sources ${exe})
    add_executable(${exe} ${sources})
    set(tested ${name})
    if(TARGET ${name}Objects)
        set(tested ${name}Objects)
    endif()
    target_link_libraries(${exe} PRIVATE ${tested} RVTestSupport ${ARG_LINKS})
    target_compile_definitions(${exe} PRIVATE
        RV_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
        RV_STAGE_DIR="${RV_STAGE}")
    set_target_properties(${exe} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${RV_STAGE}/tests"
        BUILD_RPATH "$ORIGIN/../lib")
    rv_project_flags(${exe})
    rv_precompile_qt(${exe})
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
    if(NOT ARG_CONCURRENCY)
        gtest_discover_tests(${exe} ${discovery} PROPERTIES ${properties})
        return()
    endif()
    list(JOIN ARG_CONCURRENCY ":" concurrency)
    gtest_discover_tests(${exe} ${discovery} TEST_FILTER "-${concurrency}" PROPERTIES ${properties})
    gtest_discover_tests(${exe} ${discovery} TEST_FILTER "${concurrency}" TEST_LIST ${exe}_CONCURRENCY
        PROPERTIES ${properties})
    # A discovery passes one label only, so the second comes from a script that CTest reads
    # after the discovered tests.
    set(label_script "${CMAKE_CURRENT_BINARY_DIR}/${exe}_labels.cmake")
    file(WRITE "${label_script}" "if(${exe}_CONCURRENCY)\n"
        "  set_tests_properties(\${${exe}_CONCURRENCY} PROPERTIES LABELS \"${name};concurrency\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_script}")
endfunction()

# rv_add_test_program(RVFakeWorker FOR RVCoreTests FOLDER fakeworker SOURCES files...
#     [OUTPUT_NAME name] [LINKS targets...] [BENCH]): a stand-in program
# that tests start, built from its own folder below tests/ (which the test executable leaves
# out) and staged beside the tests. With BENCH it is built for the benchmarks as well.
function(rv_add_test_program target)
    cmake_parse_arguments(ARG "BENCH" "FOR;FOLDER;OUTPUT_NAME" "SOURCES;LINKS" ${ARGN})
    if(NOT TARGET ${ARG_FOR} AND NOT (ARG_BENCH AND RV_BENCH))
        return()
    endif()
    if(TARGET ${ARG_FOR})
        get_target_property(test_sources ${ARG_FOR} SOURCES)
        list(FILTER test_sources EXCLUDE REGEX "/tests/${ARG_FOLDER}/")
        set_property(TARGET ${ARG_FOR} PROPERTY SOURCES ${test_sources})
        add_dependencies(${ARG_FOR} ${target})
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${RV_STAGE}/tests")
    if(ARG_OUTPUT_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
    endif()
    rv_project_flags(${target})
endfunction()

function(rv_stage_resources)
    if(EXISTS "${CMAKE_SOURCE_DIR}/resources")
        add_custom_target(RVResources ALL
            COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/resources" "${RV_STAGE}/Resources"
            COMMAND ${CMAKE_COMMAND} -E copy "${RV_QT_GERMAN_CATALOGUE}" "${RV_STAGE}/Resources/international"
            COMMENT "Staging resources")
    endif()
endfunction()
