#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/life_bar.h"

namespace {

TEST(LifeBar, TheShareLeftRoundsUpToAWholeTenth) {
    struct caso {
        const char* nombre;
        float viva, total, esperado;
    };
    const std::vector<caso> casos = {
        {"whole", 1000.0f, 1000.0f, 1.0f},
        {"exactly 30 %", 3.0f, 10.0f, 0.3f},
        {"exactly 70 %", 7000.0f, 10000.0f, 0.7f},
        {"just over 30 %", 3001.0f, 10000.0f, 0.4f},
        {"a sliver", 1.0f, 10000.0f, 0.1f},
        {"just under whole", 9999.0f, 10000.0f, 1.0f},
        {"none left", 0.0f, 10000.0f, 0.0f},
        {"no life to begin with", 0.0f, 0.0f, 0.0f},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FLOAT_EQ(crowd::life_bar_value(c.viva, c.total), c.esperado);
    }
}

}  // namespace
