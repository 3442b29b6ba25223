#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "progression/research/ResearchData.h"

namespace velliora {

class Group;
class ResearchSlot;
class Text;

/// The section of one family of recipes.
class ResearchWrap : public Behaviour {
public:
    ResearchType researchDepend = ResearchType::DefaultFood;

    ResearchSlot* InitSlot(const Research& research, std::string_view slotTemplate);
    /// Throws for a family that does not exist.
    std::string ResearchDependTitleToString() const;
    /// What the player has yet to open before a family can be researched; empty once that is done.
    static std::string Warning(ResearchType family);

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Text> txtTitleName, txtWarning;
    Ref<Node> slotParent, objWarning;
};

/// The page of one tab: a section for each of its families.
class ResearchGroup : public Behaviour {
public:
    GroupResearchName researchGroupName = GroupResearchName::Food;

    virtual void InitData(const GroupResearchData& group);
    void ReloadData();
    void OnOpen();
    void OnClose();
    /// -1 when the family has no section.
    int GetIndexOfFoodWrap(ResearchType family) const;
    int CreateNewWrap(ResearchType family);
    Node* GetResearchSlotTran(ResearchName name) const;

    void Bind(FieldReader& field) override;

private:
    Ref<Group> bgCanvas;  ///< Covers the page, and fades away as it opens.
    Ref<Node> listSlotParent;
    std::string researchSlotPref, researchFoodWrap;
    std::vector<Ref<ResearchWrap>> researchFoodWraps;
    std::vector<Ref<ResearchSlot>> listTechSlots;
};

}  // namespace velliora
