#pragma once

#include <string>

#include "engine/core/Ambient.h"
#include "engine/core/Enum.h"

namespace velliora {

NAMED_ENUM(DevicePlatform, Android, IPhone, Desktop);

struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::Android;
    std::string language = "en";  ///< Two-letter code of the system's language.
    std::string version = "1.0.0";
    bool isDevelopmentBuild = false;
};

/// What the game is told about the device it runs on, and what it may ask of it.
class Device : public Ambient<Device> {
public:
    explicit Device(DeviceInfo info) : info(std::move(info)) {}

    static const DeviceInfo& Info() { return Get().info; }
    static DevicePlatform Platform() { return Info().platform; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }

    /// Ends the game after this frame.
    static void RequestQuit() { Get().quitRequested = true; }
    static bool IsQuitRequested() { return Get().quitRequested; }

private:
    DeviceInfo info;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

}  // namespace velliora
