#pragma once
// Leaf tweens: a value read from its target when the tween begins (or given
// with from()), eased towards an end, written back every frame.
#include "engine/tween/tween.h"

#include <optional>
#include <type_traits>

namespace engine::detail {

// Interpolation that lands exactly on both ends.
template <class T>
T mixValues(const T& a, const T& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    if constexpr (std::is_same_v<T, Quat>) return slerp(a, b, t);
    else return lerp(a, b, t);
}

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The end value from the start value (absolute ends ignore it; "by" tweens add to it).
    using EndOf = std::function<T(const T& start)>;

    ValueTween(float seconds, Getter get, Setter set, EndOf endOf)
        : duration_(seconds), get_(std::move(get)), set_(std::move(set)), endOf_(std::move(endOf)) {}

    double cycleDuration() const override { return duration_; }

    bool setFrom(Vec3 v) override {
        if constexpr (std::is_same_v<T, Vec3>) return takeFrom(v);
        else if constexpr (std::is_same_v<T, Quat>) return takeFrom(Quat::fromEuler(v));  // Euler degrees
        else return false;
    }
    bool setFrom(Color c) override {
        if constexpr (std::is_same_v<T, Color>) return takeFrom(c);
        else return false;
    }
    bool setFrom(float f) override {
        if constexpr (std::is_same_v<T, float>) return takeFrom(f);
        else return false;
    }

protected:
    void begin() override {
        start_ = from_ ? *from_ : get_();
        end_ = endOf_(start_);
    }
    void render(double position, bool) override {
        float t = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
        set_(mixValues(start_, end_, evaluateEase(ease, t)));
    }

private:
    bool takeFrom(const T& value) {
        // The target shows the start value at once, not only once the delay is over.
        from_ = value;
        if (!begun() && owner.alive()) set_(value);
        return true;
    }

    double duration_;
    Getter get_;
    Setter set_;
    EndOf endOf_;
    std::optional<T> from_;
    T start_{};
    T end_{};
};

// Turns an object about its own local axes by Euler degrees; any amount, so
// 720 on z is two full turns (a quaternion end value could not say that).
class SpinTween : public Tween {
public:
    SpinTween(GameObject& object, Vec3 degrees, float seconds);
    double cycleDuration() const override { return duration_; }
    bool setFrom(Vec3 eulerDegrees) override;

protected:
    void begin() override;
    void render(double position, bool) override;

private:
    GameObject* object_;
    Vec3 degrees_;
    double duration_;
    std::optional<Quat> from_;
    Quat start_;
};

// Nothing but time: delay() tweens and gaps.
class IdleTween : public Tween {
public:
    explicit IdleTween(float seconds) : duration_(seconds) {}
    double cycleDuration() const override { return duration_; }

protected:
    void render(double, bool) override {}

private:
    double duration_;
};

}  // namespace engine::detail
