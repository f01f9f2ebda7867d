#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace hayloft {

class Bundle;
class Component;
class DataNode;
class ObjectCopier;
class SceneObject;

// Where a value is being read: links start from the object, and assets come from the bundle.
struct ReadContext {
    SceneObject* object = nullptr;
    Bundle* bundle = nullptr;
};

// One configurable field. An `owner` is the Component, or the plain record, that has the field.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : _name(name) {}
    virtual ~FieldInfo() = default;

    // A link, asset, text or list that a template must fill.
    FieldInfo& Required() {
        _isRequired = true;
        return *this;
    }
    // A link that, left out of a template, is the same object's component of that kind, if it has one.
    // A list of links takes all of them.
    FieldInfo& OrOwn() {
        _defaultsToOwn = true;
        return *this;
    }

    std::string_view Name() const { return _name; }

private:
    friend class TypeInfo;

    virtual void Read(void* owner, const DataNode& data, const ReadContext& context) const = 0;
    virtual void LinkToOwn(void* owner, SceneObject& object) const = 0;
    virtual bool IsEmpty(const void* owner) const = 0;
    virtual void Copy(const void* from, void* to, const ObjectCopier& copier) const = 0;

    std::string_view _name;
    bool _isRequired = false;
    bool _defaultsToOwn = false;
};

// A method that is called by name: with nothing, or with a tween's value.
using HandlerMethod = std::variant<void (Component::*)(), void (Component::*)(float), void (Component::*)(Vec3)>;

// All that a class says about itself in its Describe. Loading, copying, checking and calling by name read this.
class TypeInfo {
public:
    struct Factory {
        std::unique_ptr<Component> (*create)() = nullptr;
        bool (*holds)(const Component&) = nullptr;
    };

    TypeInfo(const std::type_info& type, Factory factory) : _name(NameOf(type)), _factory(factory) {}

    // A class's name without its namespace.
    static std::string NameOf(const std::type_info& type);

    const std::string& Name() const { return _name; }
    std::unique_ptr<Component> Create() const;
    // Whether `other` is this component class or derives from it.
    bool Covers(const TypeInfo& other) const;

    // Sets the fields that the record names, and makes sure of the required ones. Throws a DataError.
    void Read(void* owner, const DataNode& record, const ReadContext& context) const;
    void Copy(const void* from, void* to, const ObjectCopier& copier) const;
    const HandlerMethod* FindHandler(std::string_view name) const;

private:
    template <class T>
    friend class Type;

    FieldInfo& AddField(std::unique_ptr<FieldInfo> field);
    void AddHandler(std::string_view name, HandlerMethod method);

    std::string _name;
    Factory _factory;
    std::vector<std::unique_ptr<FieldInfo>> _fields;
    std::vector<std::pair<std::string_view, HandlerMethod>> _handlers;
};

}  // namespace hayloft
