#pragma once

namespace velliora {

class Node;

/// The row of rings and bubbles over a person's head, on a canvas of its own. Whatever else shows over that person
/// goes above the row, so that nothing over one seat covers another.
namespace Overhead {

/// The person's row, or null for somebody or something that has none.
Node* Of(const Node& person);
/// How far its shown rings and bubbles reach above the row's foot, in canvas units; 0 when none is shown.
float ShownHeight(const Node& row);

}  // namespace Overhead

}  // namespace velliora
