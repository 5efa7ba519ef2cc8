// tests/support/GameTest.h: what every test of the game's code starts from. Statics of game
// classes, the progress store, the log and the recorded addresses are process-wide and survive
// from one test to the next; a fixture built on GameTest starts each case as a fresh process
// would. The operation checks say which type or operation is missing and go on with the next
// case, so one missing type never ends the test program or hides the other cases.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeInfo.h"
#include "engine/host/Platform.h"
#include "engine/store/Prefs.h"

namespace game::test {

/// Puts the process back to a fresh start: every registered statics reset, the in-memory
/// progress store in use and empty, the log and the recorded addresses emptied.
inline void FreshStart() {
    engine::Statics::ResetAll();
    engine::Prefs::Use(nullptr);
    engine::Prefs::ResetFallback();
    engine::Log::Clear();
    engine::Platform::Reset();
}

/// Makes a fresh start when constructed: a base (or first member) of a class that is not a
/// gtest fixture, so that the start comes before the class's world is made.
struct FreshStartFirst {
    FreshStartFirst() { FreshStart(); }
};

/// Base of the game's test fixtures: the fresh start runs before the fixture's own members
/// (its world, its objects) are made. A value-parameterised fixture adds
/// `public ::testing::WithParamInterface<T>`.
class GameTest : public ::testing::Test, private FreshStartFirst {};

/// The texts of the log lines of one level written so far, oldest first.
inline std::vector<std::string> LinesOf(engine::LogLevel level) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.level == level) out.push_back(line.text);
    }
    return out;
}

/// The registered type of this name; null after a failure that names it.
inline const engine::TypeInfo* RegisteredType(
    std::string_view type, std::source_location where = std::source_location::current()) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    if (info == nullptr) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "type " << type << " is not registered";
    }
    return info;
}

/// Checks that `type` is registered and has each of `operations` (its own or inherited): one
/// failure for a missing type, one per missing operation.
inline void ExpectOperations(std::string_view type,
                             std::initializer_list<std::string_view> operations,
                             std::source_location where = std::source_location::current()) {
    const engine::TypeInfo* info = RegisteredType(type, where);
    if (info == nullptr) return;
    for (std::string_view operation : operations) {
        if (info->FindOperation(operation) == nullptr) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "operation " << type << "." << operation << " is not registered";
        }
    }
}

/// One operation as callers rely on it: how many arguments it takes (0..3) and whether it
/// starts a routine.
struct OperationSignature {
    const char* type;
    const char* operation;
    int arity;
    bool routine;
};

/// Checks each signature: the type and operation are registered, with that arity and routine
/// flag. Every case is checked; each failure names its type and operation.
inline void ExpectSignatures(const std::vector<OperationSignature>& cases,
                             std::source_location where = std::source_location::current()) {
    const char* file = where.file_name();
    const int line = static_cast<int>(where.line());
    for (const OperationSignature& c : cases) {
        const engine::TypeInfo* info = RegisteredType(c.type, where);
        if (info == nullptr) continue;
        const engine::Operation* op = info->FindOperation(c.operation);
        if (op == nullptr) {
            ADD_FAILURE_AT(file, line)
                << "operation " << c.type << "." << c.operation << " is not registered";
            continue;
        }
        if (op->arity != c.arity) {
            ADD_FAILURE_AT(file, line) << c.type << "." << c.operation << " takes " << op->arity
                                       << " arguments, expected " << c.arity;
        }
        if (op->startsRoutine != c.routine) {
            ADD_FAILURE_AT(file, line)
                << c.type << "." << c.operation
                << (op->startsRoutine ? " starts a routine" : " starts no routine")
                << ", expected the opposite";
        }
    }
}

}  // namespace game::test
