# The settings of the build. The game reads them from "platform/settings.h".
set(HAPPO_VERSION "1.0.0" CACHE STRING "The version on the title screen, which the arena's gate checks")
set(HAPPO_ARENA_URL "" CACHE STRING "Address of the arena service; empty leaves it to the host")
set(HAPPO_APP_KEY "" CACHE STRING "Application key sent to the arena service")
set(HAPPO_OPERATION_ID "default" CACHE STRING "Id of the arena's operation record")
set(HAPPO_AD_APP_ID "happo" CACHE STRING "Application id for the advertising service")
set(HAPPO_AD_UNIT_ID "reward" CACHE STRING "Unit id of the rewarded video")
set(HAPPO_AD_TEST_DEVICE "" CACHE STRING "Test device named in advertisement requests")
set(HAPPO_FEEDBACK_URL "" CACHE STRING "Address of the feedback form; empty hides its button")

configure_file(${PROJECT_SOURCE_DIR}/platform/settings.h.in generated/platform/settings.h @ONLY)
