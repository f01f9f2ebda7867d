/*
 * FieldOf in Type.h calls these functions with the type of its field, and the compiler picks the
 * overload. Optionals, lists and described records call the same names again for what they hold,
 * so nested kinds need no code of their own. While reading, links are resolved from context.object
 * and assets are loaded through context.bundle; while copying, the ObjectCopier tells which target
 * a link should get.
 */
#pragma once

// How each kind of field value is read from a template, found empty, and copied.

#include <optional>

#include "platform/content/Bundle.h"
#include "platform/core/Curve.h"
#include "platform/reflect/DataNode.h"
#include "platform/reflect/Links.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Transform.h"

namespace hayloft {

// An inherited Describe counts too.
template <class T>
concept DescribedRecord = requires {
    &T::Describe;
};

// Tells FieldOf::LinkToOwn which fields it may fill from the owner's object; it leaves other kinds
// as they are.
template <class V>
constexpr bool kIsLink = false;
template <class T>
constexpr bool kIsLink<Ref<T>> = true;
// The list form of LinkToComponentOf only gathers components, so a list of links to objects is
// left out.
template <class T>
constexpr bool kIsLink<std::vector<Ref<T>>> = !std::is_same_v<T, SceneObject>;

void ReadValue(bool& value, const DataNode& data, const ReadContext&);
void ReadValue(int& value, const DataNode& data, const ReadContext&);
void ReadValue(float& value, const DataNode& data, const ReadContext&);
void ReadValue(std::string& value, const DataNode& data, const ReadContext&);
void ReadValue(IntVec2& value, const DataNode& data, const ReadContext&);
void ReadValue(Vec2& value, const DataNode& data, const ReadContext&);
// Without a third number, z stays as it is.
void ReadValue(Vec3& value, const DataNode& data, const ReadContext&);
void ReadValue(Rect& value, const DataNode& data, const ReadContext&);
// "#RRGGBB" or "#RRGGBBAA".
void ReadValue(Color& value, const DataNode& data, const ReadContext&);
// A list of [time, value].
void ReadValue(Curve& value, const DataNode& data, const ReadContext&);
int ReadEnum(const EnumTable& table, const DataNode& data);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Enum& value, const DataNode& data, const ReadContext&) {
    value = static_cast<Enum>(ReadEnum(EnumTable::Of<Enum>(), data));
}

template <class T>
void ReadValue(Ref<T>& link, const DataNode& data, const ReadContext& context) {
    // Has no captures, because ResolveLink takes a plain function pointer. Whatever ResolveLink
    // returns has passed this test, so the cast below it cannot give null.
    const auto fits = [](Tracked& target) { return dynamic_cast<T*>(&target) != nullptr; };
    // Null clears the link. Anything else needs context.object to be set, as the path starts
    // there.
    link = data.IsNull() ? nullptr : dynamic_cast<T*>(&ResolveLink(*context.object, data.Text(), typeid(T), fits));
}

template <class T>
void ReadValue(Asset<T>& asset, const DataNode& data, const ReadContext& context) {
    asset = data.IsNull() ? nullptr : context.bundle->Load<T>(data.Text());
}

template <DescribedRecord Record>
void ReadValue(Record& record, const DataNode& data, const ReadContext& context) {
    // Fields that the data leaves out keep the value that the record already has, apart from links
    // that default to the owner's object.
    TypeOf<Record>().Read(&record, data, context);
}

template <class V>
void ReadValue(std::optional<V>& value, const DataNode& data, const ReadContext& context) {
    // Emptied first, so the data is read into a new value and not over the old one: an optional
    // Vec3 given two numbers does not keep its former z.
    value.reset();
    if (!data.IsNull()) ReadValue(value.emplace(), data, context);
}

template <class V>
void ReadValue(std::vector<V>& list, const DataNode& data, const ReadContext& context) {
    // The data replaces the list and is not added to it. If an item fails, those before it stay in
    // the list.
    list.clear();
    for (const DataNode& item : data.Items()) {
        V value{};
        ReadValue(value, item, context);
        list.push_back(std::move(value));
    }
}

template <class T>
void LinkToComponentOf(SceneObject& object, Ref<T>& link) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        link = &object;
    } else {
        link = object.GetComponent<T>();
    }
}

template <class T>
void LinkToComponentOf(SceneObject& object, std::vector<Ref<T>>& links) {
    const std::vector<T*> own = object.GetComponents<T>();
    links.assign(own.begin(), own.end());
}

template <class V>
bool IsEmptyValue([[maybe_unused]] const V& value) {
    // Texts and lists are judged by their length, so a list holding one null link is not empty.
    // Links, assets and optionals are judged by their test as a bool. Numbers, bools and enums are
    // never empty, so 0 or false satisfies a required field.
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (std::is_class_v<V> && std::is_constructible_v<bool, V>) {
        return !value;
    } else {
        return false;
    }
}

template <class V>
void CopyValue(const V& from, V& to, [[maybe_unused]] const ObjectCopier& copier) {
    if constexpr (DescribedRecord<V>) {
        // Goes field by field so that links inside the record are redirected too. Members that
        // Describe does not list are not copied.
        TypeOf<V>().Copy(&from, &to, copier);
    } else {
        to = from;
    }
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const ObjectCopier& copier) {
    // A link into the copied subtree is turned to the twin there; a link to anything else, or to
    // nothing, stays as it is. The copier must know all twins before this runs.
    to = dynamic_cast<T*>(copier.Counterpart(dynamic_cast<Tracked*>(from.Get())));
}

template <class V>
void CopyValue(const std::optional<V>& from, std::optional<V>& to, const ObjectCopier& copier) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), copier);
}

template <class V>
void CopyValue(const std::vector<V>& from, std::vector<V>& to, const ObjectCopier& copier) {
    to.clear();
    // Copied one by one, since assigning the whole list would leave its links pointing at the
    // originals.
    for (const V& item : from) {
        V value{};
        CopyValue(item, value, copier);
        to.push_back(std::move(value));
    }
}

}  // namespace hayloft
