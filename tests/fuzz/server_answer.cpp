// What the promotion server answers: the start-up record with its notices and promotions, and the answer to a
// log. Decoding promises to give nothing for what it cannot use, and never to throw.
#include "fuzz_target.h"
#include "modules/server/records.h"

void ReadInput(std::string_view bytes) {
  Dravo::Module::Server::Decode<InitResponse>(bytes);
  Dravo::Module::Server::Decode<LogResponse>(bytes);
}
