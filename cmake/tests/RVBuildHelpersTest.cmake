# cmake -DCASE=<case> -DRV_SOURCE_DIR=<tree> -DWORK=<folder> -P RVBuildHelpersTest.cmake
# Writes a project that uses cmake/RVBuild.cmake into WORK, configures and builds it, and
# fails with a message when the helpers do not behave as the case expects.

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(RVBuildCheck LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(RV_SANITIZE \"\")
find_package(Qt5 REQUIRED COMPONENTS Core)
include(\"${RV_SOURCE_DIR}/cmake/RVBuild.cmake\")
add_library(RVEnums INTERFACE)
# A class whose moc output is missing fails the link instead of loading later.
add_link_options(-Wl,--no-undefined)
add_subdirectory(folder)
")

function(write_class name)
    file(WRITE "${WORK}/folder/${name}.h"
        "#pragma once\n#include <QObject>\nclass ${name} : public QObject\n{\n    Q_OBJECT\nsignals:\n    void changed();\n};\n")
    file(WRITE "${WORK}/folder/${name}.cpp"
        "#include \"${name}.h\"\nvoid emit${name}()\n{\n    ${name} object;\n    emit object.changed();\n}\n")
endfunction()

# Runs cmake with the arguments; result and output land in the caller's variables.
function(run_cmake)
    execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(result "${result}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_configure_error text)
    run_cmake(-S "${WORK}" -B "${WORK}/build" -G Ninja)
    if(result EQUAL 0)
        message(FATAL_ERROR "configure succeeded; expected an error saying '${text}'")
    endif()
    # CMake wraps long messages wherever the paths put the line ends.
    string(REGEX REPLACE "[ \n]+" " " flat "${out}")
    string(FIND "${flat}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "configure failed without saying '${text}':\n${out}")
    endif()
endfunction()

function(expect_build)
    run_cmake(--build "${WORK}/build")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "build failed:\n${out}")
    endif()
endfunction()

if(CASE STREQUAL "EmptyLibraryFolder")
    file(WRITE "${WORK}/folder/CMakeLists.txt" "rv_add_library(RVCheck LINKS Qt5::Core)\n")
    file(WRITE "${WORK}/folder/RVOnlyAHeader.h" "#pragma once\n")
    expect_configure_error("holds no .cpp source")
elseif(CASE STREQUAL "PluginLinksUpwards")
    file(WRITE "${WORK}/folder/CMakeLists.txt"
        "rv_add_plugin(RVOrderProcessorCheck FOLDER orderprocessors LAYERS RVOrderProcessor LINKS RVFoto)\n")
    write_class(RVCheckProcessor)
    expect_configure_error("may not link RVFoto")
elseif(CASE STREQUAL "NewHeaderIsMoced")
    file(WRITE "${WORK}/folder/CMakeLists.txt" "rv_add_library(RVCheck LINKS Qt5::Core)\n")
    write_class(RVFirst)
    run_cmake(-S "${WORK}" -B "${WORK}/build" -G Ninja)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configure failed:\n${out}")
    endif()
    expect_build()
    # Added to the folder of an existing build folder: the next build must moc it.
    write_class(RVSecond)
    expect_build()
elseif(CASE STREQUAL "ProgramWithLibrary")
    # Everything but main.cpp goes into the library, which the program links; the library
    # is held to the program's layers.
    file(WRITE "${WORK}/folder/CMakeLists.txt" "rv_add_program(marenta LIBRARY VDCheck LINKS Qt5::Core)\n")
    write_class(VDFirst)
    file(WRITE "${WORK}/folder/main.cpp" "void emitVDFirst();\nint main()\n{\n    emitVDFirst();\n}\n")
    run_cmake(-S "${WORK}" -B "${WORK}/build" -G Ninja)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configure failed:\n${out}")
    endif()
    expect_build()
    if(NOT EXISTS "${WORK}/build/archive/libVDCheck.a")
        message(FATAL_ERROR "no static library VDCheck was built")
    endif()
    file(WRITE "${WORK}/folder/CMakeLists.txt" "rv_add_program(marenta LIBRARY VDCheck LINKS RVFoto)\n")
    expect_configure_error("marenta may not link RVFoto")
else()
    message(FATAL_ERROR "unknown case '${CASE}'")
endif()
