#include "platform/core/log.h"

int main() {
    plat::log_info("Ormgard Online: no scene to run yet.");
    return 0;
}
