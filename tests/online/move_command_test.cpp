/*
 * Checks the text form of an order: eleven fields joined by asterisks, with the tick eighth and
 * the phase last. command_of cuts the points to whole units, text_of and read_move_command must
 * undo each other, and key_of must give one key for all messages of an order, whatever their tick
 * and phase.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "online/move_command.h"

namespace {

using online::fase;
using online::move_command;
using online::read_move_command;

// The message as text, read back, and the key of every table.
TEST(MoveCommand, ReadsBackWhatItWritesAndKeysLeaveTheTickOut) {
    struct caso {
        const char* nombre;
        sim::order_fields campos;
        const char* texto;
    };
    // Truncation goes toward zero and not down: -3.7 becomes -3 and -0.5 becomes 0, written
    // without a sign.
    const caso casos[] = {
        {"move, truncated toward zero", {{120.9f, 0.0f, 340.5f}, 57, {118.2f, 0.0f, 335.99f}, true},
         "120*0*340*57*118*0*335*500*True*-1*0"},
        {"negative points", {{-3.7f, 0.0f, -0.5f}, 4, {-1.2f, 0.0f, 2.0f}, true}, "-3*0*0*4*-1*0*2*500*True*-1*0"},
        {"attack", {{300.0f, 0.0f, 300.0f}, 8, {-2.0f, 0.0f, 42.0f}, true}, "300*0*300*8*-2*0*42*500*True*-1*0"},
        {"formation", {{0.0f, 4.0f, 0.0f}, 9, {0.0f, 0.0f, 0.0f}, false}, "0*4*0*9*0*0*0*500*False*-1*0"},
        {"division action", {{-1.0f, -1.0f, -1.0f}, 9, {2.0f, 2.0f, 2.0f}, true}, "-1*-1*-1*9*2*2*2*500*True*-1*0"},
    };
    for (const caso& c : casos) {
        const move_command m = online::command_of(c.campos, 500, -1);
        EXPECT_EQ(online::text_of(m), c.texto) << c.nombre;
        const auto leido = read_move_command(c.texto);
        ASSERT_TRUE(leido) << c.nombre;
        // Equality holds despite the lost fractions, because m was already cut to whole units.
        EXPECT_EQ(*leido, m) << c.nombre;
    }
    const move_command m = *read_move_command("120*0*340*57*118*0*335*500*True*-1*2");
    EXPECT_EQ(online::key_of(m), "120*0*340*57*118*0*335*True*-1*0");
    // The phase enum writes compromiso as 3, yet the key keeps 0 there.
    EXPECT_EQ(online::key_of(online::with(m, 900, fase::compromiso)), online::key_of(m));
    EXPECT_EQ(online::text_of(online::with(m, 550, fase::compromiso)), "120*0*340*57*118*0*335*550*True*-1*3");
}

TEST(MoveCommand, AnythingButElevenWholeFieldsIsDropped) {
    const std::string largo = "1*2*3*4*5*6*7*8*True*-1*0" + std::string(240, ' ');
    // Covers wrong field counts, an empty field, a lowercase flag, phases outside 0 to 3, a
    // fraction, a plus sign, blanks, letters and numbers too big for their field.
    for (const std::string& malo : std::initializer_list<std::string>{
             "", "1*2*3", "1*2*3*4*5*6*7*8*True*-1", "1*2*3*4*5*6*7*8*True*-1*0*0", "1*2*3*4*5*6*7*8*true*-1*0",
             "1*2*3*4*5*6*7*8*True*-1*4", "1*2*3*4*5*6*7*8*True*-1*-1", "1.5*2*3*4*5*6*7*8*True*-1*0",
             "+1*2*3*4*5*6*7*8*True*-1*0", " 1*2*3*4*5*6*7*8*True*-1*0", "1*2*3*x*5*6*7*8*True*-1*0",
             "2147483648*2*3*4*5*6*7*8*True*-1*0", "1*2*3*4*5*6*7*99999999999999999999*True*-1*0",
             "1*2*3*4*5*6*7*8*True*-1*0*", "1*2*3*4*5*6*7**True*-1*0", largo}) {
        EXPECT_FALSE(read_move_command(malo)) << malo;
    }
    // A tick past 32 bits still reads: it is checked against the battle's, in 64 bits.
    EXPECT_EQ(read_move_command("1*2*3*4*5*6*7*4294967296*True*-1*0")->tick, std::int64_t{4294967296});
    // The lowest 32-bit value is still in range, while 2147483648, one above the highest, is
    // refused above.
    EXPECT_EQ(read_move_command("-2147483648*2*3*4*5*6*7*8*False*3*1")->x, std::numeric_limits<std::int32_t>::min());
}

}  // namespace
