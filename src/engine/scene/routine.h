#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a routine awaits. Every wait lasts at least until the next frame.
struct Wait {
    std::function<bool()> isOver;
};

Wait seconds(float duration);
Wait unscaledSeconds(float duration);
Wait nextFrame();
Wait until(std::function<bool()> condition);

/// A sequence of steps with waits between them, written as a coroutine and handed to `Behaviour::run`.
/// Take arguments by value: a reference would dangle across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next);
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
        long long waitingSinceFrame = -1;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait, if the present one is over.
    void resumeIfDue();
    bool isFinished() const { return frame_.done(); }

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace engine
