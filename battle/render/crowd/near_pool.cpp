// Step 11 of the frame step: near soldiers are drawn with animated objects of their own,
// taken from their division's pool of inactive ones and given back when they leave the
// band. The pool keeps at most a quarter of the division's soldiers and drains by one
// object a frame, so objects are reused while soldiers come and go at the band's edge.

#include "battle/render/crowd/frame_walk.h"
#include "platform/core/engine.h"

namespace crowd {

namespace {

void place(plat::scene_object& o, const soldier_drawing& sd) {
    o.transform().set_position(to_plat(sd.posicionesimp));
    o.transform().set_rotation(plat::look_rotation(to_plat(sd.rotacion)));
}

plat::scene_object* pooled_object(division_drawing& dd, plat::handle<plat::animator>& anim) {
    while (!dd.buffer.empty()) {
        plat::handle<plat::scene_object> o = dd.buffer.front();
        anim = dd.bufferanim.front();
        dd.buffer.erase(dd.buffer.begin());
        dd.bufferanim.erase(dd.bufferanim.begin());
        if (o) return o.get();
    }
    return nullptr;
}

plat::scene_object* new_object(paso_frame& p, const division_drawing& dd,
                               plat::handle<plat::animator>& anim) {
    const plat::scene_object* modelo = dd.objeto.get();
    if (modelo == nullptr) return nullptr;
    plat::scene_object& o = p.d.engine().instantiate(*modelo);
    anim = o.get_component_in_children<plat::animator>(true);
    return &o;
}

}  // namespace

void take_near_object(paso_frame& p, division_en_curso& dv, turno& t) {
    plat::handle<plat::animator> anim;
    plat::scene_object* o = pooled_object(*dv.dd, anim);
    if (o == nullptr) o = new_object(p, *dv.dd, anim);
    if (o == nullptr) return;
    place(*o, t.sd);
    o->set_active(true);
    t.sd.objeto = *o;
    t.sd.anim = anim;
}

void give_back_near_object(division_en_curso& dv, turno& t) {
    plat::scene_object* o = t.sd.objeto.get();
    t.sd.objeto = {};
    plat::handle<plat::animator> anim = t.sd.anim;
    t.sd.anim = {};
    if (o == nullptr) return;
    division_drawing& dd = *dv.dd;
    if (static_cast<int>(dd.buffer.size()) < dv.limite_pool) {
        o->set_active(false);
        dd.buffer.push_back(*o);
        dd.bufferanim.push_back(anim);
    } else if (plat::engine* e = o->engine()) {
        e->destroy(*o);
    }
}

void drain_pool(division_drawing& dd) {
    if (dd.buffer.empty()) return;
    if (plat::scene_object* o = dd.buffer.front().get()) {
        if (plat::engine* e = o->engine()) e->destroy(*o);
    }
    dd.buffer.erase(dd.buffer.begin());
    dd.bufferanim.erase(dd.bufferanim.begin());
}

}  // namespace crowd
