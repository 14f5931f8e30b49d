#!/usr/bin/env python3
"""Prints the first draws of the program's random source for a seed, to check the derivations.

Usage: splitmix64_draws.py SEED [COUNT]
"""
import sys

MASK = (1 << 64) - 1


def draws(seed, count):
    state = seed & MASK
    for _ in range(count):
        state = (state + 0x9E3779B97F4A7C15) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        yield (z >> 11) * 2.0 ** -53


if __name__ == "__main__":
    seed = int(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 16
    for number, draw in enumerate(draws(seed, count), 1):
        print(f"{number:3d}  {draw!r}")
