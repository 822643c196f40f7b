# The real camera photos of the checkout (testdata/photos). Sets RV_TEST_PHOTOS_DIR, from
# which the tests, the benchmarks and the staged samples of the viewer take them.
set(RV_TEST_PHOTOS_DIR "${PROJECT_SOURCE_DIR}/testdata/photos" CACHE INTERNAL "The test photos")
