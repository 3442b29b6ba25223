/*
 * Runs the tests; InitGoogleMock sets up GoogleTest too, flags included.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    velliora::Log::SetLevel(velliora::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
