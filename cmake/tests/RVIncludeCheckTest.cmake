# cmake -DRV_SOURCE_DIR=<tree> -DWORK=<folder> -P RVIncludeCheckTest.cmake
# Plants one include of each forbidden kind into a small tree of two libraries, low and high
# (high links low), and expects the include check to name each of them and nothing else;
# without them the same tree passes.

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/rules.cmake" "
set(RV_CHECK_FOLDERS low high)
set(RV_CHECK_OWNERS low high testsupport)
set(RV_CHECK_ALLOWED_low enums low)
set(RV_CHECK_TEST_ALLOWED_low enums low testsupport)
set(RV_CHECK_ALLOWED_high enums high low)
set(RV_CHECK_TEST_ALLOWED_high enums high low testsupport)
")
foreach(header low/part/RVLow.h low/part/RVLowImpl.h high/RVHigh.h high/RVHighImpl.h testsupport/RVHelper.h)
    file(WRITE "${WORK}/${header}" "#pragma once\n")
endforeach()
# What the layering allows: a library's own private header, a lower library, generated
# headers, and the test support and private headers of its own library in its tests.
file(WRITE "${WORK}/high/RVHigh.cpp"
    "#include \"high/RVHigh.h\"\n#include \"high/RVHighImpl.h\"\n#include \"low/part/RVLow.h\"\n"
    "#include \"rvhigh_export.h\"\n#include \"RVHigh.moc\"\n#include <QString>\n")
file(WRITE "${WORK}/high/tests/RVHighTest.cpp"
    "#include \"high/RVHighImpl.h\"\n#include \"testsupport/RVHelper.h\"\n")

set(planted
    "low/RVUpwards.cpp" "#include \"high/RVHigh.h\"\n" "a header of high/, which low/ does not link"
    "high/RVPeeks.cpp" "  #  include \"low/part/RVLowImpl.h\"\n" "a private header of low/"
    "low/part/RVBare.cpp" "#include \"RVLow.h\"\n" "from its own folder"
    "low/RVHelps.cpp" "#include \"testsupport/RVHelper.h\"\n" "a header of testsupport/"
    "high/tests/RVPeeksTest.cpp" "#include \"low/part/RVLowImpl.h\"\n" "a private header of low/")

function(run_check)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DRULES=${WORK}/rules.cmake
        -P "${RV_SOURCE_DIR}/cmake/RVIncludeCheck.cmake" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REGEX REPLACE "[ \n]+" " " out "${out}")
    set(result "${result}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

set(files "")
while(planted)
    list(POP_FRONT planted file line reason)
    file(WRITE "${WORK}/${file}" "${line}")
    list(APPEND files "${file}")
    list(APPEND reasons "${reason}")
endwhile()
run_check()
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with planted faults")
endif()
foreach(file reason IN ZIP_LISTS files reasons)
    string(FIND "${out}" "${file}: includes" at)
    string(FIND "${out}" "${reason}" said)
    if(at EQUAL -1 OR said EQUAL -1)
        message(FATAL_ERROR "the check did not name ${file} (${reason}):\n${out}")
    endif()
endforeach()
foreach(allowed high/RVHigh.cpp high/tests/RVHighTest.cpp)
    string(FIND "${out}" "${allowed}:" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the check refused ${allowed}, which keeps to the layering:\n${out}")
    endif()
endforeach()

foreach(file IN LISTS files)
    file(REMOVE "${WORK}/${file}")
endforeach()
run_check()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check refused a tree that keeps to the layering:\n${out}")
endif()
