#pragma once

namespace velliora {

/// A class's place among the objects created at boot, declared as its `kScriptOrder`. Lower numbers come first.
struct ScriptOrder {
    constexpr explicit ScriptOrder(int order) : order(order) {}

    int order;
};

/// 0 for a class that declares none.
template <class T>
constexpr int ScriptOrderOf() {
    if constexpr (requires { T::kScriptOrder; }) {
        return T::kScriptOrder.order;
    } else {
        return 0;
    }
}

}  // namespace velliora
