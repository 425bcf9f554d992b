"""Bakes the picture manifests into PNG pages and an index of their sprites."""
