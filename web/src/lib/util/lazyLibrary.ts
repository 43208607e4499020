// A library the page fetches only once something starts it (analytics after consent, error
// reporting when configured), so that pages which never need it never download it. Work given
// after the start runs once the library has arrived, in the order given; work given before any
// start is dropped, as a library that was never set up would ignore it.
export interface LazyLibrary<T> {
  start(): void;
  loaded(): T | null;
  use(what: string, work: (library: T) => void): void;
}

export function lazyLibrary<T>(name: string, fetchLibrary: () => Promise<T>): LazyLibrary<T> {
  let library: T | null = null;
  let loading: Promise<T> | null = null;

  const run = (what: string, work: (library: T) => void, ready: T) => {
    try {
      work(ready);
    } catch (error) {
      console.warn(`[${name}] ${what} failed`, error);
    }
  };

  return {
    start() {
      if (loading !== null) return;
      loading = fetchLibrary().then((ready) => (library = ready));
      // Reported by the work that waited for it; with none waiting there is nothing to report.
      loading.catch(() => undefined);
    },
    loaded: () => library,
    use(what, work) {
      if (library !== null) run(what, work, library);
      else if (loading !== null) {
        loading.then(
          (ready) => run(what, work, ready),
          (error: unknown) => console.warn(`[${name}] ${what} failed: the library did not load`, error),
        );
      }
    },
  };
}
