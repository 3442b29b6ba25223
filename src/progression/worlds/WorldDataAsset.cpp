/*
 * Turns a world's text IDs into display text afresh on each call, and finds a world by its
 * `selectedWorld` number, not by its `index` or its place in the list.
 */
#include "progression/worlds/WorldDataAsset.h"

#include "engine/core/Find.h"
#include "foundation/text/GameText.h"

namespace velliora {

std::string WorldBaseData::GetName() const {
    return GameText::GetTextByID(NameLocalizeID);
}

std::string WorldBaseData::GetDes() const {
    return GameText::GetTextByID(DesLocalizeID);
}

const WorldBaseData* WorldDataAsset::GetDataByLevel(int level) const {
    return FindBy(worldBaseDatas, &WorldBaseData::selectedWorld, level);
}

}  // namespace velliora
