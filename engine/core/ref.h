#pragma once
// Ref<T>: a handle to an object or component that reads as absent once its
// target has been destroyed. Every long-lived pointer to a scene object or a
// component (static instances included) is a Ref, so nothing ever dangles.
#include <memory>

namespace engine {

// Owned by each object and component; handles watch it through weak_ptr.
using LifeToken = std::shared_ptr<const char>;
inline LifeToken makeLifeToken() { return std::make_shared<const char>(0); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.token()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? std::weak_ptr<const char>(target->lifeToken()) : std::weak_ptr<const char>();
    }
    const std::weak_ptr<const char>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace engine
