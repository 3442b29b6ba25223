#pragma once

namespace velliora {

class Controls;

/// Builds, upgrades and hires for as long as the plan's next purchase is affordable. False if nothing was bought.
bool GoShopping(Controls& controls);

}  // namespace velliora
