#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace hayloft {

// Base of whatever a Ref can point at or a callback can belong to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<const void> Life() const { return _life; }

protected:
    // Lets every Ref read as none ahead of the destructor.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingTarget();

// A link that does not own its target and reads as none once the target is gone. Following one that is none
// throws, and the world logs that and goes on with the frame. T is a Tracked, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _life = target->Life();
        } else {
            _life = dynamic_cast<const Tracked&>(*target).Life();
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) ThrowMissingTarget();
        return *_target;
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace hayloft
