#pragma once

namespace velliora {

/// Creates the objects that live for the whole run, whichever scene comes first.
void CreateBootObjects();

}  // namespace velliora
