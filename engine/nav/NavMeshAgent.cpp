#include "engine/nav/NavMeshAgent.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
    t.Name("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("autoBraking", &NavMeshAgent::autoBraking);
}

template const TypeInfo& TypeOf<NavMeshAgent>();
namespace {
const Registration<NavMeshAgent> agentRegistration;
}

}  // namespace engine
