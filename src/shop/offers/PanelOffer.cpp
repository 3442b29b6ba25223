/*
 * Binds the price label and two buttons that the store popups share, and sends their clicks to the
 * subclass's OnBuy and OnClose overrides.
 */
#include "shop/offers/PanelOffer.h"

#include "ui/PanelTools.h"

namespace velliora {

void PanelOffer::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("txtPrice", txtPrice);
    field("btnBuy", btnBuy);
    field("btnClose", btnClose);
}

void PanelOffer::OnCreate() {
    UIPanel::OnCreate();
    btnBuy->clicked.Connect(this, &PanelOffer::OnBuy);
    btnClose->clicked.Connect(this, &PanelOffer::OnClose);
}

}  // namespace velliora
