#include "transfer/windows/transfer_commands.h"

namespace zubrak {
void installTransferCommands(Window1&) {}
}  // namespace zubrak
