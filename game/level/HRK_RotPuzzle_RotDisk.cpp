// game/level/HRK_RotPuzzle_RotDisk.cpp
#include "game/level/HRK_RotPuzzle_RotDisk.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"

namespace level {

// Turns a disk by vertical mouse movement while a drag is on. The down and up messages, from mouse
// or touch, only flip the dragging flag; Update reads it and does the turning, so the disk stays
// at whatever angle the drag left it.
void HRK_RotPuzzle_RotDisk::Describe(engine::TypeBuilder<HRK_RotPuzzle_RotDisk>& t) {
    t.Name("HRK_RotPuzzle_RotDisk")
        .Field("sensitivity", &HRK_RotPuzzle_RotDisk::sensitivity)
        .Field("rotAxis", &HRK_RotPuzzle_RotDisk::rotAxis)
        .State("dragging", &HRK_RotPuzzle_RotDisk::dragging)
        .Op("OnCustomMouseDown", &HRK_RotPuzzle_RotDisk::BeginDrag)
        .Op("OnTouchDown", &HRK_RotPuzzle_RotDisk::BeginDrag)
        .Op("OnCustomMouseUp", &HRK_RotPuzzle_RotDisk::EndDrag)
        .Op("OnTouchUp", &HRK_RotPuzzle_RotDisk::EndDrag);
}

void HRK_RotPuzzle_RotDisk::BeginDrag() { dragging = true; }

void HRK_RotPuzzle_RotDisk::EndDrag() { dragging = false; }

void HRK_RotPuzzle_RotDisk::Update() {
    if (!dragging) return;
    const engine::Input* input = engine::Input::Current();
    if (input == nullptr) return;
    // The minus sign reverses the direction: at sensitivity 5, an axis value of 0.5 gives -2.5
    // degrees. No frame time enters the product.
    const float degrees = -sensitivity * input->GetAxis("Mouse Y");
    // Z is the fallback for anything but X and Y, so a new RotAxis value would turn about Z until
    // given its own case.
    const engine::Vec3 axis = rotAxis == RotAxis::X   ? engine::Vec3{1.0f, 0.0f, 0.0f}
                              : rotAxis == RotAxis::Y ? engine::Vec3{0.0f, 1.0f, 0.0f}
                                                      : engine::Vec3{0.0f, 0.0f, 1.0f};
    transform().Rotate(axis, degrees);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_RotPuzzle_RotDisk>();

namespace {
const engine::Registration<level::HRK_RotPuzzle_RotDisk> registration;
}  // namespace
