#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace velliora {
class Button;
class Text;
}  // namespace velliora

namespace velliora::platform {

struct Product;

/// The test store's "buy or cancel" sheet.
class PurchaseSheet : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    /// Answers once, having closed itself.
    void Ask(const Product& product, std::function<void(bool confirmed)> answer);

private:
    Ref<Node> sheet;
    Ref<Text> txtProduct;
    Ref<Text> txtPrice;
    Ref<Button> btnConfirmPurchase;
    Ref<Button> btnCancelPurchase;
};

}  // namespace velliora::platform
