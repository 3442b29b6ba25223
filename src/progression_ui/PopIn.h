#pragma once

namespace velliora {

class Node;

/// Grows a list's row from nothing.
void PopIn(Node& row, float delaySeconds = 0, float seconds = 0.3f);
/// The same for the rows of a panel that has just opened, one after the other.
void PopInRow(Node& row, int index);

}  // namespace velliora
