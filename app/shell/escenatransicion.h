#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The transition scene's one component: as the scene loads it picks one of six pictures
// with its text from the app's generator, wipes the background in (pictures 0 to 2
// upwards, 3 to 5 sideways), fades the picture in, shows the text and, 2 seconds later,
// tells the app manager that the scene change may go on.
class escenatransicion final : public plat::component {
public:
    static constexpr int pares = 6;

    // Set in the scene.
    std::array<plat::handle<plat::image>, pares> loadings;
    std::array<plat::handle<plat::text>, pares> txts;
    plat::handle<plat::image> fondo;

    int lel = 0;  // the pair chosen
    plat::handle<plat::image> loading;
    plat::handle<plat::text> txt;

    // Whether the background wipes sideways for pair `n`.
    static bool wipes_sideways(int n) { return n > 2; }

protected:
    void start() override;

private:
    plat::routine show();
};
