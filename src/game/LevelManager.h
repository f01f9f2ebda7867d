#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LevelType.h"
#include "platform/scene/Component.h"

namespace hayloft {

class Bundle;
class GameMainClass;
class LevelLoading;

// A template inside a bundle. With either text empty there is none.
struct LevelManager_BundlePath {
    static void Describe(Type<LevelManager_BundlePath>& type);

    // The bundle's file, from the content's folder.
    std::string _url;
    std::string _name;
};

// Where one level's template lies.
struct LevelManager_BundleAsset {
    static void Describe(Type<LevelManager_BundleAsset>& type);

    // A label for whoever reads the list.
    std::string _str;
    LEVEL_TYPE _levelType = LEVEL_TYPE::EXIT;
    LevelManager_BundlePath _bundlePath;
};

// Whether there is a loading screen between two screens, and where it comes from.
struct LevelManager_Loading {
    static void Describe(Type<LevelManager_Loading>& type);

    LevelLoading* Loading() const { return loading; }

    Ref<LevelLoading> _loadingPrefab;
    LevelManager_BundlePath _bundlePath;
    bool _isUse = false;
    // Otherwise it waits, inactive, for the next load.
    bool _isDestroy = false;
    Ref<LevelLoading> loading;
};

// Replaces the screen on show by another, while the fade covers it. Templates come from bundles, or from its own list
// of inactive objects in the start scene.
class LevelManager : public Component {
public:
    // Which of the two is tried first.
    NAMED_MEMBER_ENUM(INSTANTIATE_TYPE, prefab, bundleAssets);
    static void Describe(Type<LevelManager>& type);

    static inline Ref<LevelManager> instance;

    // EXIT quits the game.
    void LoadLevel(LEVEL_TYPE levelToLoad);
    // The screen that the last load replaced, and EXIT before there was one.
    LEVEL_TYPE LevelPrev() const { return _levelPrev; }
    // Before the start scene is activated: opens the game on this level.
    void SetLevelAwake(LEVEL_TYPE level) { _levelAwake = level; }

protected:
    void OnCreate() override;

private:
    Routine OnLoadLevel(LEVEL_TYPE levelToLoad);
    // None, after an error line, when neither source has it.
    Routine FetchTemplate(LEVEL_TYPE level, Ref<GameMainClass>* prefab);
    Routine OpenLoading();
    Routine CloseLoading();
    Routine OnLoadBundleAsset(LevelManager_BundlePath bundlePath, Ref<LevelLoading> loading);

    // For a level that they lack, these two give their first entry.
    GameMainClass* GetPrefab(LEVEL_TYPE level) const;
    const LevelManager_BundleAsset* GetBundleAsset(LEVEL_TYPE level) const;
    // Takes the template out of the bundle that was fetched last, and lets go of that.
    GameMainClass* GetPrefab(const LevelManager_BundlePath& bundlePath);

    LEVEL_TYPE _levelAwake = LEVEL_TYPE::EXIT;
    INSTANTIATE_TYPE _defaultInstantiate = INSTANTIATE_TYPE::prefab;
    bool _loadFromAwake = false;
    LevelManager_Loading _loading;
    std::vector<LevelManager_BundleAsset> _bundleAssets;
    std::vector<Ref<GameMainClass>> _prefabs;

    LEVEL_TYPE _levelPrev = LEVEL_TYPE::EXIT;
    std::shared_ptr<Bundle> assetBundle;
};

}  // namespace hayloft
