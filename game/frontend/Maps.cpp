// game/frontend/Maps.cpp
#include "game/frontend/Maps.h"

#include "engine/core/TypeBuilder.h"

namespace frontend {

void Maps::Describe(engine::TypeBuilder<Maps>& t) {
    t.Name("Maps")
        .Field("UnlockNonstopmode", &Maps::UnlockNonstopmode)
        .Field("Easycheck", &Maps::Easycheck)
        .Field("Easycheck2", &Maps::Easycheck2)
        .Field("Easyrobotcheck", &Maps::Easyrobotcheck)
        .Field("Easyrobotcheck2", &Maps::Easyrobotcheck2)
        .Field("Easybroldacheck", &Maps::Easybroldacheck)
        .Field("Easybroldacheck2", &Maps::Easybroldacheck2);
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::Maps>();
namespace { const engine::Registration<frontend::Maps> registration; }
