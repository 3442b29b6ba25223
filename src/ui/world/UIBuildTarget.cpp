/*
 * Writes a plot's build price on its marker.
 */
#include "ui/world/UIBuildTarget.h"

#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIBuildTarget);

void UIBuildTarget::Bind(FieldReader& field) {
    field("target", target);
    field("GroupID", GroupID);
    field("txtPrice", txtPrice);
    field("IsGetPrice", IsGetPrice);
}

void UIBuildTarget::OnFirstFrame() {
    // Without the flag, the text stays as it was laid out. The price is read once, so later
    // changes to it do not show.
    if (!IsGetPrice) return;
    txtPrice->SetText(BigNumber(GameManager::instance->buildData.GetBuildCashPrice(target)).IntToString());
}

}  // namespace velliora
