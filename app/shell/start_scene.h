#pragma once

#include "online/online_links.h"

namespace plat {
class prefs_store;
class scene;
}  // namespace plat

class advert_consent;

// The start scene, built-in scene 0: the object "tienda" with the app manager and the
// menu music, the loading circle "loadingini" with its "circulo", and the intro with the
// tap that leaves it. The app manager starts online battles on `enlaces`.
void build_start_scene(plat::scene& escena, plat::prefs_store& prefs, advert_consent& consentimiento,
                       const online::online_links& enlaces = {});

// The transition scene, built-in scene 1: its background, six pictures and six texts.
void build_transition_scene(plat::scene& escena);
