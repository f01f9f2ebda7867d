#pragma once

#include <memory>
#include <string>

#include "platform/core/NamedEnum.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace hayloft {

class StoreInterface;

// Opens pages of the store that this build is published in. For a store without links it does nothing.
class StoreController {
public:
    NAMED_MEMBER_ENUM(STORE_TYPE, none, apple, googlePlay, huawei, playaway, amazon);

    StoreController() = delete;

    static STORE_TYPE StoreType();
    // None for a store without links.
    static const StoreInterface* SInterface();

    static void Rate();
    static void OtherApps();
    static void Cross(const std::string& appid);
    static std::string GetAppID();

private:
    static inline PerRun<std::shared_ptr<const StoreInterface>> _sInterface;
};

}  // namespace hayloft
