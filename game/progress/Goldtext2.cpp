// game/progress/Goldtext2.cpp
#include "game/progress/Goldtext2.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void Goldtext2::Describe(engine::TypeBuilder<Goldtext2>& t) {
    t.Name("Goldtext2")
        .Field("textColor", &Goldtext2::textColor)
        .Field("horizontalOffset", &Goldtext2::horizontalOffset)
        .Field("verticalOffset", &Goldtext2::verticalOffset)
        .Field("horizontalOffsetAmt", &Goldtext2::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &Goldtext2::verticalOffsetAmt)
        .Field("fontScale", &Goldtext2::fontScale)
        .Field("guiTextComponent", &Goldtext2::guiTextComponent)
        .Field("oldWidth", &Goldtext2::oldWidth);
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Goldtext2>();
namespace { const engine::Registration<progress::Goldtext2> registration; }
