/*
 * Turns the division list into deployed soldiers: crearejercito walks the divisions,
 * crear_division picks a stat row and a block shape and fills the shared soldadofijo, and
 * crear_soldado writes one soldier into the next free slot. The running index j passes through the
 * whole walk, so a division's soldiers lie side by side in `soldiers`. The row in `listasolda` and
 * the shape must be set before a division's first soldier, which reads both. Draws from `azar`
 * happen soldier by soldier, so adding or moving one shifts the values that later soldiers get.
 */
#include <cmath>
#include <string>

#include "battle/sim/soldados.h"
#include "battle/sim/detmath.h"
#include "platform/core/log.h"

namespace {

struct forma {
    int filas;
    int columnas;
};

int max1(int a) { return a < 1 ? 1 : a; }

// Rows or columns that hold n soldiers in `otro` lines, plus one for a remainder.
int lineas_para(int n, int otro) {
    const int lineas = n / otro;
    return otro * lineas < n ? lineas + 1 : lineas;
}

// Ends at the same count as lineas_para whether the quotient rounds up or down: 10 in lines of 4
// is 2.5, which goes to the even 2, and as 8 is short of 10 the result is 3.
int lineas_para_redondeando(int n, int otro) {
    const int lineas = sim::round_to_int(static_cast<float>(n) / static_cast<float>(otro));
    return otro * lineas < n ? lineas + 1 : lineas;
}

// The shape table for n soldiers, before the final fix-up that makes it hold them all.
forma forma_de_tabla(int n, int tipo, bool girar) {
    const float s = std::sqrt(static_cast<float>(n));
    // Turning the division swaps each long shape with its deep twin, so 20 soldiers in shape 3 go
    // from 2 rows of 10 to 10 rows of 2.
    if (girar) {
        if (tipo == 3) tipo = 4;
        else if (tipo == 4) tipo = 3;
        else if (tipo == 5) tipo = 6;
        else if (tipo == 6) tipo = 5;
    }
    forma f{};
    switch (tipo) {
        case 3: {
            const int r = max1(sim::to_int(s / 2.0f));
            f = {r, lineas_para(n, r)};
            break;
        }
        case 4: {
            const int c = max1(sim::to_int(s / 2.0f));
            f = {lineas_para(n, c), c};
            break;
        }
        case 5: {
            const int r = max1(sim::round_to_int(s / 4.0f));
            f = {r, lineas_para_redondeando(n, r)};
            break;
        }
        case 6: {
            const int c = max1(sim::round_to_int(s / 4.0f));
            f = {lineas_para_redondeando(n, c), c};
            break;
        }
        default: {
            // 20 soldiers have a root of 4.47, hence 5 rows of 4; 24 give the same shape, which is
            // 4 places short, and posbaselimites then adds the missing row.
            const int entero = sim::to_int(s);
            const int extra = entero * entero < n ? entero + 1 : entero;
            f = girar ? forma{entero, extra} : forma{extra, entero};
            break;
        }
    }
    // No soldiers at all still gives 1 by 1, which keeps the later division by `columnas` valid.
    f.filas = max1(f.filas);
    f.columnas = max1(f.columnas);
    return f;
}

namespace troop = sim::troop;

int tipo_arma(int tipo, int fraccion) {
    if (tipo == troop::infantry) return 2;
    if (tipo == troop::spearmen) return 0;
    return fraccion >= 3 ? 1 : 3;
}

sim::vec3 punto_lejano(int player) {
    switch (player) {
        case 0: return {300000.0f, 0.0f, 1200000.0f};
        case 1: return {300000.0f, 0.0f, -600000.0f};
        case 2: return {1200000.0f, 0.0f, 300000.0f};
        default: return {-600000.0f, 0.0f, 300000.0f};
    }
}

float salto_aum(float u, float amplitud, float t1, float t2) {
    if (u < t1) return -amplitud;
    if (u < t2) return amplitud;
    return 0.0f;
}

}  // namespace

void soldados::posbaselimites(tipo_division& divactual, int tipo) {
    const int n = divactual.soldados;
    forma f = forma_de_tabla(n, tipo, divactual.girar);
    if (f.filas * f.columnas < n) ++f.filas;
    if (f.filas * f.columnas < n) ++f.columnas;
    divactual.filas = f.filas;
    divactual.columnas = f.columnas;
}

// Fits a window for the current number of soldiers inside the existing block, without changing
// `filas` or `columnas`; the maxima are exclusive. When the new shape does not fit, the window is
// the whole block.
void soldados::posbaselimitesact(tipo_division& divactual) {
    const int n = divactual.soldados;
    forma f = forma_de_tabla(n, divactual.tipo, divactual.girar);
    if (f.filas * f.columnas < n) ++f.filas;
    int filas_ocupadas = divactual.filas;
    int columnas_ocupadas = divactual.columnas;
    if (f.filas <= divactual.filas) {
        if (f.filas * f.columnas < n) ++f.columnas;
        if (f.columnas <= divactual.columnas) {
            filas_ocupadas = f.filas;
            columnas_ocupadas = f.columnas;
        }
    }
    // Half the spare lines go on each side: 6 rows with 3 needed give e = 1 and rows 1 to 4, one
    // more than needed, so an odd spare never makes the window too small.
    const int e = (divactual.filas - filas_ocupadas) / 2;
    divactual.filaminima = e;
    divactual.filamaxima = divactual.filas - e;
    const int g = (divactual.columnas - columnas_ocupadas) / 2;
    divactual.columnaminima = g;
    divactual.columnamaxima = divactual.columnas - g;
}

soldados::vec3 soldados::posbase2nu(int fila, int columna, int filas, int columnas,
                                    float separacion, vec3 aum) {
    // Works in thousands of world units and scales back at the end, which affects the rounding, so
    // a shorter formula could change the bits. The halves are whole numbers: 4 columns lie at -2
    // to +1 steps from the centre.
    const float paso = separacion / 1000.0f;
    const float x = (aum.x + paso * static_cast<float>(columna - columnas / 2)) * 1000.0f;
    const float y = aum.y * 1000.0f;
    const float z = (aum.z + paso * static_cast<float>(fila - filas / 2)) * 1000.0f;
    return {x, y, z};
}

void soldados::crearejercito() {
    for (auto& contadores : especialescant) contadores.fill(0);
    // Every division gets its shared stats before any soldier points at them.
    fijos.assign(divisioneslista.size(), soldadofijo{});
    contespeciales = 0;
    eleccion_camara eleccion;
    int j = 0;
    const int divisiones = static_cast<int>(divisioneslista.size());
    for (int i = 0; i < divisiones && i < divisioncont; ++i) {
        crear_division(i, j, eleccion);
    }
}

void soldados::crear_division(int i, int& j, eleccion_camara& eleccion) {
    tipo_division& d = divisioneslista[i];
    const int p = d.player;
    const int t = d.tipo;

    const int especial = sim::special_troop_counter(t);
    // The n-th division of a counted troop type under one player has its damage and life divided
    // by n, so the second one gets half of each.
    int divisor = 1;
    if (especial >= 0 && p >= 0 && p < 4) divisor = ++especialescant[p][especial];

    elegir_camara(d, i, eleccion);

    // The king's division takes its numbers from the king row, while `fijo.tipo` below keeps the
    // division's own type.
    listasolda = listasoldado != nullptr
                     ? listasoldado->devolver_soldado(d.soyrey ? troop::king : t, d.fraccion)
                     : listasoldados::tiposoldado{};
    const listasoldados::tiposoldado& fila = listasolda;

    posbaselimites(d, d.modo);
    d.filamaxima = d.filas;
    d.filaminima = 0;
    d.columnamaxima = d.columnas;
    d.columnaminima = 0;

    soldadofijo& fijo = fijos[i];
    fijo.division = i;
    fijo.player = p;
    fijo.tipo = t;
    fijo.ataque = especial >= 0 ? fila.dano / divisor : fila.dano;
    fijo.distancia = fila.distancia;
    fijo.colision = fila.colision;
    fijo.colision2 = fila.colision2;
    fijo.speed = fila.velocidad;
    fijo.totaldivision = d.soldados;
    fijo.buenovs = fila.buenovs;
    fijo.tipoarma = tipo_arma(t, d.fraccion);

    for (int k = 0; k < d.soldados; ++k) {
        // The slots can run out before the soldiers do: those already placed stay, and j no longer
        // moves, so later divisions with soldiers stop here too.
        if (j >= static_cast<int>(soldiers.size())) {
            plat::log_error("deployment: more soldiers than soldier slots, division " +
                            std::to_string(i) + " left short");
            return;
        }
        crear_soldado(d, fijo, k, j, especial >= 0 ? divisor : 1);
        ++j;
    }
}

void soldados::crear_soldado(tipo_division& d, soldadofijo& fijo, int k, int j, int divisor) {
    const listasoldados::tiposoldado& fila = listasolda;
    const int t = fijo.tipo;
    soldado sold;
    sold.variable.soy = j;
    sold.variable.fijo = &fijo;

    colocar_casilla(sold, d, k);
    sold.puntomedio = punto_lejano(d.player);

    sold.variable.posiciones2 = sold.variable.posiciones;
    sold.variable.posiciones3 = sold.variable.posiciones;
    sold.destinos = sold.variable.posiciones;
    sold.salidas = sold.variable.posiciones;
    sold.destinos3 = sold.variable.posiciones;
    sold.sumavelocidad = 0;
    sold.rival = -1;
    sold.estados = entrada;
    sold.variable.tiempos = 0;
    sold.variable.rivales = 0;
    sold.variable.combate = false;

    sold.conframe = azar.range(0, 3) + 1;
    sold.conframe2 = azar.range(0, 11) + 1;

    sold.parreal = k % 4;
    sold.distataque = fila.distataque - k % 5;
    sold.vida = fila.vida / divisor;
    d.totalvida += static_cast<float>(sold.vida);
    // The life of one soldier, which matar takes off the player's totals at a death.
    d.vida = sold.vida;
    sold.ataquebueno = fijo.ataque;

    if (sim::is_large(t)) {
        if (contespeciales < static_cast<int>(especiales.size())) {
            especiales[contespeciales] = j;
            ++contespeciales;
        } else {
            plat::log_error("deployment: no room left in the list of large troops");
        }
    }

    soldier_tags[static_cast<std::size_t>(j)] = tag_of(fijo.player, t);

    if (d.soldados > 1) sorteo_aum(sold, t);

    soldiers[j] = sold;
}

void soldados::colocar_casilla(soldado& sold, const tipo_division& d, int k) {
    const int n = d.soldados;
    const int hilera = k / d.columnas;  // how many rows were filled before this one
    const int en_hilera = k % d.columnas;
    int columna = en_hilera;
    // Centres a short last row: 22 soldiers in 6 rows of 4 leave 2 for the last, which moves (4 -
    // 2) / 2 = 1 column and takes columns 1 and 2. A full row moves by 0.
    if (hilera == d.filas - 1) columna += (d.columnas - (n - hilera * d.columnas)) / 2;
    const bool desde_atras = d.player == 0 || d.player == 2;
    sold.fila = desde_atras ? d.filas - 1 - hilera : hilera;
    sold.columna = columna;
}

void soldados::sorteo_aum(soldado& sold, int tipo) {
    const float amplitud = tipo == troop::cavalry ? 0.2f : (tipo == troop::giant ? 0.3f : 0.1f);
    const bool cerrados =
        tipo == troop::cavalry || tipo == troop::infantry || tipo == troop::heavy_infantry;
    const float t1 = cerrados ? 0.33f : 0.2f;
    const float t2 = cerrados ? 0.66f : 0.4f;
    // Both draws are made whatever the first one gives, x before z, so the number used up does not
    // depend on the outcome.
    const float u = azar.value();
    const float x = salto_aum(u, amplitud, t1, t2);
    const float v = azar.value();
    const float z = salto_aum(v, amplitud, t1, t2);
    sold.aum = {x, 0.0f, z};
}

void soldados::elegir_camara(const tipo_division& d, int i, eleccion_camara& eleccion) {
    const int p = d.player;
    if (p < 0 || p > 3) return;
    // The choice restarts whenever the player changes, so a player's divisions have to follow one
    // another in the list for the nearest of them all to be found.
    if (p != eleccion.player) {
        eleccion = eleccion_camara{};
        eleccion.player = p;
    }
    const vec3 sumas[4] = {puntmediop0, puntmediop1, puntmediop2, puntmediop3};
    const int cuentas[4] = {cantddivp0, cantddivp1, cantddivp2, cantddivp3};
    const vec3 c = sumas[p] / static_cast<float>(cuentas[p]);
    const vec3 punto = d.punto;

    if (!eleccion.con_camara || sim::distance(punto, c) < sim::distance(eleccion.camara, c)) {
        eleccion.con_camara = true;
        eleccion.camara = punto;
        divisioncamara[p] = i;
    }

    const int estilo = p == 0 ? tipointro1 : tipointro2;
    // Players 0 and 1 go on with style 0 or 1, players 2 and 3 with style 0 alone. Under style 1
    // the reference stays the mean c, so the intro settles on the camera's division; otherwise one
    // coordinate of c is kept and the others are zero.
    if (estilo != 0 && !(estilo == 1 && p <= 1)) return;
    vec3 referencia = c;
    if (p >= 2) {
        referencia = {c.x, 0.0f, 0.0f};
    } else if (estilo == 0) {
        referencia = {0.0f, 0.0f, c.z};
    }
    if (eleccion.con_intro &&
        !(sim::distance(punto, referencia) < sim::distance(eleccion.intro, referencia))) {
        return;
    }
    eleccion.con_intro = true;
    eleccion.intro = punto;
    int* divis[4] = {&divis1, &divis2, &divis3, &divis4};
    *divis[p] = i;
}
