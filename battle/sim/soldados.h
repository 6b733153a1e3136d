#pragma once

// The battle simulation: the one object that owns the battle's deterministic state, the
// records of its soldiers and divisions, its grids, its order queue and the rules of a
// tick. Every peer of a battle runs it from the same orders at the same ticks.
//
// Records are plain structs with the field names of the game and their constructor values
// as default member initialisers. Soldiers, divisions and their shared stats are
// allocated once per battle (battle/sim/battle_setup.h) and never reallocated, so the
// pointers held by the grids and by `soldrival` stay valid for the whole battle.
//
// It names nothing above it: no scene, drawing, sound or control type. What it has to tell
// those above (the battle decided, a king fallen, an order carried out) it records as
// events during a tick, for its owner to drain after each fixed step. Its only inputs are
// the orders in its queue and the battle's elapsed time handed to `fixed_step`. The few
// plain fields the drawing reads are written by the tick as requests (animation states,
// turns, drawn targets, sounds), and the drawing's view of each soldier comes in through
// `vista`, read only to choose what to show.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/sim/animation_hash.h"
#include "battle/sim/animation_states.h"
#include "battle/sim/battle_events.h"
#include "battle/sim/detmath.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/listasoldados.h"
#include "battle/sim/vec3.h"
#include "battle/sim/view_hints.h"
#include "platform/core/huge_page_allocator.h"
#include "platform/core/random.h"

class soldados {
public:
    using vec3 = sim::vec3;

    // ---------------------------------------------------------------- named constants
    static constexpr int total_movs = 100;
    static constexpr int cantidaddivisiones = 15;
    static constexpr int escala = 1000;
    static constexpr float milfloat = 1000.0f;
    static constexpr int mil = 1000;
    static constexpr int tamanomapa = 600000;
    static constexpr int limitpos = 300;
    static constexpr int maxposiciones2 = 49;
    static constexpr int espacsold = 800;
    static constexpr int maxcontadorbucle = 3;
    static constexpr int segundoreset2 = 23;
    static constexpr int segundoreset = 7;
    static constexpr float tiempopartida = 900.0f;
    static constexpr int frenar = 12;
    static constexpr float ceroconcinco = 0.5f;
    static constexpr int tiemposumaatque = 20;
    static constexpr float dotc3 = 0.9f;
    static constexpr float divcolision = 2.0f;
    static constexpr float multtdconst = 0.0766666f;
    static constexpr int parrealfin = 4;
    static constexpr int maxcontadort = 100;
    static constexpr int cansoldnoentrada = 30;
    static constexpr float cincof = 5.0f;

    // Sizes of the grids and their pool.
    static constexpr int celdasposiciones2 = 750;   // contact grid cells per side
    static constexpr int slotsusables2 = 48;        // occupant slots 0..47; the 49th stays free
    static constexpr int tamanobuffer2 = 1002;      // spare occupant array stack
    static constexpr int maxbuffer2 = 1000;         // a push is made only below this top index
    static constexpr int limpos2cargado = 713;      // usable contact cells end, once loaded
    static constexpr int ladomaximohuella = 9;      // footprint side of the largest troops
    static constexpr int tamanoespeciales = 300;

    // ---------------------------------------------------------------- records
    struct soldadofijo {
        int colision = 600;
        int colision2 = 500;
        int tipoarma = 0;
        int player = 0;
        int tipo = 0;
        int division = 0;
        int distancia = 1;
        int ataque = 1;
        int speed = 1;
        int totaldivision = 0;
        int buenovs = -1;
    };

    // Slot numbers a soldier holds in the occupant arrays of its footprint cells; -1 marks
    // a cell it is absent from. n is the footprint side (0 for a core without stats). Read
    // from the grid by `posiciones2pos`, which keeps no copy of it.
    struct tablahuella {
        int n = 0;
        std::array<int, ladomaximohuella * ladomaximohuella> slot{};
        int& at(int fila, int columna) { return slot[fila * ladomaximohuella + columna]; }
        int at(int fila, int columna) const { return slot[fila * ladomaximohuella + columna]; }
    };

    // Movement types (`tipomov`).
    static constexpr int mov_plain = 1;           // a leg straight for its destination
    static constexpr int mov_steering = 2;        // a leg round a blocker or away from a push
    static constexpr int mov_backing_off = 4;     // backing off from an overlap, or blocked
    static constexpr int mov_charge_steering = 7; // steering while charging

    // The simulation core held by both grids. A core without `fijo` is an obstacle (a
    // tree), whose `soy` is its negative obstacle code. What a scan reads of every
    // occupant it meets comes first, within one cache line.
    struct soldadovar {
        soldadofijo* fijo = nullptr;
        vec3 posiciones;
        vec3 destinos2;
        int soy = 0;
        int rivales = 0;
        int tipomov = -1;
        int tiempos = 0;
        bool carga = false;
        bool parado = false;
        bool luchando = false;
        bool combate = false;
        bool vivo = true;
        vec3 posiciones2;
        vec3 posiciones3;
    };

    // A soldier record: the simulation's fields, then the requests the tick leaves for the
    // frame step. What the frame step keeps of a soldier is the drawing's. Records start on a
    // cache line, so a scan reading a neighbour's core reads one line.
    struct alignas(64) soldado {
        soldadovar variable;

        // simulation: slot, orders and movement
        int fila = -1;
        int columna = -1;
        vec3 aum;
        vec3 posbase;
        vec3 destinos;
        vec3 destinos3;
        vec3 salidas;
        vec3 puntomedio;
        vec3 normal;
        int fvel = 0;
        int fvelreal = 0;
        int velocidad = 1;
        int sumavelocidad = 0;
        int distadis = 0;
        int paradoestado = -1;
        int tiempomover = -1;
        bool girando = false;
        bool llegaralfin = false;
        bool recolocar = false;
        bool fincarga = false;
        bool dispersion = false;

        // simulation: combat
        bool recalcular = false;
        int rival = -1;
        soldado* soldrival = nullptr;
        int vida = 20000;
        int ataquebueno = 1;
        int distataque = 50;
        int tiempoataque = -1;
        int tiempomuerto = -1;
        int cf = 0;
        int parreal = 0;
        int soldp2 = -1;
        int contadort = 100;

        // Requests for the frame step: written by the tick (and by the frame step as it
        // plays them: a turn counts down, an idle variation is shown); never read to decide
        // the battle, never part of its state.
        vec3 targetdir;
        vec3 destinos4;  // the destination marker, world units
        vec3 posicionesimpbuena;   // where the soldier is drawn heading, world units
        vec3 posicionesimpbuena2;  // where it was drawn heading before
        int girar = 0;
        int estados = 0;
        int ataqueanim = -1;
        int tiempoanimacion = -1;
        int disparo = 0;
        float enemigovida = 0.0f;
        bool activar = false;
        bool cercagirar = false;  // set by the frame step; picks the kind of turn asked for
        // The frame cadences of its ground height while visible and while hidden, drawn at
        // deployment from the battle's generator.
        int conframe = 2;
        int conframe2 = 2;
    };

    struct casilla {
        int fila = 0;
        int columna = 0;
        friend bool operator==(const casilla&, const casilla&) = default;
    };

    // (asking division, dead soldier, nearest soldier), the third -1 until found.
    struct muertoobjetivo {
        int division = -1;
        int muerto = -1;
        int cercano = -1;
        friend bool operator==(const muertoobjetivo&, const muertoobjetivo&) = default;
    };

    struct tipo_division {
        int player = 0;
        int fraccion = 1;
        int tipo = 2;
        int anteriortipo = -1;
        int modo = 0;
        int tipobueno = -1;
        bool soyrey = false;
        int primero = -1;
        int ultimo = -1;
        int soldados = 0;
        int soldado = 0;
        int soldado2 = 0;
        int vida = 0;
        float totalvida = 0.0f;
        float totalmatado = 0.0f;
        int ordenes = 0;
        int mover = 0;

        vec3 punto;
        vec3 punto2;
        vec3 puntomedio;
        int divisione = -1;
        int divisionefutura = -1;
        int ultenemigo = -1;
        int solddestino = -1;
        bool moviendo = true;
        bool recolocar = false;
        bool moverrecolocar = false;
        bool mododivision = false;
        bool girar = false;
        int separacion = 1000;
        int filas = -1;
        int columnas = -1;
        int filamaxima = -1;
        int filaminima = -1;
        int columnamaxima = -1;
        int columnaminima = -1;
        std::vector<casilla> casillaslibres;
        std::vector<muertoobjetivo> divisionemuertos;

    };

    struct tipo_mover {
        bool activo = false;
        float tiempo = -1.0f;
        int tocado = -1;
        vec3 touch;
        vec3 touch2;
        bool division = false;
    };

    // A ground rectangle (x, y, width, height) in millimetres; y is the ground z.
    struct rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct edificio {
        rect rectangle;
    };

    // One cell's occupants by code: a soldier's index, an obstacle's negative code; -1 is a
    // free slot. Codes rather than pointers keep a cell to 3 cache lines, and let a scan
    // skip an occupant by its tag without reading its record.
    static constexpr std::int32_t libre = -1;
    struct alignas(64) celdaocupantes : std::array<std::int32_t, maxposiciones2> {};

    // The work a tick does, by its number (tipo_de_tick).
    enum class tipo_tick { normal, formacion, refresco, busqueda };

    soldados();
    soldados(const soldados&) = delete;
    soldados& operator=(const soldados&) = delete;
    ~soldados();

    // ================================================================ simulation fields
    std::vector<soldado, plat::huge_page_allocator<soldado>> soldiers;
    std::vector<tipo_division> divisioneslista;
    std::vector<soldadofijo> fijos;  // one per division, made by deployment
    int divisioncont = 0;
    int Playerss = 2;
    int Size = 1500;
    std::vector<int> Sizes;
    int playersize = 3000;
    std::array<tipo_mover, total_movs> movimientos{};
    float proxaccion = 0.0f;
    int tiempobucle = 0;
    int tiempo = 0;
    int contadorbucle = 0;
    int iniciosupersegden = 0;
    int finalsupersegden = 0;
    int contsupersegden = 0;
    bool haciendobucle = false;
    bool empezada = false;
    bool segres = false;
    int diezazar = 0;
    int parsegundo = 0;
    bool atacapar = true;
    bool atacaalto = true;
    int limc = 2;
    int limf = -1;
    int limpos2 = 0;
    std::array<std::array<int, 3>, 4> especialescant{};
    std::vector<int> especiales;
    int contespeciales = 0;
    int dcomb = 16000;
    int medida = 593500;
    int frenard3 = 30000;
    std::vector<int> soldadosmuertos;
    std::array<int, 4> vidasplayers{};
    std::array<int, 4> vidasplayersinicio{};
    std::array<int, 4> vidastotalplayers{};
    int vidatotal = 0;
    std::vector<bool> playersvivos;
    int totalplayersvivos = 0;
    int sumarey1 = 0;
    int sumarey2 = 0;
    int sumarey3 = 0;
    int sumarey4 = 0;
    std::vector<edificio> edificios;
    bool empezarmov = true;
    bool mapagirado = false;
    vec3 puntmediop0, puntmediop1, puntmediop2, puntmediop3;
    int cantddivp0 = 0, cantddivp1 = 0, cantddivp2 = 0, cantddivp3 = 0;
    int divis1 = 0, divis2 = 0, divis3 = 0, divis4 = 0;
    int tipointro1 = 0;
    int tipointro2 = 0;
    std::array<int, 4> soldadocamara{-1, -1, -1, -1};
    std::array<int, 4> divisioncamara{-1, -1, -1, -1};
    const listasoldados* listasoldado = nullptr;  // set by the scene
    listasoldados::tiposoldado listasolda;
    float multcant = 1.0f;   // soldier-count factor of every slot but 1
    float multcant2 = 1.0f;  // soldier-count factor of slot 1

    // Tick driver bookkeeping shared with the frame step: idle variety and the sounds' limits.
    bool hacerentrada = false;
    std::vector<int> soldadosnoentrada;
    int contadorsonidos = 0, contadorsonidos2 = 0, contadorsonidos3 = 0;
    int contadorsonidos4 = 0, contadorsonidos5 = 0, contadorsonidos6 = 0;
    vec3 posultmuerto{400.0f, 0.0f, 400.0f};  // where the last soldier died, world units

    // What the drawing saw at its last frame (battle/sim/view_hints.h).
    sim::vista_frame vista;

    // ================================================================ sound requests
    // battle/sim/presentation_requests.cpp asks, the frame step plays and empties the list.
    // A tick only writes a slot of this fixed list; a request finding it full is dropped.
    enum class sonido : std::uint8_t { soulSound, soulSound1, soulSound2, soulSound3, choquecaballo };
    struct peticion_sonido {
        sonido clip = sonido::soulSound;
        float volumen = 0.0f;
    };
    static constexpr int maxsonidospedidos = 16;
    std::array<peticion_sonido, maxsonidospedidos> sonidospedidos{};
    int cantsonidospedidos = 0;

    // Animation state hashes.
    static constexpr int walk = sim::hash_estado("Walk");
    static constexpr int walk2 = sim::hash_estado("Walk2");
    static constexpr int run = sim::hash_estado("Run");
    static constexpr int entrada = sim::hash_estado("Idle");
    static constexpr int entrada1 = sim::hash_estado("Idle1");
    static constexpr int entrada3 = sim::hash_estado("Idle3");
    static constexpr int combat1 = sim::hash_estado("combat1");
    static constexpr int charge = sim::hash_estado("charge");
    static constexpr int attack = sim::hash_estado("attack");
    static constexpr int attackb = sim::hash_estado("attack2");
    static constexpr int death = sim::hash_estado("death");
    static constexpr int death2 = sim::hash_estado("death2");

    // ================================================================ grids
    // Target grid [x cell][z cell], 2000 mm cells, one core per cell.
    std::vector<std::array<soldadovar*, limitpos>> posiciones;
    // Contact grid [x cell][z cell], 800 mm cells; an occupant array is made lazily.
    std::vector<std::array<celdaocupantes*, celdasposiciones2>,
                plat::huge_page_allocator<std::array<celdaocupantes*, celdasposiciones2>>>
        posiciones2;
    // Spare occupant arrays, a stack whose top index is `contadorbufferposiciones2`.
    std::array<celdaocupantes*, tamanobuffer2> bufferposiciones2{};
    int contadorbufferposiciones2 = -1;

    // Grid primitives (battle/sim/contact_grid.cpp).
    // An empty occupant array: the spare stack's top, else a fresh one.
    celdaocupantes* take_occupant_array();
    // Gives an emptied array back to the spare stack, or keeps it aside when the stack is
    // full (arrays are never freed during a battle).
    void give_back_occupant_array(celdaocupantes* arreglo);
    // Makes `cantidad` empty arrays ahead, at loading, so the tick seldom has to.
    void prepare_occupant_arrays(int cantidad);
    // Enters the occupant of code `codigo` into contact cell (cx, cz): the first free slot
    // of 0..47, making the cell's array if it has none. Returns the slot, or -1 when all
    // 48 are taken.
    int contact_cell_insert(int cx, int cz, std::int32_t codigo);
    // Removes the occupant of code `codigo` from cell (cx, cz): later occupants move down
    // one slot up to the first free one. An emptied cell gives its array back. A cell
    // without an array, or without that occupant, is left alone.
    void contact_cell_remove(int cx, int cz, std::int32_t codigo);
    // The slot table of a core's footprint registered at `posiciones3`, read from the cells.
    tablahuella posiciones2pos(const soldadovar& core) const;
    // The core an occupant code stands for: a soldier's, or a tree's.
    const soldadovar& occupant_core(std::int32_t codigo) const {
        return codigo >= 0 ? soldiers[static_cast<std::size_t>(codigo)].variable
                           : arboles[static_cast<std::size_t>(primer_arbol_ - codigo)];
    }
    // The cell index for a millimetre coordinate (whole part of c / 800). This and the
    // grid tests below are inline: the scans and the footprint upkeep call them per cell.
    static int contact_cell(float c) { return sim::to_int(c / static_cast<float>(espacsold)); }

    // ================================================================ random generator
    // The battle's own generator: seeded 115 at loading and reseeded every search tick.
    plat::random azar{115};

    // ================================================================ tick driver
    // Tick driver (battle/sim/tick_driver.cpp). One fixed step of the engine: due orders,
    // then one tick third. `transcurrido` is how long the battle has lasted as its time
    // limit counts it (offline the real seconds since it was loaded), sampled by the caller
    // once per fixed step so that the tick itself reads no clock; 0 keeps the limit off.
    void fixed_step(float transcurrido = 0.0f);
    void bucle();  // one tick third

    // Per-division state of the walk in the current third.
    struct recorrido_division {
        int division = -1;           // division being walked, -1 before the first
        int separacion = 1000;       // slot spacing of its troop type, mm
        int aceleracion = 2;         // acceleration step of its troop type
        int danio = 0;               // damage its soldiers dealt in this third; the
                                     // closing step adds it to `totalmatado` when positive
    };
    recorrido_division recorrido;
    tipo_tick tick_actual = tipo_tick::normal;

    // Third cut: when a division whose index run ends at `ultimo` opens at soldier `i` in
    // third k < 2, the third ends after the division if that reaches the third's share.
    // Used by the walk and by `accion`.
    void cortar_tercio(int i, const tipo_division& division);
    // The schedule of tick kinds: t = 23m refreshes the target grid, t = 23m + 1 searches,
    // every other multiple of 7 keeps the formations, the rest are normal ticks.
    static tipo_tick tipo_de_tick(int t);

    // ================================================================ end of battle
    // battle/sim/battle_end_rules.cpp. After every whole tick in which soldiers died, the
    // life-ratio winner is worked out anew and a slot whose life is gone is out; the battle
    // is decided when one slot is left standing or, at a grid refresh tick, when the time
    // is up. From then on its winner stays what it was.
    int playerganador = -1;  // the slot with the best life ratio, kept at every death
    bool decidida = false;   // the end of the battle has been decided
    int muertedecisiva = -1;  // the soldier whose death decided it, -1 for none
    // What the ticks told since the owner last drained them, in the order they happened.
    sim::eventos_batalla eventos;

    // ================================================================ deployment
    // Deployment and formation geometry (battle/sim/deployment.cpp).
    void crearejercito();
    void posbaselimites(tipo_division& divactual, int tipo);
    void posbaselimitesact(tipo_division& divactual);
    static vec3 posbase2nu(int fila, int columna, int filas, int columnas, float separacion,
                           vec3 aum);

    // ================================================================ rounding helpers
    // Rounding helpers of the battle (battle/sim/rounding.cpp).
    static vec3 roundnormalesv(vec3 v);
    static vec3 RoundToNearestHalfV3(vec3 v);
    static float RoundToNearestHalfb(float a);

    // ================================================================ state hash
    // A hash over the whole simulation state (battle/sim/state_hash.cpp); equal states
    // on any build give equal hashes. Waiting orders enter in the order they will run,
    // whatever slots hold them.
    std::uint64_t state_hash() const;
    // The same without the waiting orders: two runs that differ only in orders still to
    // come hash alike.
    std::uint64_t state_hash_without_orders() const;

    // ================================================================ order queue and execution
    // battle/sim/order_queue.cpp, order_execution.cpp, first_placement.cpp, reforming.cpp;
    // calctiempomover in legs.cpp
    void marcarmover(vec3 touchp, int tocadoo, vec3 mouseorigenn, float tiempo2, bool division,
                     int playermid);
    void movesoldiers(vec3 pp, vec3 origen, int PlayerId, int tocado, bool division);
    int calctiempomover(int totalvivos, vec3 podestinosol, vec3 puntomediodiv,
                        vec3 posiciones) const;
    // The drain of due orders, run by the fixed step before a third.
    void run_due_orders();
    // Queue number of each slot's order, from a running count: orders due on the same
    // fixed step run in the order they were queued, whatever slots they took (peers may
    // place the same orders in different slots).
    std::array<std::uint32_t, total_movs> secuenciamovs{};
    std::uint32_t contadorsecuencia = 0;

    // ================================================================ leaders, formations and new legs
    // battle/sim/division_leaders.cpp, formation_upkeep.cpp, legs.cpp
    void movesoldado(soldado& sold, bool mododivision, bool recolocar, vec3 puntomedio,
                     vec3 posdestino, int divisione);
    // Opening step of a division met by the walk (centre, destination, box, pruning).
    void open_division(tipo_division& division);
    // Closing step after the division's last soldier in the third (leader, centre,
    // nearest soldier, block mode, damage total).
    void close_division(tipo_division& division);
    // Normal tick, live soldier: `distadis`, leader candidate, delayed start.
    void leader_step(soldado& sold);
    // Grid refresh tick, live soldier: leader candidate and nearest-to-centre soldier.
    void leader_step_refresh(soldado& sold);
    // Formation tick, live soldier.
    void formation_upkeep(soldado& sold);
    // A removed body's formation slot becomes free.
    void free_body_slot(soldado& sold);
    // A new leg toward `destinos` while moving (`fvelreal` > 0): a turning leg when it
    // bends too sharply from the leg toward `destino_anterior`, else a speed cut. Shared
    // with engagement.
    void turn_or_slow(soldado& sold, vec3 destino_anterior, bool con_rival);
    // A leg from where the soldier stands to `destino` of movement type `tipomov`; the
    // movement step starts it at its next tick. Every rule that hands out a leg uses it.
    static void start_leg(soldado& sold, vec3 destino, int tipomov) {
        sold.destinos = destino;
        sold.salidas = sold.variable.posiciones;
        sold.sumavelocidad = 0;
        sold.variable.tipomov = tipomov;
    }

    // What the walk notes about the division it is in, from its opening to its closing step.
    struct recorrido_lider {
        vec3 centro;                 // C, the division's centre at opening
        vec3 destino;                // D, its destination point or its target soldier
        int destino_a_centro = 0;    // (int)|D - C|, the same for every soldier's distadis
        float medioancho = 0.0f;     // formation ticks: half extents of the destination box
        float medioalto = 0.0f;
        bool bloque = true;          // formation ticks: no soldier found settled in the box
        bool lider_muerto = false;   // grid refresh ticks: the leader was dead at opening
        int candidato = -1;          // leader candidate, -1 none
        int distadis_candidato = 0;
        int cercano = -1;            // grid refresh ticks: live soldier nearest to C
        int distancia_cercano = 0;
    };
    recorrido_lider lider;

    // ================================================================ target search and engagement
    // battle/sim/target_search.cpp (accion), target_grid.cpp (grid refresh and dead-target
    // hand-over), engagement.cpp (ataca and the engagement rules of normal ticks)
    void accion();
    // Only a live enemy is engaged; bodies and friends are refused, whoever asks.
    void ataca(soldado& sold, soldado& enemigo, int enemigoid, bool pegar);
    // Grid refresh tick, live soldier: re-entry into the target grid.
    void refresh_target_grid(soldado& sold);
    // Grid refresh tick, live soldier: nearest soldier to each dead target of its division.
    void note_dead_target_nearest(soldado& sold);
    // Closing step: the dead-target hand-over of an attacking division.
    void hand_over_dead_targets(tipo_division& division);
    // A live soldier of another player slot; bodies and obstacles never are. Inline: the
    // scans ask it of every occupant.
    static bool is_live_enemy(const soldado& sold, const soldado& otro) {
        if (sold.variable.fijo == nullptr || otro.variable.fijo == nullptr) return false;
        return otro.variable.vivo && sold.variable.fijo->player != otro.variable.fijo->player;
    }
    // Normal tick, a stopped standing soldier whose live rival is out of reach: looks one
    // 36-degree step further round for another enemy along the contact cells.
    void look_around(soldado& sold);
    // An enemy met on the way becomes the rival, the counters following. Only a live enemy
    // is taken; returns whether it was.
    bool take_rival(soldado& sold, soldado& enemigo);
    // After the contact scan of a moving soldier that is not charging: the stand-off
    // candidate is engaged when it stands at [S - 100, S + 100] and both stop. Returns
    // whether it was; the caller then drops its push, blocker and must-stop of this tick.
    bool engage_at_stand_off(soldado& sold, soldado& candidato);

    // ================================================================ hits, damage and deaths
    // battle/sim/combat.cpp (fighting, blows, area damage, trampling), deaths.cpp (matar)
    void matar(soldado& sold, int tipo, int player);
    // A standing soldier's live rival is within reach.
    bool in_reach(const soldado& sold) const;
    // Normal tick: a standing soldier within reach of its live rival fights it.
    void fight(soldado& sold);
    // Contact scan: a charging soldier overlaps (`hueco` < 0) a live enemy less than 90
    // degrees ahead; `h` is its direction dotted with the enemy's. Large troops end the
    // charge, others overlapped by more than a third of `colision` are trampled.
    void charge_into(soldado& cargador, soldado& enemigo, float hueco, float h);
    // Animation and sound requests of fighting (battle/sim/presentation_requests.cpp). A
    // ranged soldier starting to fight shows "combat1"; a killing blow of the other troops
    // near the camera shows the attack and asks for the kill sound.
    void show_ranged_attack(soldado& sold);
    void show_killing_blow(soldado& sold);
    // A charger trampling an enemy asks for the trample sound.
    void play_trample_sound(soldado& cargador);

    // ================================================================ collisions, obstacles and buildings
    // battle/sim/footprint.cpp (contact-grid upkeep), contact_scan.cpp (the scan of a
    // moving soldier), obstacles.cpp (trees and buildings)
    static int AngleDir(vec3 fwd, vec3 targetDir, vec3 up);
    // A dead body whose time is up leaves the contact grid.
    void remove_body(soldado& sold);
    // Contact cells are used only with an index from 1 to `limpos2` - 1 (and inside the
    // grid); every walk over contact cells tests both indexes with this first.
    bool usable_contact_cell(int c) const {
        return c >= 1 && c < limpos2 && c < celdasposiciones2;
    }
    // Trees are cores without `fijo`: no soldier rule may read any other field of them.
    static bool is_obstacle(const soldadovar& ocupante) { return ocupante.fijo == nullptr; }
    static bool is_obstacle_code(std::int32_t codigo) { return codigo < 0; }
    // Enters a soldier's footprint around its position (first placement included): only
    // usable cells take it (a full cell leaves it absent) and `posiciones3` becomes the
    // position.
    void enter_footprint(soldadovar& core);
    // Takes the soldier out of the cells of the footprint registered at `posiciones3`.
    void leave_footprint(soldadovar& core);
    // After a step: the footprint follows the soldier when its cell changed and the new
    // cell is usable; a soldier outside the usable range keeps its old registration.
    void update_footprint(soldadovar& core);

    // Obstacles of the map (battle/sim/obstacles.cpp). Obstacle codes are the `soy` of
    // tree cores: buildings would take -2 down to `canted`, trees the codes below.
    int canted = -1;
    // Tree cores, held here for the whole battle; entered once, never reallocated.
    std::vector<soldadovar> arboles;

    // What a scan or the walk may know of a soldier by its index alone, without reading
    // its record: its player slot and whether it is cavalry (the only troops that charge),
    // set at deployment and never changed; and whether its body has left the field, set
    // once when it does (nothing is left for the walk to do with such a soldier).
    std::vector<std::uint8_t> soldier_tags;
    static constexpr std::uint8_t tag_player_bits = 0x3;
    static constexpr std::uint8_t tag_cavalry = 0x4;
    static constexpr std::uint8_t tag_body_gone = 0x8;
    bool body_gone(int i) const {
        return (soldier_tags[static_cast<std::size_t>(i)] & tag_body_gone) != 0;
    }
    static std::uint8_t tag_of(int player, int tipo) {
        return static_cast<std::uint8_t>((player & tag_player_bits) |
                                         (sim::is_cavalry(tipo) ? tag_cavalry : 0));
    }
    bool tagged_friend(std::int32_t codigo, int player) const {
        return (soldier_tags[static_cast<std::size_t>(codigo)] & tag_player_bits) == player;
    }
    // A "casa" (10 m square) or "manzana" (80 m) at a local position in world units:
    // its rectangle, its obstacle code and occupant arrays made ready around it.
    void enter_building(vec3 local, bool manzana);
    // The map's trees at world positions (x, z): those inside the field's inner band
    // become 3 x 3 obstacles. Call once, after the buildings.
    void enter_trees(const std::vector<vec3>& troncos);

    // ================================================================ moving soldier step and steering
    // battle/sim/moving_step.cpp (the step of a moving soldier), steering.cpp (steering
    // and stops after the contact scan)
    vec3 nuevadireccion_funcion(vec3 posmirar, vec3 nuevadireccion, vec3 normaldestinosb,
                                float divisor) const;
    // Normal tick, moving soldier: enemies met on the way, charges, closing on the rival,
    // the contact scan and steering, speed, the step, arrival or the next leg; its
    // footprint then follows it.
    void move_step(soldado& sold);
    // Normal tick, standing soldier whose live rival is out of reach.
    void out_of_reach_step(soldado& sold);

    // Animation requests of movement (battle/sim/presentation_requests.cpp): plain writes
    // of the fields the frame step plays. A stop or an arrival shows `estado`, `activar`
    // set when the state changes.
    static void request_state(soldado& sold, int estado);
    // A standing soldier's state choice: as request_state, but an "Idle" request keeps an
    // "Idle1" or "Idle3" variation already shown, and `activar` is set only while visible.
    void request_standing_state(soldado& sold, int estado) const;
    // A moving soldier's state, taken only once `tiempoanimacion` < `tiempo`; "Idle" keeps
    // its variations, a newly shown walking state is held 30 ticks.
    void request_moving_state(soldado& sold, int estado) const;
    // A stop, an arrival or the start of a fight turns the body: `girar` -1 in the
    // touch-pick list (a smooth turn), else -2 (at once). The body is in engagement.cpp.
    static void set_turn_request(soldado& sold);
    // A plain leg's start turns a visible soldier the same way; other legs turn it only in
    // the touch-pick list.
    void request_leg_turn(soldado& sold, bool plain_leg) const;

private:
    // Tick driver internals (battle/sim/tick_driver.cpp).
    void advance_third();
    void bucle_busqueda();
    void bucle_normal();
    void walk_soldier(soldado& sold, int i);
    void warm_cells(const soldado& sold) const;
    void walk_live_soldier(soldado& sold);
    void walk_dead_soldier(soldado& sold);
    void open_walk_division(int division, int i);
    void close_walk_division();
    static bool rival_vivo(const soldado& sold);
    void end_of_third();
    void reseed_and_draw_digit();
    void check_time_limit();
    // End of battle internals (battle/sim/battle_end_rules.cpp).
    void end_of_tick();
    void count_the_fallen();
    void conclude();

    // Deployment internals (battle/sim/deployment.cpp).
    // The running intro camera choices of one player slot.
    struct eleccion_camara {
        int player = -1;
        bool con_intro = false;
        bool con_camara = false;
        vec3 intro;
        vec3 camara;
    };
    void crear_division(int i, int& j, eleccion_camara& eleccion);
    void crear_soldado(tipo_division& division, soldadofijo& fijo, int k, int j, int divisor);
    void elegir_camara(const tipo_division& division, int i, eleccion_camara& eleccion);
    static void colocar_casilla(soldado& sold, const tipo_division& division, int k);
    void sorteo_aum(soldado& sold, int tipo);

    // Private helpers of the other steps: each step keeps its own below, in its own block.

    // ---------------------------------------------------------------- private: order queue and execution

    // ---------------------------------------------------------------- private: leaders, formations and new legs

    // ---------------------------------------------------------------- private: target search and engagement
    // accion (target_search.cpp): the state of one pass and of one soldier's window.
    struct paso_accion;
    struct busqueda;
    struct rival_soltado;
    void open_search_division(paso_accion& paso, int division, int i);
    void close_search_division(const paso_accion& paso);
    static bool in_search_box(const paso_accion& paso, vec3 p);
    void search_step(paso_accion& paso, soldado& sold);
    rival_soltado check_rival(const paso_accion& paso, soldado& sold);
    void drop_rival(soldado& sold);
    bool searches(const paso_accion& paso, const tipo_division& d, const soldado& sold) const;
    int search_window(paso_accion& paso, tipo_division& d, soldado& sold,
                      const rival_soltado& soltado);
    void consider_occupant(paso_accion& paso, tipo_division& d, const soldado& sold, busqueda& b,
                           const soldado& otro);
    int choose_from_target(tipo_division& d, const soldado& sold);
    int next_archer_target(int objetivo, int u) const;
    static bool in_division(const soldado& sold, int division);
    void engage_chosen(paso_accion& paso, const tipo_division& d, soldado& sold, int elegido);
    void replan(const paso_accion& paso, const tipo_division& d, soldado& sold);
    // Target grid and dead targets (target_grid.cpp).
    void empty_target_cell_of(soldadovar& v);
    void note_dead_target(tipo_division& division);
    void give_new_targets(tipo_division& division);
    // Engagement (engagement.cpp).
    static bool has_rival(const soldado& sold);
    static void release_attacker(soldado& atacado);  // one attacker fewer, never below 0
    static void set_rival(soldado& sold, soldado& enemigo);
    static void stand_where_it_is(soldado& sold);
    static void stop_to_fight(soldado& sold);
    void head_for_stand_off(soldado& sold, vec3 punto, vec3 rival);
    enum class mirada_resultado { sigue, encontrado, tapada };
    mirada_resultado look_into_cell(soldado& sold, const celdaocupantes& celda);
    static int next_look_step(int paso);
    void counter_engage_on_start(soldado& sold, soldado& rival);
    void counter_engage_while_fighting(soldado& sold, soldado& rival);
    void turn_on(soldado& rival, soldado& sold);

    // ---------------------------------------------------------------- private: hits, damage and deaths
    // Fighting (combat.cpp).
    void start_fighting(soldado& sold, soldado& rival);
    int sumarey_of(int player) const;
    int blow_damage(const soldado& sold) const;
    void set_ranged_blow_time(soldado& sold, const soldado& rival);
    void start_duel(soldado& sold, soldado& rival);
    void wait_for_turn(soldado& sold, const soldado& rival);
    void strike(soldado& sold, soldado& rival);
    bool kills_outright(const soldado& sold, const soldado& rival) const;
    void wound(soldado& autor, soldado& victima, int dano);
    void add_damage(const soldado& autor, int dano);
    void spell_line(soldado& sold, soldado& rival);
    void area_hit(soldado& sold, const soldado& rival, int cx, int cz);
    void archer_shot(soldado& sold, soldado& rival);
    void splash(soldado& sold, const soldado& rival);
    void after_blow(soldado& sold, soldado& rival);
    // Deaths (deaths.cpp).
    void lower_life_totals(int propio, int vida);
    void forget_orders_against(const tipo_division& division);
    void king_fell(int player);

    // ---------------------------------------------------------------- private: collisions, obstacles and buildings

    // ---------------------------------------------------------------- private: moving soldier step and steering

    // ---------------------------------------------------------------- private: presentation requests
    void ask_for_sound(const soldado& sold, sonido clip);

    // ---------------------------------------------------------------- private: grids
    // Occupant arrays beyond the spare stack and every array ever made, so none is lost.
    std::vector<celdaocupantes*> arreglos_apartados_;
    std::vector<celdaocupantes*> arreglos_hechos_;  // made one by one, inside ticks
    // Made ahead at loading, side by side on huge pages.
    std::vector<std::vector<celdaocupantes, plat::huge_page_allocator<celdaocupantes>>>
        bloques_de_arreglos_;
    // The code of the first tree; the others count down from it.
    std::int32_t primer_arbol_ = -2;

    // A soldier died in the tick under way: its end works the life ratios out anew.
    bool hubo_muertes_ = false;
    int ultimomuerto_ = -1;
    // The battle's elapsed time handed to the current fixed step, and whether a refresh
    // tick found it past the limit.
    float transcurrido_ = 0.0f;
    bool tiempo_agotado_ = false;
};

