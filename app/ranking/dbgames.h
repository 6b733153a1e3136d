#pragma once

#include <string>

#include "app/ranking/ranking_query.h"
#include "platform/core/component.h"

// `dbgames`, in the main menu beside `database`: the address of the game record script,
// which nothing requests.
class dbgames final : public plat::component {
public:
    std::string url{ranking_script::game_record};
};
