/*
 * Forwards a component's requests: enabling goes to the world, routines and delayed calls to the
 * world's scheduler, and messages to the component's object. The methods rely on gameObject_ and
 * type_ being set, since neither is checked for null.
 */
#include "engine/core/Component.h"

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) { gameObject_->world().SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    return world().scheduler().Start(*this, std::string(name), std::move(routine));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().scheduler().Start(*this, std::string(), std::move(routine));
}

RoutineHandle Component::StartRoutineByName(std::string_view operation, Value argument) {
    const Operation* op = type_->FindOperation(operation);
    // Plain operations are refused before they run, so a wrong name does nothing beyond the log
    // line.
    if (op == nullptr || !op->startsRoutine) {
        Log::Errorf("\"{}\" has no routine \"{}\"", type_->name, operation);
        return {};
    }
    try {
        const bool hasArgument = !std::holds_alternative<std::monostate>(argument);
        // The span points at the local argument and is empty when that holds monostate, so the
        // operation can tell "no argument" from a value.
        return op->invoke(*this, std::span<const Value>(&argument, hasArgument ? 1 : 0));
    } catch (...) {
        // An exception of any type ends here as a log line, and the caller gets a default handle.
        Log::Errorf("routine {}.{} on \"{}\" failed: {}", type_->name, operation, gameObject_->name(),
                    DescribeCurrentError());
        return {};
    }
}

void Component::StopRoutine(std::string_view name) { world().scheduler().StopByName(*this, name); }

void Component::StopRoutine(RoutineHandle handle) { world().scheduler().Stop(handle); }

void Component::StopAllRoutines() { world().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
    world().scheduler().Invoke(*this, std::string(operation), delaySeconds);
}

void Component::SendMessage(std::string_view message, const Value& argument) const {
    gameObject_->SendMessage(message, argument);
}

}  // namespace engine
