# Live view's back end with a fake camera: the layout, the command queue, the manager's command,
# fetch and control threads beside hit tests on the GUI thread, the frame decoder, the video
# output adapter and the image providers. Also run under the thread sanitizer, with the shim and suppressions of
# capture_tests.cmake (included before this file).
krv_add_gtest(app_test_liveview
  SOURCES app_test_main.cpp test_live_view.cpp ${KT_CAPTURE_TEST_SOURCES}
  LIBS karvotether_backend Qt6::Test
  ENV ${KT_CAPTURE_TEST_ENV})
# The frame decoder's cases write four-component JPEGs with libjpeg itself.
find_package(JPEG REQUIRED)
target_link_libraries(app_test_liveview PRIVATE JPEG::JPEG)
