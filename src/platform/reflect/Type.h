#pragma once

#include "platform/reflect/DirectBase.h"
#include "platform/reflect/FieldValues.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace hayloft {

// A field of value type V, reached from a Component or from a plain record.
template <class Owner, class V>
class FieldOf final : public FieldInfo {
public:
    FieldOf(std::string_view name, V Owner::*member) : FieldInfo(name), _member(member) {}

private:
    V& In(void* owner) const { return static_cast<Owner*>(owner)->*_member; }
    const V& In(const void* owner) const { return static_cast<const Owner*>(owner)->*_member; }

    void Read(void* owner, const DataNode& data, const ReadContext& context) const override {
        ReadValue(In(owner), data, context);
    }
    void LinkToOwn([[maybe_unused]] void* owner, [[maybe_unused]] SceneObject& object) const override {
        if constexpr (kIsLink<V>) LinkToComponentOf(object, In(owner));
    }
    bool IsEmpty(const void* owner) const override { return IsEmptyValue(In(owner)); }
    void Copy(const void* from, void* to, const ObjectCopier& copier) const override {
        CopyValue(In(from), In(to), copier);
    }

    V Owner::*_member;
};

// What a component or a plain record fills in its `static void Describe(Type<T>& type)`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    // Takes over what the base class describes. Not needed for Component itself. The base is the class's own, so that
    // what a class in between describes is never passed over.
    template <class B>
    void Base() {
        static_assert(kIsDirectBase<B, T>, "name the class's own base");
        Include(&B::Describe);
    }

    template <class V, class Declarer>
    FieldInfo& Field(std::string_view name, V Declarer::*member) {
        using Owner = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        V T::*own = member;
        return _info.AddField(std::make_unique<FieldOf<Owner, V>>(name, static_cast<V Owner::*>(own)));
    }

    // A method that takes nothing, a float or a Vec3.
    template <class Declarer, class... Args>
    void Handler(std::string_view name, void (Declarer::*method)(Args...)) {
        _info.AddHandler(name, static_cast<void (Component::*)(Args...)>(method));
    }

    static TypeInfo Build() {
        TypeInfo info(typeid(T), MakeFactory());
        Type type(info);
        if constexpr (std::is_base_of_v<Component, T>) type.Include(&Component::Describe);
        type.Include(&T::Describe);
        return info;
    }

private:
    // A class without a Describe of its own has its base's, which takes the base's Type.
    template <class Describer>
    void Include(void (*describe)(Type<Describer>&)) {
        Type<Describer> type(_info);
        describe(type);
    }

    static TypeInfo::Factory MakeFactory() {
        TypeInfo::Factory factory;
        if constexpr (std::is_base_of_v<Component, T>) {
            factory.holds = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                factory.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        return factory;
    }

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

}  // namespace hayloft
