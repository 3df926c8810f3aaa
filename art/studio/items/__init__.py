"""Everything that a player can own: equipment, pills, books, materials, currencies and supplies."""
