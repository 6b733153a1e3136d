#pragma once

#include <cstddef>
#include <vector>

#include "battle/control/flow/unlock_offers.h"
#include "battle/sim/listasoldados.h"

namespace control_test {

// The dialog's offers straight from a catalogue, as a player who stored nothing has them:
// the priced rows not marked unlocked, else the priced rows marked unlocked, in row order.
class catalogue_offers final : public control::unlock_offers {
public:
    explicit catalogue_offers(listasoldados& catalogo) : catalogo_(catalogo) {}

    std::vector<listasoldados::tiposoldado*> devolver_gratis() override { return priced(false); }
    std::vector<listasoldados::tiposoldado*> devolver_gratis_desbloqueados() override { return priced(true); }

private:
    std::vector<listasoldados::tiposoldado*> priced(bool desbloqueado) {
        std::vector<listasoldados::tiposoldado*> filas;
        for (int i = 0; i < listasoldados::filas_con_precio; ++i) {
            listasoldados::tiposoldado& t = catalogo_.lista_soldados[static_cast<std::size_t>(i)];
            if (t.desbloqueado == desbloqueado) filas.push_back(&t);
        }
        return filas;
    }

    listasoldados& catalogo_;
};

}  // namespace control_test
