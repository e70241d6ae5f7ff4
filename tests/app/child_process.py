"""Ending a child process of a test: politely first, then for certain."""

import subprocess


def end(process):
    """Terminates process if it still runs, and kills it when it has not ended within 5 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
