#include "data/TDaten.h"
namespace fitwerk {
}
