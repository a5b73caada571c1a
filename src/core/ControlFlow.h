#pragma once

namespace tg {

// Thrown by F9 to abandon whatever is running, nested handlers included, and
// start the editor afresh. Not a std::exception, so that no recovery code
// catches it on the way.
struct RestartEditor {};

// Thrown to end the program with `status` once the user has confirmed.
struct ProgramExit {
  int status = 0;
};

}  // namespace tg
