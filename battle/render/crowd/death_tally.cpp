// What a death changes beyond the body, once, the frame after the simulation killed the
// soldier: the destination indicator it leaves, its player's counts and life bar, the
// lead and the players still in the battle, its division's marker, flags and pool, the
// king's banner, and the end of the battle when this death decided it.

#include "battle/control/camera/camara.h"
#include "battle/render/crowd/frame_walk.h"
#include "battle/render/loading/hud_pieces.h"
#include "battle/render/crowd/life_ratios.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <string>

namespace crowd {

namespace {

using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;

constexpr plat::vec4 blanco{1.0f, 1.0f, 1.0f, 1.0f};
constexpr plat::vec4 negro{0.0f, 0.0f, 0.0f, 1.0f};
constexpr plat::vec4 rojo2{0.85f, 0.1f, 0.1f, 1.0f};

bool selected(const soldados& b, int division) {
    const auto& l = b.amigosseleccionados;
    return std::find(l.begin(), l.end(), division) != l.end();
}

template <class T>
plat::handle<T> hud_piece(paso_frame& p, const std::string& nombre) {
    plat::scene_object* o = hud_pieces::find(p.b.engine(), p.d, nombre);
    T* c = o != nullptr ? o->get_component_in_children<T>(true) : nullptr;
    return c != nullptr ? plat::handle<T>(*c) : plat::handle<T>{};
}

const std::array<estado_frame::barra_jugador, 4>& player_bars(paso_frame& p) {
    if (!p.e.barras_buscadas) {
        for (int k = 0; k < std::min(p.b.Playerss, 4); ++k) {
            const std::string n = std::to_string(k + 1);
            estado_frame::barra_jugador& bj = p.e.barras_jugadores[static_cast<std::size_t>(k)];
            bj.barra = hud_piece<plat::image>(p, "barra" + n);
            bj.porcentaje = hud_piece<plat::text>(p, "vidsold" + n);
            bj.vivos = hud_piece<plat::text>(p, "vidsold" + n + "a");
        }
        p.e.barras_buscadas = true;
    }
    return p.e.barras_jugadores;
}

// A text that changes flashes white.
void flash_text(soldados& b, const plat::handle<plat::text>& texto, const std::string& valor) {
    plat::text* t = texto.get();
    if (t == nullptr) return;
    t->set_color(blanco);
    b.marcarmuerte2(*t);
    t->set_content(valor);
}

void drop_destination(paso_frame& p, const division_en_curso& dv) {
    if (!selected(p.b, dv.indice) || dv.td->player != p.b.playerid) return;
    --p.b.puntos;
    if (p.b.playero != nullptr) p.b.playero->borrar_un_indicador(dv.indice, dv.vivos_vistos);
}

vidas lives_of(const soldados& b) {
    vidas v;
    v.Playerss = b.Playerss;
    v.vidasplayers = b.vidasplayers;
    v.vidasplayersinicio = b.vidasplayersinicio;
    v.vidastotalplayers = b.vidastotalplayers;
    v.vidatotal = b.vidatotal;
    for (std::size_t k = 0; k < v.vivos.size() && k < b.soldadosmuertos.size(); ++k) v.vivos[k] = b.soldadosmuertos[k];
    return v;
}

bool still_counted(const soldados& b, int p) {
    return p < static_cast<int>(b.playersvivos.size()) && b.playersvivos[static_cast<std::size_t>(p)];
}

// A slot left with nothing is out; the battle ends when it leaves one slot standing or
// when it is the local player's.
bool eliminate(soldados& b, int p) {
    const bool quedaban_dos = b.totalplayersvivos == 2;
    b.playersvivos[static_cast<std::size_t>(p)] = false;
    --b.totalplayersvivos;
    return quedaban_dos || p == b.playerid;
}

bool update_life_bars(paso_frame& p) {
    soldados& b = p.b;
    const reparto_vida reparto = life_ratios(lives_of(b));
    b.playerganador = reparto.playerganador;
    bool acabada = false;
    const auto& barras = player_bars(p);
    for (int jugador = 0; jugador < std::min(b.Playerss, 4); ++jugador) {
        const auto k = static_cast<std::size_t>(jugador);
        const float r = reparto.r[k];
        if (plat::image* barra = barras[k].barra.get()) barra->set_fill_amount(r);
        if (r <= 0.0f && still_counted(b, jugador)) acabada |= eliminate(b, jugador);
        const std::string valor = std::to_string(shown_percentage(r, still_counted(b, jugador)));
        const plat::text* porcentaje = barras[k].porcentaje.get();
        if (porcentaje != nullptr && porcentaje->content() != valor) flash_text(b, barras[k].porcentaje, valor);
    }
    return acabada;
}

void destroy(plat::handle<plat::scene_object>& h) {
    if (plat::scene_object* o = h.get()) {
        if (plat::engine* e = o->engine()) e->destroy(*o);
    }
    h = {};
}

void destroy_pool(division_drawing& dd) {
    while (!dd.buffer.empty()) drain_pool(dd);
}

void black_out_marker(division_drawing& dd) {
    plat::scene_object* marcador = dd.marcador.get();
    if (marcador == nullptr) return;
    if (plat::scene_object* fondo = marcador->find_child("fondofondo")) {
        if (auto* imagen = fondo->get_component<plat::image>()) imagen->set_color(negro);
    }
    for (const char* hijo : {"text", "circulo2", "circulo3", "fondo", "captura"}) {
        if (plat::scene_object* o = marcador->find_child(hijo)) o->set_active(false);
    }
    if (plat::scene_object* activar = dd.activar.get()) activar->set_active(false);
}

void mark_division(paso_frame& p, const division_en_curso& dv) {
    soldados& b = p.b;
    tipo_division& td = *dv.td;
    division_drawing& dd = *dv.dd;
    const bool vacia = td.soldados <= 0;
    if (td.player == b.playerid) {
        if (!vacia) {
            if (plat::text* t = dd.textomarcador.get()) t->set_content(std::to_string(td.soldados));
            if (plat::image* imagen = dd.imagenmarcador.get()) {
                imagen->set_color(rojo2);
                b.marcarmuerte(*imagen);
            }
            return;
        }
        black_out_marker(dd);
        if (selected(b, dv.indice)) b.deseleccionar(dv.indice);
    } else if (!vacia) {
        return;
    } else if (b.anteriordivision == dv.indice) {
        b.anteriordivision = -1;
    }
    destroy(dd.bandera);
    destroy(dd.banderanueva);
    destroy_pool(dd);
}

bool battle_live(const soldados& b) { return b.playero != nullptr ? b.playero->start : b.playero_start; }

}  // namespace

bool tally_death(paso_frame& p, division_en_curso& dv, const turno& t) {
    soldados& b = p.b;
    const int jugador = t.s.variable.fijo->player;
    drop_destination(p, dv);
    if (jugador >= 0 && jugador < std::min(static_cast<int>(b.soldadosmuertos.size()), 4)) {
        const auto k = static_cast<std::size_t>(jugador);
        flash_text(b, player_bars(p)[k].vivos, std::to_string(b.soldadosmuertos[k]));
    }
    const bool acabada = update_life_bars(p);
    mark_division(p, dv);
    if (dv.td->soyrey && !acabada) b.show_king_banner(jugador);
    if (acabada && battle_live(b)) b.end_battle();
    return acabada;
}

}  // namespace crowd
