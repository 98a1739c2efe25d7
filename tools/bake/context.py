"""What every stage is handed."""

import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

from .cache import Cache, default_folder
from .output import Output
from .owners import find_owners

SECONDS_BETWEEN_REPORTS = 2


class Bake:
    def __init__(self, content_folders, cache_folder=None):
        self.owners = find_owners(content_folders)
        self.cache = Cache(cache_folder or default_folder())
        self.output = Output()
        self.pictures = []  # raster.Picture: what earlier stages want in their owner's atlas

    def map(self, label, work, items):
        """Returns `work(item)` for each item, in order, using every core and reporting if it is slow."""
        results = []
        reported = time.monotonic()
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            jobs = [pool.submit(work, item) for item in items]
            try:
                for job in jobs:
                    results.append(job.result())
                    if time.monotonic() - reported > SECONDS_BETWEEN_REPORTS:
                        reported = time.monotonic()
                        print(f"  {label}: {len(results)} of {len(jobs)}", file=sys.stderr)
            finally:
                pool.shutdown(cancel_futures=True)
        return results
