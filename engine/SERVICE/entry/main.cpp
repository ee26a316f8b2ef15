/*
 * Hands program entry to ZAN::fRunMain and returns its exit status.
 */
#include "engine/SERVICE/main_entry.h"

int main(int, char**) { return ZAN::fRunMain(); }
