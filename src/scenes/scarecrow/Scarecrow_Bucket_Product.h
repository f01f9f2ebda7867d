#pragma once

#include "scenes/shared/RewardItem.h"

namespace hayloft {

// Something that is made of seeds. While it shows it takes every tap, but only one in its wait sends it away.
class Scarecrow_Bucket_Product : public RewardItem {
public:
    Callback<void(Scarecrow_Bucket_Product*)> OnProduct_HideComplete;

    static void Describe(Type<Scarecrow_Bucket_Product>& type);

    void Init() override;
    void Show() override;
    void OnTouch_Down(TouchObject*, const Touches&) override;

protected:
    void SetAwaitsTap(bool flag) override { _isTouchdownWait = flag; }
    void OnHide_Complete() override;

private:
    // Where it belongs while hidden.
    Ref<Transform> _parent;
    bool _isTouchdownWait = false;
};

}  // namespace hayloft
