// The online mode's start, the search for a lobby, the creation of one, its heartbeat and
// the watchdog that restarts a search that found nothing.

#include <exception>

#include "battle/control/flow/battle_flow.h"
#include "battle/control/hud/battle_hud.h"
#include "online/LobbyHelloWorld.h"
#include "online/lobby_values.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"
#include "profile/preference_keys.h"

namespace online {

namespace {

void set_text(const plat::handle<plat::text>& t, const std::string& texto) {
    if (plat::text* p = t.get()) p->set_content(texto);
}

void hide_object(plat::engine& e, std::string_view nombre) {
    if (plat::scene_object* o = e.find_object(nombre)) o->set_active(false);
}

}  // namespace

void LobbyHelloWorld::start() {
    // A kind of 1 or less starts nothing here.
    if (tienda.tipo_batalla > 1) start_routine(cargarpartida(tienda.tipo_batalla));
}

float LobbyHelloWorld::now() const { return engine().time().time(); }

// Waits until the battle flow exists and reports itself ready, because start_mode and the fade use
// flujo without checking it. A kind that matches no mode ends quietly.
plat::routine LobbyHelloWorld::cargarpartida(int tipobatalla) {
    co_await plat::wait_until([this] { return flujo != nullptr && flujo->d.todolisto; });
    co_await plat::wait_seconds(1.0);
    flujo->FadeImageinicio();
    if (tipobatalla == four_army_battle.tipo_batalla) {
        empezarpartidaonline4();
    } else if (tipobatalla == masters_battle.tipo_batalla) {
        empezarpartidaonlinemasters();
    } else if (tipobatalla == online_battle.tipo_batalla) {
        empezarpartidaonline();
    }
}

void LobbyHelloWorld::empezarpartidaonline() { start_mode(online_battle); }
void LobbyHelloWorld::empezarpartidaonlinemasters() { start_mode(masters_battle); }
void LobbyHelloWorld::empezarpartidaonline4() { start_mode(four_army_battle); }

// Both refusals come before any state is written, so a player without internet or with too few
// victories keeps the screen and settings as they were.
void LobbyHelloWorld::start_mode(const online_mode& modo) {
    if (!links.internet_reachable()) {
        mensajedesconexion(std::string(no_internet_text));
        return;
    }
    if (modo.key == masters_battle.key) {
        // The count comes from the same preference that lobby_player_data sends as "fraccion".
        // Without a preference store it is 0.
        const int victorias = prefs != nullptr ? pref::read(*prefs, pref::fraccion) : 0;
        if (victorias < masters_victories) {
            mensajedesconexion(masters_locked_text(victorias));
            return;
        }
    }
    // The mode's values must be in place before vergame: search filters by version and maxPlayers,
    // and creargame publishes them.
    relayn->reconectar = modo.reconectar;
    version = modo.key;
    maxPlayers = modo.max_players;
    flujo->anadirorowin = modo.gold;
    texto_oro = gold_line(modo.gold);
    texto_titulo = std::string(modo.title);
    set_text(imagencargat1, texto_oro);
    set_text(imagencargat2, texto_titulo);
    if (control::battle_hud* h = flujo->hud.get()) control::set_shown(h->salirbuenoo, true);
    hide_object(engine(), "onlinebattle");
    hide_object(engine(), "offlinepartida");
    show_status(std::string(connect_text));
    control::set_shown(imagencarga, true);
    // The code narrows the search to one private battle, and creador tells apart the player who
    // may create its lobby from the one who only looks for it.
    if (tienda.codigo != no_private_code) {
        creador = tienda.creador;
        codigo = tienda.codigo;
        privada = true;
    }
    vergame();
}

// Each call takes the next number and so retires the searches before it. If search 4 is still
// waiting for quick_join when search 5 starts, it wakes, sees 4 != 5 and stops without touching
// the lobby or the relay code.
void LobbyHelloWorld::vergame() { start_routine(search(++busqueda_)); }

plat::routine LobbyHelloWorld::search(std::uint64_t busqueda) {
    if (!links.internet_reachable()) {
        mensajedesconexion(std::string(no_internet_text));
        co_return;
    }
    // Set before the watchdog starts, since controlvergame measures the search's age from it.
    tiempovergame = now();
    start_routine(controlvergame());
    esperandopartida = false;
    relayn->jugadoreslista.clear();
    show_status(std::string(connect_text));
    std::optional<plat::lobby> unido;
    try {
        auto entrada = sign_in();
        co_await entrada;
        // Has to follow sign_in, which replaces loggedInPlayer, and come before quick_join, which
        // sends it.
        loggedInPlayer.data = lobby_player_data(*prefs, loggedInPlayer.id);
        auto buscado = links.lobbies->quick_join(matchmaking_filters(version, maxPlayers, codigo), loggedInPlayer);
        unido = co_await buscado;
    } catch (const std::exception&) {
        // No open lobby, or the services failed: the lobby considered is the current one.
    }
    if (busqueda != busqueda_) co_return;  // a newer search has taken over
    if (unido) currentLobby = unido;
    // An equal name means this relay is already known, so there is nothing new to join and the
    // search goes on to create a lobby.
    if (currentLobby && currentLobby->name != relayn->joincode) {
        relayn->joincode = currentLobby->name;
        auto suscrito = suscribe();
        co_await suscrito;
        if (busqueda != busqueda_) co_return;
        // The code is read again after the wait because an event may have changed it. An empty one
        // means the host has no relay yet; the later name change brings it through OnLobbyChanged.
        if (!relayn->joincode.empty()) start_task(relayn->empezarcliente(relayn->joincode));
        if (currentLobby) show_status(players_line(static_cast<int>(currentLobby->players.size()), maxPlayers));
        // Tells the watchdog that this search found its lobby.
        esperandopartida = true;
        co_return;
    }
    // A private battle's joiner creates nothing: it waits for the watchdog's new search.
    if (privada && !creador) co_return;
    auto creado = creargame(busqueda);
    co_await creado;
}

// Opens the relay first, then a lobby named after its join code. The search number is passed on
// and compared after the long waits, so a creation overtaken by a newer search stops.
plat::task<> LobbyHelloWorld::creargame(std::uint64_t busqueda) {
    relayn->joincode.clear();
    auto fuera = leave_for_a_new_lobby();
    co_await fuera;
    auto hospedado = relayn->empezarhost();
    co_await hospedado;
    if (busqueda != busqueda_) co_return;
    // Cleared at the start, so empty means no relay was opened. The new search takes a new number,
    // which retires this one.
    if (relayn->joincode.empty()) {
        vergame();
        co_return;
    }
    // Drawn once by the creator and published in the lobby, so the peers read the same map, kind
    // and level instead of drawing their own.
    const lobby_settings ajustes = draw_lobby_settings(*azar, maxPlayers);
    plat::create_lobby_options opciones{isPrivate, loggedInPlayer, matchmaking_data(version, maxPlayers, ajustes, codigo)};
    try {
        auto creado = links.lobbies->create_lobby(relayn->joincode, maxPlayers, std::move(opciones));
        currentLobby = co_await creado;
    } catch (const std::exception&) {
        co_return;  // the watchdog starts the search again
    }
    if (busqueda != busqueda_) co_return;
    auto suscrito = suscribe();
    co_await suscrito;
    auto publicado = UpdatePlayerReady(relayn->AllocationID);
    co_await publicado;
    show_status(std::string(waiting_text));
    co_await plat::wait_seconds(1.0);
    if (busqueda != busqueda_ || !currentLobby) co_return;
    // Must be set before the routine starts: the loop compares it with its own id and would end
    // before the first beat.
    lobbyIdcurrent = currentLobby->id;
    start_routine(HeartbeatLobbyCoroutine(lobbyIdcurrent, heartbeat_seconds));
    esperandopartida = true;
}

// The id is taken by value because the routine outlives its caller and lobbyIdcurrent changes
// underneath it; that difference is what ends the loop. The wait runs on real time.
plat::routine LobbyHelloWorld::HeartbeatLobbyCoroutine(std::string lobbyId, double waitTimeSeconds) {
    // Only the lobby being waited in is kept alive: a stale one must die out.
    while (currentLobby && currentLobby->id == lobbyId && lobbyIdcurrent == lobbyId) {
        // Sent at once on entry and then after each wait. The answer is not awaited.
        const plat::pending<void> latido = links.lobbies->send_heartbeat(lobbyId);
        co_await plat::wait_real_seconds(waitTimeSeconds);
    }
}

// One watchdog runs for each search. esperandopartida or a started battle means it has nothing to
// do.
plat::routine LobbyHelloWorld::controlvergame() {
    co_await plat::wait_seconds(watchdog_seconds);
    if (esperandopartida || partidaempezada) co_return;
    // A newer search has moved tiempovergame forward, so an older watchdog measures a shorter time
    // than its own wait. Past the limit, leaving the lobby also brings the next search through
    // desconectarlobby and empezarvergame.
    if (now() - tiempovergame > watchdog_limit) leave_lobby();
}

plat::routine LobbyHelloWorld::empezarvergame() {
    co_await plat::wait_seconds(research_seconds);
    vergame();
}

// The text is kept as well as shown, so the state is there even when the label is not.
void LobbyHelloWorld::show_status(std::string text) {
    texto_estado = std::move(text);
    set_text(Texto, texto_estado);
}

}  // namespace online
