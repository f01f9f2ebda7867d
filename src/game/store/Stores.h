#pragma once

#include <string>

namespace hayloft {

// The links of one store. This base serves those that can only show an app's page.
class StoreInterface {
public:
    virtual ~StoreInterface() = default;

    virtual void Rate() const { OpenPage(_appId); }
    // The publisher's page, or this app's where the store has none.
    virtual void OtherApps() const { Rate(); }
    // Another app's page.
    virtual void Cross(const std::string& appid) const { OpenPage(appid); }
    virtual std::string GetAppID() const { return _appId; }

protected:
    // An app's page is `pageLink` followed by its identifier.
    StoreInterface(std::string pageLink, std::string appId)
        : _pageLink(std::move(pageLink)), _appId(std::move(appId)) {}

private:
    void OpenPage(const std::string& appid) const;

    std::string _pageLink;
    std::string _appId;
};

// A store whose page of other apps is a search for the publisher's name.
class Store_GooglePlay : public StoreInterface {
public:
    Store_GooglePlay(std::string appId, std::string publisher)
        : StoreInterface("market://details?id=", std::move(appId)), _publisher(std::move(publisher)) {}

    void OtherApps() const override;

private:
    std::string _publisher;
};

// A store in which the game links to no other app: Cross opens nothing, and OtherApps shows this app's own page.
class Store_HuaweiAndroid : public StoreInterface {
public:
    explicit Store_HuaweiAndroid(std::string appId) : StoreInterface("appmarket://details?id=", std::move(appId)) {}

    void Cross(const std::string&) const override {}
};

// Takes the same links as the store above.
class Store_Playaway : public Store_HuaweiAndroid {
public:
    using Store_HuaweiAndroid::Store_HuaweiAndroid;
};

// A store with one form of link for every app's page and no publisher's page.
class Store_Amazon : public StoreInterface {
public:
    explicit Store_Amazon(std::string appId) : StoreInterface("amzn://apps/android?p=", std::move(appId)) {}
};

}  // namespace hayloft
