# The real camera photos lie beside the project root. A git worktree's root has other
# neighbours, so there they are looked up beside the main checkout. Sets RV_TEST_PHOTOS_DIR.
if(NOT DEFINED RV_TEST_PHOTOS_DIR)
    set(rv_test_photos "${PROJECT_SOURCE_DIR}/../shared/testdata/photos")
    if(NOT IS_DIRECTORY "${rv_test_photos}")
        execute_process(COMMAND git rev-parse --path-format=absolute --git-common-dir
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE rv_git_common_dir
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(rv_git_common_dir)
            get_filename_component(rv_main_checkout "${rv_git_common_dir}" DIRECTORY)
            set(rv_test_photos "${rv_main_checkout}/../shared/testdata/photos")
        endif()
    endif()
    get_filename_component(rv_test_photos "${rv_test_photos}" ABSOLUTE)
    # The tests, the benchmarks and the staged samples of the viewer take them from here.
    set(RV_TEST_PHOTOS_DIR "${rv_test_photos}" CACHE INTERNAL "The shared test photos")
endif()
