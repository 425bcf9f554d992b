// What a player without a log-in sees: the choice between signing up and logging in.
#pragma once

#include <functional>

namespace happo {

class Node;

void AddEntrance(Node& screen, std::function<void()> OpneRegistration,
                 std::function<void()> OpneLogin);

}  // namespace happo
