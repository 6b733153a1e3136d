#pragma once

#include <array>
#include <string>

// The unit catalogue: faction, troop type and soldier type rows with their stats, models,
// team materials, gold prices and unlock rules. Rows are built once and shared: lookups
// hand out the catalogue's own rows. What a player has unlocked is the player's, kept
// apart from the table: the app's listings mark rows `desbloqueado` and rewrite their
// `nombre` and `descripcion` for display (the last listing wins).
class listasoldados {
public:
    static constexpr int cantidad_soldados = 65;
    static constexpr int cantidad_fracciones = 8;
    static constexpr int cantidad_armas = 9;
    // Rows 0 to 39 carry a gold price the post-battle dialog offers.
    static constexpr int filas_con_precio = 40;

    struct fracciones {
        std::string nombre;
        std::string descripcion;
        std::string imagen;
        std::string txtbloqueo;
        std::string txtcompraroro;
        int id = 0;
    };

    struct armas {
        std::string nombre;
        std::string descripcion;
        std::string imagen;
        std::string txtbloqueo;
        std::string txtcompraroro;
        int id = 0;
    };

    struct tiposoldado {
        int tipo = 0;
        int fraccion = 0;
        int cantdivision = 0;
        int vida = 10000;
        int velocidad = 32;
        int distancia = 800;
        int distataque = 15000;
        int colision = 700;
        int colision2 = 600;
        int dano = 100;
        int separacion = 1000;
        bool siempreataca = false;
        bool nuncaataca = false;
        bool ataque = false;
        std::string modelo;
        bool sintexturas = false;
        std::string modelo2;
        std::string modelo3;
        std::string modelo4;
        int buenovs = -1;
        std::string materialazul;
        std::string materialrojo;
        std::string materialverde;
        std::string materialvioleta;
        std::string materialazul2;
        std::string materialrojo2;
        std::string materialverde2;
        std::string materialvioleta2;
        std::string material2;
        std::string material22;
        bool materialauxiliar = false;
        float escala3d = 1.0f;
        std::string nombre;
        std::string nombre_fraccion = "Human clan";
        std::string descripcion;
        bool desbloqueado = false;
        int desbloqueo = 0;
        std::string iddesbloqueo;
        int precio = 100;
        int posicion = 0;
    };

    listasoldados();
    // Rows are shared by address, so the catalogue never moves.
    listasoldados(const listasoldados&) = delete;
    listasoldados& operator=(const listasoldados&) = delete;

    // The last row of that troop type and faction; a default row (not in the catalogue)
    // when there is none.
    const tiposoldado& devolver_soldado(int tipo, int fraccion) const;

    // Empty text for an id no row has.
    std::string devolver_nombre_arma(int arma) const;
    std::string devolver_descripcion_arma(int arma) const;
    std::string devolver_nombre_fraccion(int fraccion) const;
    std::string devolver_descripcion_fraccion(int fraccion) const;

    // Whether a faction id or a troop type id has a row; an id without one is logged.
    bool has_fraccion(int fraccion) const { return find_fraccion(fraccion) != nullptr; }
    bool has_arma(int arma) const { return find_arma(arma) != nullptr; }

    std::array<tiposoldado, cantidad_soldados> lista_soldados;
    std::array<fracciones, cantidad_fracciones> lista_fracciones;
    std::array<armas, cantidad_armas> lista_armas;

private:
    const fracciones* find_fraccion(int fraccion) const;
    const armas* find_arma(int arma) const;

    tiposoldado fila_por_defecto_;
};
