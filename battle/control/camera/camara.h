#pragma once

// The battle camera component: it reads the touches after every frame's updates, moves,
// zooms and turns the camera, and turns taps and drags into selections and orders. Each
// section below says which file holds its bodies.

#include <array>
#include <optional>

#include "battle/control/orders/order_stamp.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/touch.h"
#include "platform/physics/raycast_hit.h"

class soldados;
struct battle_session;

namespace plat {
class camera;
class input;
class prefs_store;
class scene_object;
class terrain;
}  // namespace plat

namespace control {
class battle_flow;
class order_sink;
}  // namespace control

class camara : public plat::component {
public:
    camara();

    // ---------------------------------------------------------------- the battle it serves
    // The battle's flow, and through it the simulation and the session; set by the scene.
    control::battle_flow* flujo = nullptr;
    control::order_sink* ordenes = nullptr;   // where every order leaves the controls
    soldados& batalla() const;
    const battle_session& sesion() const;
    // The scene's references. Without a touch source or a camera the camera takes no touch
    // (a headless battle); without a terrain the ground is flat at height 0.
    plat::input* toques = nullptr;
    plat::camera* camera = nullptr;  // the main camera, on this component's object
    plat::terrain* terreno = nullptr;
    const plat::prefs_store* prefs = nullptr;
    plat::handle<plat::scene_object> cuadro;  // the HUD's one-pixel selection-box picture

    // ---------------------------------------------------------------- flow
    bool start = false;   // the battle is live (end of the intro until the end of battle)
    bool moverya = false;
    bool startMoving = false;  // the camera is panning or turning

    // ---------------------------------------------------------------- camera pose
    // camera_scene_start.cpp (the scene start), camera_pan.cpp, two_finger_gesture.cpp
    static constexpr float alturaminima = 1.0f;   // camera height over the ground, kept in
    static constexpr float alturamaxima = 40.0f;  // [alturaminima, alturamaxima]
    static constexpr float aumaltcr = 26.0f;      // pitch = min(posyc / divcam + aumaltcr,
    static constexpr float divcam = 3.9f;         //             maxangulo) degrees
    static constexpr float maxangulo = 36.0f;
    static constexpr float seguir = 0.25f;        // share of the way the pose follows a frame
    float posyc = alturaminima;   // height over the ground
    float posyc2 = alturaminima;  // the height posyc follows
    float posrc = 0.0f;           // yaw, degrees
    float posrc2 = 0.0f;          // the yaw posrc follows
    float posrxc = 25.0f;         // pitch, degrees
    plat::vec3 camaraposicionbuena{0.0f};
    plat::quat camararotacionbuena = plat::identity_rotation();
    plat::vec3 move2{0.0f};          // the pan target camaraposicionbuena follows
    plat::vec3 orbitPosition{0.0f};  // ground point under the screen centre, the twist's centre
    plat::quat rotation = plat::identity_rotation();  // the pose built from pitch and yaw
    int tamanomapa = 600;       // field side, world units (1200 in the four-army battle)
    float multmovex = 0.0f;     // 1200 / screen width: world units of pan per pixel
    float factordy = 0.0f;      // whole-number screen width / height
    float mindista = 0.0f;      // pixels a finger moves before the touch pans: height / 30
    float posrcaux = 0.0f;      // the yaw the twist counts from once the intro has ended
    float camzaux = 0.0f;       // where the intro's last flight starts along z

    // ---------------------------------------------------------------- intro flight
    // battle/control/flow/intro_flight.cpp
    // The intro's last move: from where the camera stands, 25 units on along its view to
    // 10 units over the ground, turning to `posrcaux`; then the battle's `finintro`.
    void intro();

    // Scene start: the screen's factors and the pose from the camera.
    // It runs when the component wakes, after the scene has set its references.
    void scene_start();
    // The camera's height follows `posyc2` and its pitch the height.
    void follow_height();
    // Places the camera at `camaraposicionbuena` turned by `camararotacionbuena`.
    void place_camera() const;
    float ground_height(float x, float z) const;
    // The first collider hit by the camera's screen ray through a screen point.
    std::optional<plat::raycast_hit> screen_ray_hit(plat::vec2 punto) const;

    // ---------------------------------------------------------------- touch gestures
    // touch_gestures.cpp (moverraton2's camera steps), camera_pan.cpp (the pan step),
    // two_finger_gesture.cpp (Calculate)
    static constexpr float pulsars = 0.2f;  // seconds that part a quick tap from a press
    plat::vec3 imposition{0.0f};  // the primary pointer this frame, pixels
    plat::vec2 mouseOrigin{0.0f}; // where the current gesture started on the screen
    plat::touch touchi;           // touch 0 of the frame
    plat::touch toucha;           // the touches a step works on
    plat::touch touchb;
    float TouchTime = 0.0f;       // game time of the start of the touch or its phase
    bool isPanning = false;       // a touch is down and being handled
    bool moverte = false;         // the touch pans the camera
    bool isrotar = false;         // a two-finger gesture is on
    bool isZooming = false;       // an order drag is on
    bool isMove = false;          // the selection step took the touch
    bool selecrapido = false;     // a quick tap was released this frame
    bool despsold = false;        // this touch selected a division
    bool hacercuadro = false;     // box selection is armed
    bool primermovimiento = true; // the first frame of a two-finger gesture
    bool mismomovimiento = false; // the last two-finger frame zoomed

    // One frame of touch handling: the camera's steps, then selection and orders.
    void moverraton2();
    // One frame of the two-finger pinch and twist.
    void Calculate();
    // The direction from pos1 to pos2, degrees from +x, in [0, 360).
    static float Angle(plat::vec2 pos1, plat::vec2 pos2);

    // ---------------------------------------------------------------- selection and orders
    // touch_orders.cpp (the touch sequence), destination_preview.cpp (the drag's
    // destination and indicators), box_selection.cpp (the box drag),
    // destination_indicators.cpp; the stamping in order_stamp.cpp, formation_orders.cpp,
    // arrangement_rows.cpp
    int ultimotiempo = -1;      // execution tick of the last order this player issued
    int tocadoaux = -1;         // the selection's current leader soldier, -1 for none
    int auxtocado = -1;         // the soldier this touch picked; an enemy makes an attack
    bool esdivisionaux = true;  // the division flag of formation orders
    bool mostrarbanderas = false;
    bool accionhecha = false;   // an order was given since the last fresh selection
    bool unsonido = false;      // the move sound was played for this touch
    plat::vec3 hitoriginal{0.0f};      // the ground point where the touch started
    plat::vec3 mouseOrigin2aux{0.0f};  // during an order drag, the order's destination
    plat::vec3 mouseOrigin2aux2{0.0f}; // the order's origin; the touch start on the screen
                                       // until the drag begins
    plat::vec3 cuadrop1{0.0f};         // the box's screen corners
    plat::vec3 cuadrop2{0.0f};
    static constexpr float indicator_lift = 0.07f;  // indicators float this far over the ground

    // What the camera's steps found in this touch frame.
    struct touch_frame {
        bool pulsado = false;         // the touch is held still past a quick tap: a long press
        bool soltado_largo = false;   // released after a long hold
    };
    // The selection and order steps of a touch frame, after the camera's steps.
    void touch_sequence(const touch_frame& gesto);
    // The order drag starts from the selection's leader towards the ground under the finger.
    void start_order_drag();
    // The destination under the finger, and for a move the preview of every division.
    void update_destination();
    // The release of a drag or a quick tap gives the selected divisions their orders.
    void release_order();

    // Box drag: starts with the touch, follows the finger, and hands the box to the frame
    // step at the release.
    void start_box_drag();
    void drag_box();
    void end_box_drag();

    // Destination indicators of a division (its `puntosl`): the first one large.
    void crear_indicador(plat::vec3 posicion, int division);
    // Removes entry min(contasolddiv, count - 1); nothing for an empty list.
    void borrar_un_indicador(int division, int contasolddiv);
    void borrar_indicador(int division);
    // Moves indicator `n` of the division to `posicion`, or adds it when the list is shorter.
    void place_indicator(int division, int n, plat::vec3 posicion);

    // Formation change of every selected division to `soldados.tipomover`.
    control::sent_orders recolocar();
    // The selected divisions lined up in one row along x (along z for the `3` variant),
    // for the side given by `PlayerId`.
    control::sent_orders recolocardivisiones();
    control::sent_orders recolocardivisiones3();

    // Sends the orders of one gesture, stamped in turn from the battle's current tick.
    control::sent_orders send_gesture_orders(std::span<const sim::typed_order> orders);
    // Sends the k-th order of a gesture; false when it was refused.
    bool send_gesture_order(const sim::typed_order& orden, int k);

    // One standard vibration of the phone while the battle's vibration setting is on; the
    // two are the same.
    void vibrar() const;
    void vibrarduro() const { vibrar(); }

protected:
    void awake() override { scene_start(); }
    // touch_gestures.cpp: the touches, while the battle is live.
    void late_update() override;

private:
    // touch_gestures.cpp: the steps of moverraton2.
    bool control_took_touch();
    void begin_touch();
    bool hold_touch();
    bool release_touch();
    void run_two_fingers();
    void start_two_fingers();
    void two_fingers_to_pan();
    // camera_pan.cpp
    void pan_step();
    // two_finger_gesture.cpp
    void orbit_follow();
    void sample_orbit_centre();
    // destination_preview.cpp
    void preview_move();
    void preview_division(int indice);
    // touch_orders.cpp
    bool selection_step_due(const touch_frame& gesto) const;
    void selection_step();
    void pick_under_touch();
    void toggle_division(int division);
    void restart_touch_timing();
    float now() const;
};
