/*
 * Makes bound objects on demand, wires them together and drives their hooks until they are torn
 * down. Make-functions and field injectors call back into resolve, which returns the stored object
 * or has create make it, so dependencies are built depth first, with creating_ as the stack of
 * what is under way. The phase gates everything: bindings are accepted before Start, hooks run
 * once Start has succeeded, and nothing resolves after Dispose.
 */
#include "engine/di/container.h"

#include "engine/core/log.h"

#include <exception>

namespace engine::di {

namespace {

// Calls one hook of each service in order while the container stays in
// `phase`; a hook that throws is logged and the others still run, so one
// faulty service does not take the scene down.
template <class Hooked, class Call>
void callEachHook(const std::vector<Hooked>& hooks, const char* hookName, const Container& c, Container::Phase phase,
                  Call call) {
    // The phase is read again before each call, so a hook that disposes the container keeps the
    // later hooks in the list from running.
    for (std::size_t i = 0; i < hooks.size() && c.phase() == phase; ++i) {
        try {
            call(*hooks[i].hook);
        } catch (const std::exception& e) {
            engine::log().error("di: {}.{} failed: {}", hooks[i].owner, hookName, e.what());
        }
    }
}

}  // namespace

detail::Binding* Container::add(std::type_index type, std::string name) {
    // The phase is still Binding while Start makes the singles, so starting_ is tested too. The
    // null result turns the later WithHooks and WithFields calls into no-ops.
    if (phase_ != Phase::Binding || starting_) {
        ReportBindingFailure(std::string("'").append(name).append("' bound after the container started"));
        return nullptr;
    }
    if (byType_.count(type) != 0) {
        ReportBindingFailure(std::string("'").append(name).append("' is bound twice; the first binding stays"));
        return nullptr;
    }
    auto binding = std::make_unique<detail::Binding>(type);
    binding->typeName = std::move(name);
    detail::Binding* b = binding.get();
    bindings_.push_back(std::move(binding));
    byType_.emplace(type, b);
    return b;
}

std::string Container::creationChain() const {
    std::string chain;
    for (const detail::Binding* b : creating_) chain.append(chain.empty() ? "" : " -> ").append(b->typeName);
    return chain;
}

void* Container::resolve(std::type_index type) {
    if (phase_ == Phase::Disposed) {
        std::string message("resolve of '");
        message.append(TypeNameOf(type)).append("' after the container was disposed");
        ReportBindingFailure(message);
        throw ResolveError(message);
    }
    auto it = byType_.find(type);
    if (it == byType_.end()) {
        std::string message("no binding for '");
        message.append(TypeNameOf(type)).append("'");
        if (!creating_.empty()) message.append(" (needed while making ").append(creationChain()).append(")");
        ReportBindingFailure(message);
        throw ResolveError(message);
    }
    detail::Binding& b = *it->second;
    // A single resolved before Start is made here and stored; Start then skips making it again.
    return b.object ? b.object : create(b);
}

void* Container::create(detail::Binding& b) {
    if (!b.make) {
        std::string message("'");
        message.append(b.typeName).append("' has a binding but nothing to make it with");
        ReportBindingFailure(message);
        throw ResolveError(message);
    }
    // If A needs B and B needs A, the second request for A finds the flag set while creating_
    // holds A, B, and the message reads "A -> B -> A" instead of recursing without end.
    if (b.creating) {
        std::string message("'");
        message.append(b.typeName).append("' needs itself to be made: ").append(creationChain());
        message.append(" -> ").append(b.typeName).append("; refer to one of them through a field instead");
        ReportBindingFailure(message);
        throw ResolveError(message);
    }
    b.creating = true;
    creating_.push_back(&b);
    // Undoes both marks on every way out, including a throw from make, so a failed attempt is not
    // later mistaken for a cycle.
    struct Unwind {
        Container& c;
        detail::Binding& b;
        ~Unwind() {
            b.creating = false;
            c.creating_.pop_back();
        }
    } unwind{*this, b};
    void* made = b.make(*this);
    if (!made) {
        std::string message("the make-function of '");
        message.append(b.typeName).append("' made nothing");
        ReportBindingFailure(message);
        throw ResolveError(message);
    }
    b.object = made;
    return made;
}

void Container::Start() {
    if (phase_ != Phase::Binding) {
        engine::log().warn("di: Start on a container that already started or ended; ignored");
        return;
    }
    // Makes add refuse new bindings, so a make-function cannot grow bindings_ while the loops
    // below iterate over it.
    starting_ = true;
    try {
        for (auto& b : bindings_)
            if (!b->object) create(*b);
        for (auto& b : bindings_)
            if (b->injectFields) b->injectFields(b->object, *this);
    } catch (const ResolveError& e) {
        starting_ = false;
        phase_ = Phase::Failed;
        engine::log().error("di: the services were not started: {}", e.what());
        return;
    }
    starting_ = false;
    for (auto& b : bindings_) {
        if (!b->hooks) continue;
        detail::Hooks h = b->hooks(b->object);
        if (h.initializable) initializables_.push_back({h.initializable, b->typeName});
        if (h.tickable) tickables_.push_back({h.tickable, b->typeName});
        if (h.disposable) disposables_.push_back({h.disposable, b->typeName});
    }
    // Must be set before the call below, because callEachHook runs nothing unless the phase
    // matches.
    phase_ = Phase::Started;
    callEachHook(initializables_, "Initialize", *this, Phase::Started, [](IInitializable& h) { h.Initialize(); });
}

void Container::Tick() {
    callEachHook(tickables_, "Tick", *this, Phase::Started, [](ITickable& h) { h.Tick(); });
}

void Container::Dispose() {
    if (phase_ == Phase::Disposed) return;
    const bool started = phase_ == Phase::Started;
    // Set before any hook runs, so a nested Dispose returns at once and a resolve from a tear-down
    // hook is reported and throws.
    phase_ = Phase::Disposed;
    life_.reset();
    if (started) callEachHook(disposables_, "Dispose", *this, Phase::Disposed, [](IDisposable& h) { h.Dispose(); });
    initializables_.clear();
    tickables_.clear();
    disposables_.clear();
    for (auto& b : bindings_) b->object = nullptr;
    // Newest first: a service made from others goes before them.
    while (!owned_.empty()) {
        // If A's make-function resolved B, owned_ holds B, then A, so A goes first. The entry
        // leaves the list before its destructor runs.
        std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
}

}  // namespace engine::di
