#pragma once

// A drawing header that reaches up into the controls: the layer check must refuse it.
#include "battle/control/camera/camara.h"
