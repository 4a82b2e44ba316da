#include "game/resources/Strings.h"
