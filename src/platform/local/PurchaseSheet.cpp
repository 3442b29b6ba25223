/*
 * Shows a product's title and price and passes on the buyer's choice. Bind must have filled the
 * references before Ask, which follows them unchecked.
 */
#include "platform/local/PurchaseSheet.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Store.h"

namespace velliora::platform {
namespace {

constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

REGISTER_BEHAVIOUR(PurchaseSheet);

void PurchaseSheet::Bind(FieldReader& field) {
    field("sheet", sheet);
    field("txtProduct", txtProduct);
    field("txtPrice", txtPrice);
    field("btnConfirmPurchase", btnConfirmPurchase);
    field("btnCancelPurchase", btnCancelPurchase);
}

void PurchaseSheet::Ask(const Product& product, std::function<void(bool)> answer) {
    txtProduct->SetText(product.localizedTitle);
    txtPrice->SetText(product.localizedPriceString);
    // Both buttons end here. The node is destroyed before the answer goes out, so the answer is
    // free to open another sheet.
    const auto close = [this, answer](bool confirmed) {
        node->Destroy();
        answer(confirmed);
    };
    btnConfirmPurchase->clicked.Connect(this, [close] { close(true); });
    btnCancelPurchase->clicked.Connect(this, [close] { close(false); });

    // The resting place is read before the sheet is moved 200 units below it, as the slide must
    // end there.
    const Vec3 rest = sheet->Position();
    sheet->SetPosition(rest - kUp * kSlideDistance);
    // Unscaled time lets the sheet slide in even while the game is paused.
    Tween(sheet).Move(rest, kSlideSeconds).Unscaled();
}

}  // namespace velliora::platform
