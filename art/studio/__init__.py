"""The drawings behind the game's sprites. A module that offers `sprites()` is a catalogue."""
