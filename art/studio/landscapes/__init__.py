"""Backdrops: the places where fights happen, and the pictures behind the pages."""
