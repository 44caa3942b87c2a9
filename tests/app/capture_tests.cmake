# The adapter's capture control against simulated USB cameras served in-process: setters,
# mirroring, status, object access (app_test_capture); focus, AF overlay, white balance and
# live-view control (app_test_focus_wb_liveview). Both carry a test of the cache scheme, a worker
# refilling caches while the GUI thread reads them, so both also run under the thread sanitizer.
#
# Qt is not built with the sanitizer: what it synchronises inside its own library (its recursive
# mutex, the event queue) is made known to the sanitizer by tsan_qt.cpp, and the reports that lie
# wholly inside Qt are suppressed by tsan_qt.supp.
set(KT_CAPTURE_TEST_ENV ${KT_APP_TEST_ENV})
set(KT_CAPTURE_TEST_SOURCES)
if(KRV_SANITIZE STREQUAL "thread")
  list(APPEND KT_CAPTURE_TEST_ENV
    TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tsan_qt.supp:second_deadlock_stack=1)
  list(APPEND KT_CAPTURE_TEST_SOURCES tsan_qt.cpp)
endif()

krv_add_gtest(app_test_capture
  SOURCES connection_test_main.cpp test_capture_control.cpp test_capture_commands.cpp
          test_capture_names.cpp ${KT_CAPTURE_TEST_SOURCES}
  LIBS karvotether_backend krvsim Qt6::Test
  ENV ${KT_CAPTURE_TEST_ENV})
target_include_directories(app_test_capture PRIVATE ${CMAKE_SOURCE_DIR}/lib)
# One case drives cameras served by the simulator program.
add_dependencies(app_test_capture karvo-camsim)

krv_add_gtest(app_test_focus_wb_liveview
  SOURCES connection_test_main.cpp test_focus_settings.cpp test_af_overlay.cpp
          test_white_balance.cpp test_live_view_control.cpp test_af_frame_sim.cpp
          test_live_view_panel.cpp
          test_focus_wb_names.cpp
          ${KT_CAPTURE_TEST_SOURCES}
  LIBS karvotether_backend krvsim Qt6::Test
  ENV ${KT_CAPTURE_TEST_ENV})
target_include_directories(app_test_focus_wb_liveview PRIVATE ${CMAKE_SOURCE_DIR}/lib)
