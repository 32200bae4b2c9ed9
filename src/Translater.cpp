#include "Translater.h"
