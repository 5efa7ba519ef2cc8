// engine/math/Math.h: everything in engine/math in one include.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Constants.h"
#include "engine/math/Matrix.h"
#include "engine/math/Noise.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Smoothing.h"
#include "engine/math/Text.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
