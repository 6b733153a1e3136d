/*
 * Sends a run into its online battle once, then times how long it lingers after the results. step
 * waits for the app manager, hands it the request, and on later frames watches for the results.
 */
#include "app/direct_battle.h"

#include "app/battle_menus/private_code.h"
#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

direct_battle::direct_battle(battle_request pedido, bool player, std::ostream& out)
    : pedido_(pedido), player_(player), out_(out) {}

void direct_battle::step(plat::engine& e, bool results_written) {
    if (!enviado_) {
        tienda* t = tienda_of(e);
        if (t == nullptr) return;
        enviado_ = true;
        if (pedido_.creador) {
            pedido_.codigo = private_code::draw(plat::random::app());
            out_ << "private battle code: " << pedido_.codigo << "\n";
        }
        t->codigo = pedido_.codigo;
        t->creador = pedido_.creador;
        t->cargarescena5_directa(pedido_.tipo_batalla);
        return;
    }
    if (player_ || !results_written) return;
    const double ahora = e.time().real_time_since_startup();
    // Set once, on the first frame that finds the results written: seen at 40 s, the run is done
    // at 45 s.
    if (!fin_) fin_ = ahora + linger_seconds;
    done_ = ahora >= *fin_;
}
