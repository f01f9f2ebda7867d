/*
 * Swaps one screen for another in a chain of routines. LoadLevel notes and destroys the old
 * screen, then OnLoadLevel opens the loading screen if one is used, fetches a template, closes the
 * loading screen and places the new one. The steps keep in time with the fade by polling its
 * opacity, where 1 is fully covered and 0 is clear. A fetched bundle passes through `assetBundle`,
 * from OnLoadBundleAsset to the GetPrefab that takes a path.
 */
#include "game/LevelManager.h"

#include "camera/CameraFadeController.h"
#include "game/LevelLoading.h"
#include "platform/content/BundleRequest.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Transform.h"
#include "platform/system/Application.h"

namespace hayloft {
namespace {

// The status that the game ends with when it has no menu to go back to.
constexpr int kNoMenu = 1;

// For "levels/cow" the editor reads a plain file below the streaming assets folder, and a device
// reads assets/levels/cow inside the package.
std::string LocationOf(const std::string& url) {
    return Application::IsEditor() ? fmt::format("file://{}/{}", Application::StreamingAssetsPath(), url)
                                   : fmt::format("jar:file://{}!assets/{}", Application::DataPath(), url);
}

float CoverOpacity() {
    return CameraFadeController::instance->Alpha();
}

// A template of the start scene serves many times and is copied. One from a bundle was made for this load alone.
GameMainClass& Place(GameMainClass& prefab) {
    GameMainClass& screen = prefab.Object().Parent() ? *Copy(prefab) : prefab;
    screen.GetTransform().SetPosition(Vec3(0));
    // Templates in the list are inactive, so the placed screen has to be switched on.
    screen.Object().SetActive(true);
    return screen;
}

}  // namespace

void LevelManager_BundlePath::Describe(Type<LevelManager_BundlePath>& type) {
    type.Field("_url", &LevelManager_BundlePath::_url);
    type.Field("_name", &LevelManager_BundlePath::_name);
}

void LevelManager_BundleAsset::Describe(Type<LevelManager_BundleAsset>& type) {
    type.Field("_str", &LevelManager_BundleAsset::_str);
    type.Field("_levelType", &LevelManager_BundleAsset::_levelType);
    type.Field("_bundlePath", &LevelManager_BundleAsset::_bundlePath);
}

void LevelManager_Loading::Describe(Type<LevelManager_Loading>& type) {
    type.Field("_loadingPrefab", &LevelManager_Loading::_loadingPrefab);
    type.Field("_bundlePath", &LevelManager_Loading::_bundlePath);
    type.Field("_isUse", &LevelManager_Loading::_isUse);
    type.Field("_isDestroy", &LevelManager_Loading::_isDestroy);
}

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Field("_levelAwake", &LevelManager::_levelAwake);
    type.Field("_defaultInstantiate", &LevelManager::_defaultInstantiate);
    type.Field("_loadFromAwake", &LevelManager::_loadFromAwake);
    type.Field("_loading", &LevelManager::_loading);
    type.Field("_bundleAssets", &LevelManager::_bundleAssets);
    type.Field("_prefabs", &LevelManager::_prefabs);
}

void LevelManager::OnCreate() {
    instance = this;
    if (_loadFromAwake) LoadLevel(_levelAwake);
}

void LevelManager::LoadLevel(LEVEL_TYPE levelToLoad) {
    if (levelToLoad == LEVEL_TYPE::EXIT) {
        Application::Quit();
        return;
    }
    if (GameMainClass* screen = GameMainClass::instance) {
        // Read before the object is destroyed. On the first load there may be no screen;
        // `_levelPrev` then stays EXIT, and OnLoadLevel skips the loading screen.
        _levelPrev = screen->LevelCur();
        screen->Object().Destroy();
    }
    StartRoutine("OnLoadLevel", OnLoadLevel(levelToLoad));
}

Routine LevelManager::OnLoadLevel(LEVEL_TYPE levelToLoad) {
    if (_levelPrev != LEVEL_TYPE::EXIT && _loading._isUse) co_await OpenLoading();

    Ref<GameMainClass> prefab;
    co_await FetchTemplate(levelToLoad, &prefab);
    // Nobody can leave a screen that stays covered, least of all a small child. A level that cannot be had gives way
    // to the menu, while the loading screen, if any, is still up; without the menu the game cannot go on at all.
    if (!prefab && levelToLoad != LEVEL_TYPE::Menu) co_await FetchTemplate(LEVEL_TYPE::Menu, &prefab);

    if (_loading.loading) co_await CloseLoading();
    co_await NextFrame();
    if (prefab) {
        Place(*prefab);
    } else {
        Application::Quit(kNoMenu);
    }
}

// The result goes out through `prefab`, which the caller must keep alive until the routine ends.
// GetPrefab answers an unknown level with its first entry, so in prefab mode the bundles are
// reached when the list is empty. In bundle mode the list is the fallback for a fetch that gave no
// screen.
Routine LevelManager::FetchTemplate(LEVEL_TYPE level, Ref<GameMainClass>* prefab) {
    *prefab = _defaultInstantiate == INSTANTIATE_TYPE::prefab ? GetPrefab(level) : nullptr;
    if (const LevelManager_BundleAsset* entry = *prefab ? nullptr : GetBundleAsset(level)) {
        co_await OnLoadBundleAsset(entry->_bundlePath, _loading.loading);
        *prefab = GetPrefab(entry->_bundlePath);
    }
    if (!*prefab) *prefab = GetPrefab(level);
    if (!*prefab) Log::Error("no template for the level {}", EnumName(level));
}

// Reuses a kept loading screen, or makes one from the bundle or the template. If neither gives
// one, the load goes on without it.
Routine LevelManager::OpenLoading() {
    if (_loading.loading) {
        _loading.loading->EnterScreen();
    } else {
        GameMainClass* prefab = nullptr;
        if (_defaultInstantiate == INSTANTIATE_TYPE::bundleAssets || !_loading._loadingPrefab) {
            co_await OnLoadBundleAsset(_loading._bundlePath, nullptr);
            prefab = GetPrefab(_loading._bundlePath);
        }
        if (!prefab) prefab = _loading._loadingPrefab;
        if (prefab) _loading.loading = dynamic_cast<LevelLoading*>(&Place(*prefab));
    }
    if (!_loading.loading) co_return;

    // Set before the wait below, since the loading screen reads it in OnSceneStart, after the fade
    // has cleared.
    _loading.loading->InitLoading(_defaultInstantiate);
    // After the back key the cover closes again without ever having cleared.
    while (CoverOpacity() != 0 && !_loading.loading->IsSceneChange()) co_await NextFrame();
}

Routine LevelManager::CloseLoading() {
    // Completes the fetch part. The screen still waits for its least time before it closes the
    // cover, and the loop below waits for that.
    _loading.loading->OnLoading_Complete();
    while (CoverOpacity() != 1) co_await NextFrame();
    if (_loading._isDestroy) {
        // The pointer is cleared along with the object, so the next OpenLoading makes a new screen
        // instead of entering a destroyed one.
        std::exchange(_loading.loading, nullptr)->Object().Destroy();
    } else {
        _loading.loading->Object().SetActive(false);
    }
}

// Both parameters are taken by value, so the routine holds its own copies across the frames it
// waits. An incomplete path fetches nothing, and GetPrefab then finds no bundle.
Routine LevelManager::OnLoadBundleAsset(LevelManager_BundlePath bundlePath, Ref<LevelLoading> loading) {
    if (bundlePath._name.empty() || bundlePath._url.empty()) co_return;
    BundleRequest request(LocationOf(bundlePath._url));
    while (!request.IsDone()) {
        if (loading) loading->OnLoading_Update(request.Progress());
        co_await NextFrame();
        request.Advance();
    }
    assetBundle = request.Result();
}

// The first match wins if a level is listed twice.
GameMainClass* LevelManager::GetPrefab(LEVEL_TYPE level) const {
    for (GameMainClass* prefab : _prefabs) {
        if (prefab->LevelCur() == level) return prefab;
    }
    return _prefabs.empty() ? nullptr : _prefabs.front().Get();
}

const LevelManager_BundleAsset* LevelManager::GetBundleAsset(LEVEL_TYPE level) const {
    for (const LevelManager_BundleAsset& entry : _bundleAssets) {
        if (entry._levelType == level) return &entry;
    }
    return _bundleAssets.empty() ? nullptr : &_bundleAssets.front();
}

GameMainClass* LevelManager::GetPrefab(const LevelManager_BundlePath& bundlePath) {
    // Taking the bundle out of the member means it serves one template only. The local pointer
    // keeps it alive until the function returns.
    const std::shared_ptr<Bundle> bundle = std::exchange(assetBundle, nullptr);
    SceneObject* root = bundle ? Template::Load(*bundle, bundlePath._name) : nullptr;
    if (!root) return nullptr;
    GameMainClass* screen = root->GetComponent<GameMainClass>();
    // A root without a screen is of no use to the caller, so it is destroyed here rather than left
    // in the scene.
    if (!screen) root->Destroy();
    return screen;
}

}  // namespace hayloft
