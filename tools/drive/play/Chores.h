#pragma once

namespace velliora {

class Controls;

// What a player does between purchases. Each looks whether it is due and, if it is, does it and returns true. It may
// leave panels open.

bool ClaimQuests(Controls& controls);
bool WakeSleeper(Controls& controls);
bool HurryNight(Controls& controls);
bool CollectTips(Controls& controls);
bool CollectDailyReward(Controls& controls);
bool StartResearch(Controls& controls);
bool OpenChest(Controls& controls);
bool UpgradeCard(Controls& controls);
/// Opens the next world as soon as the stars allow, and moves there.
bool Travel(Controls& controls);

}  // namespace velliora
