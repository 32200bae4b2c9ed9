#include "Logic/get_name.h"

std::string get_name::get_n() { return "Name "; }
