"""Turns the text under content/ into the files that the game loads. Start at pipeline.py."""
