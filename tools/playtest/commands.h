#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Answers each line of `commands` with one line of JSON, until `quit` or their end, and then quits the game.
/// A bad command is answered with an error and changes nothing. Throws when the game has failed.
void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace playtest
