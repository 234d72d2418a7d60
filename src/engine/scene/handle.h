#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of everything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyHandle(const std::type_info& handleType);

/// A weak reference to a scene object or component: it reads as empty once its target is gone.
///
/// Following an empty handle abandons the running hook and reports a fault; the rest of the frame goes on.
/// A member of this type needs only a forward declaration of `T`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Tracked*>(target)->alive_;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = get()) return target;
        throwEmptyHandle(typeid(Handle));
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
