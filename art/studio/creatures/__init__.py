"""Monsters, pets and the hero."""
