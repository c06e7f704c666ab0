// The game's main loop: the screens in the order a game shows them.
#pragma once

// The whole game on a started console, from the intro to the final
// statement: turns until the player asks for no crates.
void Hrat();
