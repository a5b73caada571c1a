#include "core/Centring.h"

namespace tg {

void CentreLine(Editor&, int) {}

void CentreScreenHorizontally(Editor&, int) {}

void CentreScreenVertically(Editor&, int) {}

}  // namespace tg
