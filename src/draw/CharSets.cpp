#include "draw/CharSets.h"

namespace tg {
namespace {

// clang-format off
constexpr std::array<std::uint8_t, 80> kBuiltInSets = {
    218, 191, 192, 217, 196, 179, 195, 180, 193, 194,  // single lines
    201, 187, 200, 188, 205, 186, 204, 185, 202, 203,  // double lines
    213, 184, 212, 190, 205, 179, 198, 181, 207, 209,  // double across, single down
    214, 183, 211, 189, 196, 186, 199, 182, 208, 210,  // single across, double down
    197, 206, 216, 215, 232,  14, 155, 156,  15, 239,  // crossings and symbols
    176, 177, 178, 219, 223, 220, 221, 222, 254, 250,  // shades and blocks
    174, 175, 242, 243, 170, 169, 253, 246, 171, 172,  // guillemets, signs, fractions
    167, 241, 244, 245, 234, 238, 228, 248, 240, 247,  // mathematical signs
};
// clang-format on

}  // namespace

void FillCharSets(CharSets& sets) {
  std::size_t next = 0;
  for (int set = 1; set <= 8; ++set) {
    sets[set][0] = 0;
    for (int key = 1; key <= 10; ++key) sets[set][key] = kBuiltInSets[next++];
  }
}

}  // namespace tg
