#include "data/IniBild.h"
namespace fitwerk {
}
