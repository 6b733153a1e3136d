#pragma once

#include "battle/sim/contact_scan.h"

// Steering of a moving soldier after its contact scan, and the stop it shares with the
// movement step.
namespace sim {

// Stops the soldier where it stands. One in final approach arrives on the spot instead.
// Returns whether it arrived.
bool stop_soldier(soldados& batalla, soldados::soldado& sold);

// Turns the scan's push, blocker and must-stop condition into a new leg or a stop.
void steer(soldados& batalla, soldados::soldado& sold, const resultado_contacto& contacto,
           step_memo& memo);

}  // namespace sim
