/*
 * Turns a caught exception into text by rethrowing it into typed handlers.
 */
#include "engine/core/Failure.h"

#include "engine/core/Value.h"

namespace engine {

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const ValueError& e) {
        return e.message;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Outside a catch block current_exception is null, which gives "unknown error".
std::string DescribeCurrentError() { return DescribeError(std::current_exception()); }

}  // namespace engine
