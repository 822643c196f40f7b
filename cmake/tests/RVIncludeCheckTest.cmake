# cmake -DRV_SOURCE_DIR=<tree> -DWORK=<folder> -P RVIncludeCheckTest.cmake
# Plants one include of each forbidden kind into a small tree of two libraries, low and high
# (high links low; low orders its folders part, then upper), and expects the include check to
# name each of them and nothing else; without them the same tree passes.

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/rules.cmake" "
set(RV_CHECK_FOLDERS low high)
set(RV_CHECK_OWNERS low high testsupport)
set(RV_CHECK_ALLOWED_low enums low)
set(RV_CHECK_TEST_ALLOWED_low enums low testsupport)
set(RV_CHECK_ALLOWED_high enums high low)
set(RV_CHECK_TEST_ALLOWED_high enums high low testsupport)
set(RV_CHECK_FOLDER_LAYERS_low part upper)
")
foreach(header low/part/RVLow.h low/part/RVLowImpl.h high/RVHigh.h high/RVHighImpl.h testsupport/RVHelper.h)
    file(WRITE "${WORK}/${header}" "#pragma once\n")
endforeach()
# Down the folder order, and in tests, which the order does not hold, up it as well.
file(WRITE "${WORK}/low/upper/RVUpper.h" "#pragma once\n#include \"low/part/RVLow.h\"\n")
file(WRITE "${WORK}/low/tests/part/RVLowTest.cpp" "#include \"low/upper/RVUpper.h\"\n")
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
    "high/tests/RVPeeksTest.cpp" "#include \"low/part/RVLowImpl.h\"\n" "a private header of low/"
    "low/part/RVClimbs.cpp" "#include \"low/upper/RVUpper.h\"\n" "from part/ up to upper/, a higher folder of low/")
# Faults of the folder order itself: a folder it leaves out, and one it names that is gone.
set(order_faults "low/stray/: a folder that the folder order of low/ leaves out"
    "low/: its folder order names gone/, which it does not hold")

function(run_check rules)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DRULES=${WORK}/${rules}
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
file(WRITE "${WORK}/low/stray/RVStray.cpp" "#include \"low/part/RVLow.h\"\n")
file(READ "${WORK}/rules.cmake" rules)
file(WRITE "${WORK}/rules-gone.cmake" "${rules}set(RV_CHECK_FOLDER_LAYERS_low part upper gone)\n")
run_check(rules-gone.cmake)
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with planted faults")
endif()
foreach(fault IN LISTS order_faults)
    string(FIND "${out}" "${fault}" said)
    if(said EQUAL -1)
        message(FATAL_ERROR "the check did not say \"${fault}\":\n${out}")
    endif()
endforeach()
foreach(file reason IN ZIP_LISTS files reasons)
    string(FIND "${out}" "${file}: includes" at)
    string(FIND "${out}" "${reason}" said)
    if(at EQUAL -1 OR said EQUAL -1)
        message(FATAL_ERROR "the check did not name ${file} (${reason}):\n${out}")
    endif()
endforeach()
foreach(allowed high/RVHigh.cpp high/tests/RVHighTest.cpp low/upper/RVUpper.h low/tests/part/RVLowTest.cpp)
    string(FIND "${out}" "${allowed}:" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the check refused ${allowed}, which keeps to the layering:\n${out}")
    endif()
endforeach()

foreach(file IN LISTS files)
    file(REMOVE "${WORK}/${file}")
endforeach()
file(REMOVE_RECURSE "${WORK}/low/stray")
run_check(rules.cmake)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check refused a tree that keeps to the layering:\n${out}")
endif()
