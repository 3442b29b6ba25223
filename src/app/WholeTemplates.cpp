/*
 * Finds the templates that are made by themselves by walking the texts of each definition, and
 * drops those that serve only as pieces of others.
 */
#include "app/WholeTemplates.h"

#include <set>

#include "engine/data/Assets.h"

namespace velliora {

void ForEachText(const Data& value, const TextVisitor& visit, const std::string& key) {
    if (value.IsString()) {
        visit(key, value);
    } else if (value.IsList()) {
        // Items keep the key of their list, so {"use": ["A", "B"]} visits "use" twice.
        for (const Data& item : value.Items()) ForEachText(item, visit, key);
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) ForEachText(member, visit, name);
    }
}

bool IsTemplateKey(const std::string& key) {
    static const std::set<std::string> kOthers{"template", "modelStaff", "moneyCube", "objMergeEffect",
                                               "researchFoodWrap"};
    return key.ends_with("Template") || key.ends_with("Pref") || kOthers.contains(key);
}

std::vector<std::string> WholeTemplates() {
    const Library& templates = Assets::Templates();
    std::set<std::string> pieces, madeAlone;
    for (const std::string& name : templates.Names()) {
        ForEachText(templates.Definition(name), [&](const std::string& key, const Data& text) {
            if (key == "use") pieces.insert(text.AsString());
            // A text of "!" under another key marks the template that contains it as a piece, not
            // one that it names.
            if (key != "use" && text.AsString() == "!") pieces.insert(name);
            if (IsTemplateKey(key) && key != "template") madeAlone.insert(text.AsString());
        });
    }
    std::vector<std::string> names = templates.Names();
    // A piece that some key also names as made alone stays in.
    std::erase_if(names, [&](const std::string& name) { return pieces.contains(name) && !madeAlone.contains(name); });
    return names;
}

}  // namespace velliora
