/*
 * Checks that the life bar shows the share of life left rounded up to a tenth: 3001 of 10000 gives
 * 0.4, while exactly 3 of 10 stays at 0.3. A division with no life to begin with gives 0 instead
 * of dividing by zero.
 */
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
        {"every exact tenth of a large division", 90000.0f, 100000.0f, 0.9f},
        {"just over 30 %", 3001.0f, 10000.0f, 0.4f},
        {"a hundred-thousandth over 30 %", 30001.0f, 100000.0f, 0.4f},
        {"a millionth over 10 %", 100001.0f, 1000000.0f, 0.2f},
        {"a sliver", 1.0f, 10000.0f, 0.1f},
        {"just under whole", 9999.0f, 10000.0f, 1.0f},
        {"none left", 0.0f, 10000.0f, 0.0f},
        {"no life to begin with", 0.0f, 0.0f, 0.0f},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FLOAT_EQ(crowd::life_bar_value(c.viva, c.total), c.esperado);
    }
    // The product is itself rounded to a float, and the tenth must still come back exactly. For
    // 123450 and 0.3 the bar has to show 0.3 and not slip up to 0.4, though 30001 of 100000 above
    // must.
    for (const float total : {10.0f, 1000.0f, 123450.0f}) {
        for (int decimas = 1; decimas < 10; ++decimas) {
            const float esperado = static_cast<float>(decimas) / 10.0f;
            EXPECT_EQ(crowd::life_bar_value(total * esperado, total), esperado) << decimas << " tenths of " << total;
        }
    }
}

}  // namespace
