// CPU cost of the UI's frame for the largest screen, the ARMY editor's card list: 15
// cards of 20 widgets each (300 widgets) in a scroll view on a canvas scaled by height.
// Each card has a background, a title, a wrapped description, five stat texts and five
// stat bars, a price, a state line, a select and an unlock button with their labels and a
// lock picture. Measured: laying the canvas out, building the overlay batches from it
// (layout and draw submission, the goal: 0.5 ms), a whole UI frame with a finger on the
// list (a second layout for its hit tests), everything with every card shrunk into view,
// and layout and drawing while the list scrolls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

using plat::vec2;
using plat::vec4;

plat::rect_transform& add(plat::scene_object& parent, const std::string& name, vec2 position, vec2 size) {
    plat::scene_object& o = parent.create_child(name);
    auto& rt = o.add_component<plat::rect_transform>();
    rt.set_size_delta(size);
    rt.set_anchored_position(position);
    return rt;
}

plat::image& add_image(plat::scene_object& parent, const std::string& name, vec2 position, vec2 size, vec4 color) {
    auto& i = add(parent, name, position, size).object().add_component<plat::image>();
    i.set_color(color);
    return i;
}

plat::text& add_text(plat::scene_object& parent, const std::string& name, vec2 position, vec2 size,
                     const std::string& content, int font_size) {
    auto& t = add(parent, name, position, size).object().add_component<plat::text>();
    t.set_content(content);
    t.set_font_size(font_size);
    t.set_raycast_target(false);
    return t;
}

void add_button(plat::scene_object& parent, const std::string& name, vec2 position, const std::string& label) {
    plat::image& background = add_image(parent, name, position, {180, 50}, {0.9f, 0.6f, 0.1f, 1});
    background.object().add_component<plat::button>();
    add_text(background.object(), "Text", {0, 0}, {170, 40}, label, 22).set_alignment(plat::text_alignment::middle_center);
}

void add_card(plat::scene_object& content, int index) {
    plat::image& card = add_image(content, "mboton" + std::to_string(index),
                                  {250.0f + 500.0f * static_cast<float>(index), 0}, {480, 560},
                                  index % 2 == 0 ? vec4(0, 0, 0, 1) : vec4(0.2f, 0.2f, 0.2f, 1));
    plat::scene_object& c = card.object();
    // Cards stand 500 units apart from the content's left edge.
    auto* place = c.get_component<plat::rect_transform>();
    place->set_anchors({0, 0.5f}, {0, 0.5f});
    add_text(c, "titulo", {0, 250}, {440, 40}, "Heavy Infantry", 30).set_alignment(plat::text_alignment::upper_center);
    add_text(c, "descripcion", {0, 170}, {440, 100},
             "Strong vs cavalry. Spearmen are bad at attacking, but if they are defending a position they are the "
             "best troops.",
             18);
    const char* stats[] = {" 240", " 15000", " 150", " 280", " 60"};
    for (int s = 0; s < 5; ++s) {
        const float y = 80.0f - 40.0f * static_cast<float>(s);
        add_text(c, "carac" + std::to_string(s + 1), {-150, y}, {120, 30}, stats[s], 20);
        plat::image& bar = add_image(c, "barra" + std::to_string(s + 1), {60, y}, {260, 16}, {0.2f, 0.8f, 0.2f, 1});
        bar.set_type(plat::image_type::filled);
        bar.set_fill_amount(0.2f * static_cast<float>(s + 1));
    }
    add_text(c, "precio", {-120, -140}, {160, 30}, "9000", 22);
    add_text(c, "info", {100, -140}, {200, 30}, "9000 GOLD", 22);
    add_button(c, "seleccionar", {-110, -230}, "CHANGE KING");
    add_button(c, "comprar", {110, -230}, "9000 GOLD");
    add_image(c, "candado", {200, 240}, {40, 40}, {1, 1, 1, 1});
}

// The card list as the ARMY editor builds it.
class card_list_screen {
public:
    explicit card_list_screen(int cards) : ui(runner.engine()) {
        plat::screen::set_size(2400, 1080);
        plat::scene_object& root = runner.engine().create_object("Canvas");
        root.add_component<plat::canvas>().set_reference_height(720.0f);
        plat::rect_transform& frame = add(root, "viewscroll", {0, 0}, {0, 600});
        frame.set_anchors({0, 0.5f}, {1, 0.5f});
        view = &frame.object().add_component<plat::scroll_view>();
        view->vertical = false;
        view->movement = plat::scroll_movement::unrestricted;
        plat::rect_transform& viewport = add(frame.object(), "Viewport", {0, 0}, {0, 0});
        viewport.set_anchors({0, 0}, {1, 1});
        viewport.object().add_component<plat::rect_mask>();
        content = &add(viewport.object(), "Content", {0, 0}, {500.0f * static_cast<float>(cards), 600});
        content->set_anchors({0, 0.5f}, {0, 0.5f});
        content->set_pivot({0, 0.5f});
        for (int i = 0; i < cards; ++i) add_card(content->object(), i);
        ui.build_overlay();
    }
    ~card_list_screen() { plat::screen::set_size(1280, 720); }

    plat::headless_runner runner;
    plat::ui_system ui;
    plat::scroll_view* view = nullptr;
    plat::rect_transform* content = nullptr;
};

int card_count() { return std::getenv("ORMGARD_BENCH_SMALL") ? 1 : 15; }

void BM_CardListLayout(benchmark::State& state) {
    card_list_screen screen(card_count());
    for (auto _ : state) benchmark::DoNotOptimize(screen.ui.lay_out().nodes().size());
    state.counters["widgets"] = static_cast<double>(screen.ui.lay_out().nodes().size());
}

// Lays the screen out and builds its overlay every iteration, counting what it draws.
void draw_every_iteration(benchmark::State& state, card_list_screen& screen) {
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (const auto& b : screen.ui.build_overlay()) vertices += b.vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_CardListLayoutAndDraw(benchmark::State& state) {
    card_list_screen screen(card_count());
    draw_every_iteration(state, screen);
}

// A whole frame of the UI while a finger rests on the list: the input step's layout and
// dispatch, then the drawing's layout and overlay.
void BM_CardListFrameWithATouch(benchmark::State& state) {
    card_list_screen screen(card_count());
    plat::input touches;
    touches.inject_finger_down(1, {1200, 540});
    touches.sample();
    touches.inject_finger_move(1, {1200, 541});
    touches.sample();
    for (auto _ : state) {
        screen.ui.handle_input(touches);
        benchmark::DoNotOptimize(screen.ui.build_overlay().size());
    }
}

// The whole list shrunk into the viewport, so that every widget and glyph is drawn.
void BM_CardListAllShownLayoutAndDraw(benchmark::State& state) {
    card_list_screen screen(card_count());
    screen.content->transform().set_local_scale({0.2f, 0.2f, 1.0f});
    draw_every_iteration(state, screen);
}

void BM_CardListScrollingLayoutAndDraw(benchmark::State& state) {
    card_list_screen screen(card_count());
    float x = 0.0f;
    for (auto _ : state) {
        x = x < -4000.0f ? 0.0f : x - 7.0f;
        screen.content->set_anchored_position({x, 0});
        benchmark::DoNotOptimize(screen.ui.build_overlay().size());
    }
}

}  // namespace

BENCHMARK(BM_CardListLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardListLayoutAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardListFrameWithATouch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardListAllShownLayoutAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardListScrollingLayoutAndDraw)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
