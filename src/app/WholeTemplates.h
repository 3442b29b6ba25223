#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velliora {

class Data;

/// Scenes, panels and whatever else is made by itself. The rest are pieces, which are built as part of these.
std::vector<std::string> WholeTemplates();

using TextVisitor = std::function<void(const std::string& key, const Data& text)>;
/// Visits every text with the key that it stands under, alone or in a list.
void ForEachText(const Data& value, const TextVisitor& visit, const std::string& key = "");
/// A key whose text names a template that is made by itself.
bool IsTemplateKey(const std::string& key);

}  // namespace velliora
